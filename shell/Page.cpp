#include "shell/Page.h"

#include <cmath>

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : m_curentPageNo(curentPageNo),
      m_pageRecordCount(pageRecordCount),
      m_recordCount(recordCount),
      m_scopeSize(scopeSize)
{
    calcuate();
}

Page::Page(int curentPageNo, int recordCount) : Page(curentPageNo, recordCount, 4, 10) {}

void Page::calcuate()
{
    // No records per page means nothing can be paged (and no division by zero).
    m_pageCount =
        m_pageRecordCount > 0 ? static_cast<int>(std::ceil(static_cast<double>(m_recordCount) / m_pageRecordCount)) : 0;
    m_pageRecordNo = (m_curentPageNo - 1) * m_pageRecordCount;
    m_first = 1;
    m_last = m_pageCount;
    m_next = m_curentPageNo + 1 < m_pageCount ? m_curentPageNo + 1 : m_pageCount;
    m_prev = m_curentPageNo - 1 > 1 ? m_curentPageNo - 1 : 1;
    auto atLeastOne = [](int page) { return page < 2 ? 1 : page; };
    m_scopeStart = atLeastOne(m_curentPageNo - m_scopeSize / 2);
    m_scopeLast = m_scopeStart + m_scopeSize < m_pageCount ? m_scopeStart + m_scopeSize : m_pageCount;
    if (m_scopeLast - m_scopeStart < m_scopeSize) {
        m_scopeStart = atLeastOne(m_scopeLast - m_scopeSize);
    }
}
