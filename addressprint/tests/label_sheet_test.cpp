// Where the labels of a sheet lie and which record each host page starts with.
#include <gtest/gtest.h>

#include "addressprint/job/page_count.h"
#include "addressprint/labels/label_sheet.h"

namespace {

LabelFormHeader Sheet(int rows, int columns) {
  LabelFormHeader header{};
  header.rows = rows;
  header.columns = columns;
  header.top = header.bottom = 10;
  header.left = header.right = 5;
  header.innerTop = header.innerBottom = header.innerLeft = header.innerRight = 3;
  return header;
}

PrintJobRecord Job(int width, int height, int startRow, int startColumn) {
  PrintJobRecord job{};
  job.category = 3;
  job.paperWidth = width;
  job.paperHeight = height;
  job.startRow = startRow;
  job.startColumn = startColumn;
  return job;
}

TEST(LabelSheetTest, TheFirstSheetStartsAtTheChosenLabelAndLaterPagesFollowOn) {
  struct Case {
    int startRow, startColumn;
    int row, column;  // where the first label goes, 0-based
    int first;        // labels of the first sheet
    int pages;        // of 20 records
  } cases[] = {{3, 2, 2, 1, 7, 3}, {9, 1, 5, 0, 2, 3}, {1, 1, 0, 0, 12, 2}, {6, 9, 5, 1, 1, 3}, {0, 0, 0, 0, 12, 2}};
  for (const Case& c : cases) {
    LabelSheet sheet;
    ASSERT_TRUE(MakeLabelSheet(Sheet(6, 2), Job(210, 297, c.startRow, c.startColumn), &sheet));
    EXPECT_EQ(sheet.startRow, c.row) << c.startRow;
    EXPECT_EQ(sheet.startColumn, c.column) << c.startColumn;
    EXPECT_EQ(sheet.FirstCapacity(), c.first) << c.startRow << "," << c.startColumn;
    EXPECT_EQ(sheet.FirstRecordOfPage(2), c.first);
    EXPECT_EQ(sheet.FirstRecordOfPage(3), c.first + 12);
    EXPECT_EQ(LabelPageCount(20, 2, 6, c.startColumn, c.startRow), c.pages);
  }
}

TEST(LabelSheetTest, LabelsShareTheSheetInWholeMillimetresInsideTheirMargins) {
  LabelSheet sheet;
  // 211 - 10 mm of margins over 2 columns: 100 mm each, the odd millimetre stays at the right.
  ASSERT_TRUE(MakeLabelSheet(Sheet(6, 2), Job(211, 297, 1, 1), &sheet));
  EXPECT_EQ(sheet.labelWidth, 100);
  EXPECT_EQ(sheet.labelHeight, 46);  // (297 - 20) / 6
  const RECT last = sheet.Inner(5, 1);
  EXPECT_EQ(last.left, (100 + 3 + 5) * 10);
  EXPECT_EQ(last.top, (5 * 46 + 3 + 10) * 10);
  EXPECT_EQ(last.right - last.left, (100 - 6) * 10);
  EXPECT_EQ(last.bottom - last.top, (46 - 6) * 10);
}

TEST(LabelSheetTest, ASheetWithoutRoomOrWithCountsOutOfBoundsIsRefused) {
  struct Case {
    const char* what;
    LabelFormHeader header;
  } cases[] = {{"no rows", Sheet(0, 2)},
               {"no columns", Sheet(6, 0)},
               {"negative rows", Sheet(-3, 2)},
               {"too many columns", Sheet(6, kMaxLabelLines + 1)},
               {"labels smaller than their inner margins", Sheet(60, 2)}};
  cases[4].header.innerTop = 3;
  LabelFormHeader negative = Sheet(6, 2);
  negative.left = -500;
  LabelSheet sheet;
  for (const Case& c : cases) EXPECT_FALSE(MakeLabelSheet(c.header, Job(210, 297, 1, 1), &sheet)) << c.what;
  EXPECT_FALSE(MakeLabelSheet(negative, Job(210, 297, 1, 1), &sheet));
  EXPECT_TRUE(MakeLabelSheet(Sheet(6, 2), Job(210, 297, 1, 1), &sheet));
}

}  // namespace
