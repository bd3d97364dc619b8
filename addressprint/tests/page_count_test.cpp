// Pages of label sheets and of four-postcard sheets for a number of records.
#include <gtest/gtest.h>

#include "addressprint/job/page_count.h"

namespace {

TEST(PageCount, LabelSheetsFromAnyStartingLabel) {
  struct Case {
    int records, columns, rows, startColumn, startRow, pages;
  } cases[] = {
      {25, 2, 6, 1, 1, 3},  // 12 + 12 + 1
      {25, 2, 6, 2, 6, 3},  // 1 on the first sheet, then 24
      {24, 2, 6, 1, 1, 2},
      {1, 2, 6, 2, 6, 1},
      {2, 2, 6, 2, 6, 2},
      {2, 2, 6, 9, 6, 2},   // a column beyond the sheet is its last
      {2, 2, 6, 2, 99, 2},  // so is a row
      {0, 2, 6, 1, 1, 0},
      {5, 0, 6, 1, 1, 0},   // a sheet without labels holds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelPageCount(c.records, c.columns, c.rows, c.startColumn, c.startRow), c.pages)
        << c.records << " records from column " << c.startColumn << " row " << c.startRow;
  }
}

TEST(PageCount, FourPostcardsASheet) {
  const int pages[][2] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
  for (const auto& c : pages) EXPECT_EQ(MultiCardPageCount(c[0]), c[1]) << c[0];
}

}  // namespace
