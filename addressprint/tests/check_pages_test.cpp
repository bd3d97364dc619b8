// How many pages a check list gives each record: a data sheet, and history pages as many as
// its log entries fill.
#include <gtest/gtest.h>

#include "addressprint/checklists/check_pages.h"

namespace {

TEST(CheckPagesTest, LogEntriesFillTheFirstHistoryPageThenTheFurtherOnes) {
  struct Case {
    int logs;
    bool portrait;
    int pages;
  } cases[] = {{0, true, 1},    {108, true, 1},   {109, true, 2},   {236, true, 2}, {237, true, 3},
               {300, true, 3},  {96, false, 1},   {97, false, 2},   {219, false, 2}, {220, false, 3},
               {300, false, 3}, {1000, true, 8},  {1000, false, 9}};
  for (const Case& c : cases) EXPECT_EQ(HistoryPageCount(c.logs, c.portrait), c.pages) << c.logs << " " << c.portrait;
  EXPECT_EQ(FirstLogOfHistoryPage(1, true), 0);
  EXPECT_EQ(FirstLogOfHistoryPage(3, true), 128 * 3 - 148);
  EXPECT_EQ(FirstLogOfHistoryPage(3, false), 123 * 3 - 150);
}

TEST(CheckPagesTest, EachFormGivesItsPagesAndAShopHasNoHistory) {
  // A person with 300 log entries, a shop, and a record that cannot be read.
  const std::vector<int> logs = {300, 5, -1};
  const std::vector<bool> shops = {false, true, false};
  struct Case {
    int form;
    bool portrait;
    std::vector<std::pair<int, int>> pages;
  } cases[] = {
      {1, true, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}},
      {2, true, {{0, 0}, {1, 0}}},
      {3, true, {{0, 1}, {0, 2}, {0, 3}}},
      {1, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> pages;
    for (const CheckPage& page : PlanCheckPages(c.form, c.portrait, logs, shops)) pages.emplace_back(page.record, page.history);
    EXPECT_EQ(pages, c.pages) << c.form;
  }
}

}  // namespace
