/*
 * Checks the arithmetic behind paging: page count, first record, neighbouring pages and the window
 * of page numbers around the current page. A Page computes these when it is built and again only
 * when calcuate() is called, so values changed through setters do not show before that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/Page.h"

namespace {

struct Expected {
    int pageCount, recordNo, first, last, next, prev, scopeStart, scopeLast;
};

void expectPage(const Page& page, const Expected& e)
{
    EXPECT_EQ(page.getPageCount(), e.pageCount);
    EXPECT_EQ(page.getPageRecordNo(), e.recordNo);
    EXPECT_EQ(page.getFirst(), e.first);
    EXPECT_EQ(page.getLast(), e.last);
    EXPECT_EQ(page.getNext(), e.next);
    EXPECT_EQ(page.getPrev(), e.prev);
    EXPECT_EQ(page.getScopeStart(), e.scopeStart);
    EXPECT_EQ(page.getScopeLast(), e.scopeLast);
}

TEST(PageTest, DerivesPagesAndWindow)
{
    struct Case {
        int page, records, perPage, scope;
        Expected expected;
    };
    // Page 8 of 200 records at 10 each gives 20 pages, first record (8 - 1) * 10 = 70 and window 3
    // to 13. Near an end the window shifts inward, so page 19 gets 10 to 20.
    const std::vector<Case> cases = {
        {1, 3, 3, 10, {1, 0, 1, 1, 1, 1, 1, 1}},
        {2, 18, 9, 10, {2, 9, 1, 2, 2, 1, 1, 2}},
        {1, 19, 9, 10, {3, 0, 1, 3, 2, 1, 1, 3}},
        {8, 200, 10, 10, {20, 70, 1, 20, 9, 7, 3, 13}},
        {19, 200, 10, 10, {20, 180, 1, 20, 20, 18, 10, 20}},
        {2, 200, 10, 10, {20, 10, 1, 20, 3, 1, 1, 11}},
        {1, 0, 9, 10, {0, 0, 1, 0, 0, 1, 1, 0}},
        {1, 15, 15, 10, {1, 0, 1, 1, 1, 1, 1, 1}},
        // No records per page: nothing to page, and no division by zero.
        {1, 18, 0, 10, {0, 0, 1, 0, 0, 1, 1, 0}},
        {2, 18, -3, 10, {0, -3, 1, 0, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", " << c.records << " records, " << c.perPage
                                        << " per page");
        expectPage(Page(c.page, c.records, c.perPage, c.scope), c.expected);
    }
}

TEST(PageTest, TwoArgumentFormUsesFourPerPageAndAWindowOfTen)
{
    const Page page(3, 30);
    EXPECT_EQ(page.getPageRecordCount(), 4);
    EXPECT_EQ(page.getScopeSize(), 10);
    // Thirty records at four each round up to 8 pages.
    expectPage(page, {8, 8, 1, 8, 4, 2, 1, 8});
}

TEST(PageTest, SettersStoreOnlyUntilRecalculated)
{
    Page page(1, 18, 9, 10);
    page.setRecordCount(90);
    page.setCurentPageNo(5);
    // Still the results for 18 records, despite both setters.
    expectPage(page, {2, 0, 1, 2, 2, 1, 1, 2});
    page.calcuate();
    expectPage(page, {10, 36, 1, 10, 6, 4, 1, 10});
}

}  // namespace
