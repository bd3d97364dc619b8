// The day schedule and day plan pages: a page a day, the quarter-hour arithmetic and lanes of
// the plan's grid, a grid without lanes, and the pages printed to PDF on A4 and on a refill
// form with the records in their boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "schedule/print/day_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "testsupport/schedule_records.h"

namespace {

// The plan page with its geometry open to the test, and, when asked, no lanes counted for the
// boxes: the grid must then leave the timed schedules out.
class OpenDayPlanPage : public CDayPlanPrintPage {
 public:
  using CDayPlanPrintPage::CDayPlanPrintPage;
  using CDaySchedulePrintPage::Body;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL anniversaries, BOOL monthMode,
                 CTime monthDate) override {
    if (withoutLanes) laneCount = 0;
    CDayPlanPrintPage::DrawRange(first, last, width, height, anniversaries, monthMode, monthDate);
  }
  bool withoutLanes = false;
};

class OpenDaySchedulePage : public CDaySchedulePrintPage {
 public:
  using CDaySchedulePrintPage::CDaySchedulePrintPage;
  using CDaySchedulePrintPage::Body;
};

class DayPagesTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->longs498[0] = prefs_->longs498[2] = 1;  // schedule times and subjects
    prefs_->longs512[2] = 1;                       // period subjects
    prefs_->word510 = 1;
  }
};

TEST_F(DayPagesTest, ARangeGivesAPageADay) {
  EXPECT_EQ(CDaySchedulePrintPage(nullptr, 1, Day(2027, 3, 1), Day(2027, 3, 3)).pageCount, 3);
  EXPECT_EQ(CDaySchedulePrintPage(nullptr, 1, Day(2027, 3, 1), Day(2027, 3, 1)).pageCount, 1);
  EXPECT_EQ(CDayPlanPrintPage(nullptr, 1, Day(2027, 12, 30), Day(2028, 1, 2)).pageCount, 4);
}

TEST_F(DayPagesTest, QuartersHoursAndLanes) {
  struct Case {
    int minute, quarter, hour;
  };
  const Case cases[] = {{0, 0, 0}, {14, 0, 0}, {15, 1, 0}, {1439, 95, 23}, {1440, 95, 24}, {1500, 95, -1}, {-1, 95, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuarterOf(c.minute), c.quarter) << c.minute;
    EXPECT_EQ(HourOf(c.minute), c.hour) << c.minute;
  }
  CDayPlanPrintPage page(nullptr, 1, Day(2027, 3, 4), Day(2027, 3, 4));
  EXPECT_EQ(page.AllocateLane(36, 39), 1);  // 9:00-10:00
  EXPECT_EQ(page.AllocateLane(38, 43), 2);  // 9:30-11:00
  EXPECT_EQ(page.AllocateLane(40, 40), 1);  // lane 1 is free again at 10:00
  EXPECT_EQ(page.AllocateLane(38, 38), 3);
  EXPECT_EQ(page.AllocateLane(38, 39), -1);  // a fourth at 9:30 finds no lane
  EXPECT_EQ(page.AllocateLane(5, 4), 1);     // nothing to take

  Timed({2027, 3, 4}, "営業会議", {9, 0}, {10, 0});
  Timed({2027, 3, 4}, "来客", {9, 30}, {11, 0});
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2027, 3, 4}, "時間のない予定").empty());
  EXPECT_EQ(page.CountLanes(CTime(Day(2027, 3, 4))), 2);
  EXPECT_EQ(page.CountLanes(CTime(Day(2027, 3, 5))), 0);
}

TEST_F(DayPagesTest, APlanWithoutLanesBoxesNothingAndDividesByNothing) {
  Timed({2027, 3, 4}, "営業会議", {9, 0}, {10, 0});
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  OpenDayPlanPage page(&printer, 1, Day(2027, 3, 4), Day(2027, 3, 4));
  page.withoutLanes = true;
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("no_lanes.pdf"), "schedule_print_day_plan_without_lanes", 100);
  ASSERT_EQ(sheets.size(), 1u);
  const CRect body = page.Body();
  const int laneRight = body.left + page.timeColumnWidth + (body.Width() / 2 - page.timeColumnWidth) / 2;
  const int quarter = page.hourHeight / 4;
  CRect edge(laneRight - 2, body.top + 36 * page.hourHeight / 4 + quarter / 3, laneRight + 2,
             body.top + 37 * page.hourHeight / 4 - quarter / 3);
  EXPECT_GT(DarkestIn(sheets[0], printer, edge), 200);  // no box
}

TEST_F(DayPagesTest, ThePlanBoxesTimedSchedulesInTheirLanesOnA4AndOnARefillForm) {
  Timed({2027, 3, 4}, "営業会議", {9, 0}, {10, 0});
  Timed({2027, 3, 4}, "来客", {9, 30}, {11, 0});
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2027, 3, 4}, "時間のない予定").empty());
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 4}, "議事録").empty());
  struct Form {
    const char* paper;
    short width, height;
    const char* name;
  };
  const Form forms[] = {{"A4", 210, 297, "schedule_print_day_plan"},
                        {"ｼｽﾃﾑ手帳", 95, 171, "schedule_print_day_plan_refill"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.paper);
    UsePaper(form.paper, form.width, form.height, false);
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 150));
    OpenDayPlanPage page(&printer, 1, Day(2027, 3, 4), Day(2027, 3, 4));
    // Rendered at the printer's own resolution: a pixel of the sheet is a pixel of the page.
    std::vector<GreyImage> sheets =
        PrintSheets(page, printer, scratch_.Path(std::string(form.name) + ".pdf"), form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_GT(sheets[0].width, 0);
    EXPECT_EQ(page.laneCount, 2);
    const CRect body = page.Body();
    const int laneWidth = (body.Width() / 2 - page.timeColumnWidth) / 2;
    const int laneOneRight = body.left + page.timeColumnWidth + laneWidth;
    // A band across a quarter hour that keeps clear of the grid's lines.
    const int quarter = page.hourHeight / 4;
    auto within = [&](int left, int right, int slot) {
      return CRect(left, body.top + slot * page.hourHeight / 4 + quarter / 3, right,
                   body.top + (slot + 1) * page.hourHeight / 4 - quarter / 3);
    };
    // The right edge of the 9:00 box between the lanes, from 9:00 on and not in the afternoon.
    EXPECT_LT(DarkestIn(sheets[0], printer, within(laneOneRight - 1, laneOneRight + 2, 36)), 200);
    EXPECT_GT(DarkestIn(sheets[0], printer, within(laneOneRight - 1, laneOneRight + 2, 56)), 180);  // dashes are grey
    // The 9:30 box's subject in the second lane, which is empty before 9:30.
    EXPECT_LT(DarkestIn(sheets[0], printer, within(laneOneRight + 3, laneOneRight + laneWidth - 3, 38)), 160);
    EXPECT_GT(DarkestIn(sheets[0], printer, within(laneOneRight + 3, laneOneRight + laneWidth - 3, 36)), 180);
    // The untimed schedule in the lower box, the to-do in the right half.
    const int lowerTop = body.top + 3 * body.Height() / 4;
    EXPECT_LT(DarkestIn(sheets[0], printer, CRect(body.left + 6, lowerTop + 6, body.left + body.Width() / 4, lowerTop + page.hourHeight / 2)), 160);
    EXPECT_LT(DarkestIn(sheets[0], printer, CRect(body.left + body.Width() / 2 + 6, body.top + 6, body.right - 6, body.top + page.hourHeight / 2)), 160);
  }
}

TEST_F(DayPagesTest, TheDaySchedulePutsEachKindInItsBoxAndMarksAHoliday) {
  prefs_->schedulePrintOptions[3] = 1;  // holidays filled
  LoadHolidays();
  Timed({2027, 3, 22}, "振替休日の会議", {13, 0}, {14, 0});
  Period({2027, 3, 20}, {2027, 3, 24}, "出張");
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 22}, "報告書").empty());
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 150));
  OpenDaySchedulePage page(&printer, 1, Day(2027, 3, 21), Day(2027, 3, 23));
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("day_schedule.pdf"), "schedule_print_day_schedule");
  ASSERT_EQ(sheets.size(), 3u);
  const CRect body = page.Body();
  const int line = body.Height() / 40;
  const int lowerTop = body.top + 3 * body.Height() / 4;
  for (int sheet = 0; sheet < 2; ++sheet) {
    SCOPED_TRACE(sheet);
    // The first line of the schedule box: the holiday's name on the 21st, the meeting on the 22nd.
    EXPECT_LT(DarkestIn(sheets[size_t(sheet)], printer, CRect(body.left + 6, body.top + 6, body.left + body.Width() / 4, body.top + line)), 160);
    // The period that covers both days, in the lower box.
    EXPECT_LT(DarkestIn(sheets[size_t(sheet)], printer, CRect(body.left + 6, lowerTop + 6, body.left + body.Width() / 4, lowerTop + line)), 160);
  }
  // Only the 22nd has a to-do in the right half.
  CRect toDo(body.left + body.Width() / 2 + 6, body.top + 6, body.right - 6, body.top + line);
  EXPECT_GT(DarkestIn(sheets[0], printer, toDo), 200);
  EXPECT_LT(DarkestIn(sheets[1], printer, toDo), 160);
  // The 21st and its substitute holiday are holidays: their numbers stand on a filled box at
  // the top left of the sheet; the 23rd's does not.
  const CRect area = page.pageArea;
  // The box is the holiday colour (red, mid-grey on the sheet); the numbers' own strokes are
  // darker (the dark blue of the day numbers) or white, so mid-grey covers much of the corner
  // only where there is a box, however much of it the face's glyphs cover.
  const CRect corner(area.left + 2, area.top + 4, area.left + 30, area.top + 30);
  auto boxShare = [&](const GreyImage& sheet) {
    return InkShareIn(sheet, printer, corner, 110) - InkShareIn(sheet, printer, corner, 50);
  };
  EXPECT_GT(boxShare(sheets[0]), 0.3);
  EXPECT_GT(boxShare(sheets[1]), 0.3);
  EXPECT_LT(boxShare(sheets[2]), 0.2);
}

}  // namespace
