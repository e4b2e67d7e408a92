#pragma once
// Pagination arithmetic for the paged choosers: a plain value built on the
// stack. Setters only store; calcuate() derives the rest again.

class Page {
public:
    // Current page, record count, records per page, window width; derives the rest.
    Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize);
    // Current page and record count with 4 records per page and a window of 10.
    Page(int curentPageNo, int recordCount);

    // Derives page count, first record, first/last/next/previous page and the window
    // from the four given fields; records per page of 0 or less gives 0 pages.
    void calcuate();

    int getCurentPageNo() const { return m_curentPageNo; }
    void setCurentPageNo(int value) { m_curentPageNo = value; }
    int getPageRecordCount() const { return m_pageRecordCount; }
    void setPageRecordCount(int value) { m_pageRecordCount = value; }
    int getRecordCount() const { return m_recordCount; }
    void setRecordCount(int value) { m_recordCount = value; }
    int getScopeSize() const { return m_scopeSize; }
    void setScopeSize(int value) { m_scopeSize = value; }
    int getPageCount() const { return m_pageCount; }
    void setPageCount(int value) { m_pageCount = value; }
    int getPageRecordNo() const { return m_pageRecordNo; }
    void setPageRecordNo(int value) { m_pageRecordNo = value; }
    int getFirst() const { return m_first; }
    void setFirst(int value) { m_first = value; }
    int getLast() const { return m_last; }
    void setLast(int value) { m_last = value; }
    int getNext() const { return m_next; }
    void setNext(int value) { m_next = value; }
    int getPrev() const { return m_prev; }
    void setPrev(int value) { m_prev = value; }
    int getScopeStart() const { return m_scopeStart; }
    void setScopeStart(int value) { m_scopeStart = value; }
    int getScopeLast() const { return m_scopeLast; }
    void setScopeLast(int value) { m_scopeLast = value; }

private:
    int m_curentPageNo = 1;
    int m_pageRecordCount = 4;
    int m_recordCount = 0;
    int m_scopeSize = 10;
    int m_pageCount = 0;
    int m_pageRecordNo = 0;
    int m_first = 1;
    int m_last = 0;
    int m_next = 0;
    int m_prev = 1;
    int m_scopeStart = 1;
    int m_scopeLast = 0;
};
