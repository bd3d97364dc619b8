// The week plan page: a page a week with its title, lanes counted for each day's timed
// schedules, a day without lanes boxing nothing, period bars on a line free on all their days
// and split at the week's end, and the page printed to PDF on A4 and on a refill form with
// every entry in its day's column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "schedule/print/week_plan_page.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "schedule/week/day_marks.h"
#include "testsupport/schedule_records.h"

namespace {

// The plan page noting its titles and bars, and, when asked, with no lanes counted for the
// boxes: the grid must then leave the timed schedules out.
class OpenWeekPlanPage : public CWeekPlanPrintPage {
 public:
  using CWeekPlanPrintPage::CWeekPlanPrintPage;
  struct Bar {
    int page, line, day, run;
  };
  CSize DrawHeader(const CString& title, BOOL printDate, LPCSTR extra) override {
    titles.push_back(std::string(title));
    return CWeekPlanPrintPage::DrawHeader(title, printDate, extra);
  }
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override {
    const int run = CWeekPlanPrintPage::DrawPeriodBar(line, mask, first, day, daysLeft, period);
    bars.push_back({int(titles.size()), line, day.GetDay(), run});
    return run;
  }
  void DrawSchedules(CTime first, CTime last, int width, int height, LineMask& mask, BOOL monthMode,
                     CTime monthDate) override {
    if (withoutLanes) laneCounts.fill(0);
    CWeekPlanPrintPage::DrawSchedules(first, last, width, height, mask, monthMode, monthDate);
  }
  // Column `column` (1 to 7) of the grid, from the grid's top to the area's bottom.
  CRect Column(int column) const {
    const int left = drawArea.left + timeColumnWidth + (column - 1) * cellSize.cx;
    return CRect(left, drawArea.top + headerRowHeight, left + cellSize.cx, drawArea.bottom);
  }
  // The middle of quarter-hour slot `slot` within `column`, clear of the grid's lines.
  CRect Slot(const CRect& column, int slot) const {
    const int middle = column.top + slot * hourHeight / 4 + hourHeight / 8;
    return CRect(column.left, middle - 1, column.right, middle + 2);
  }
  // Item line `line` below the grid in `column`, kept clear of the column's edges.
  CRect ItemLine(const CRect& column, int line, int lineHeight) const {
    const int top = column.top + hours * hourHeight + line * lineHeight;
    return CRect(column.left + 3, top + 3, column.right - 3, top + lineHeight - 2);
  }
  std::vector<std::string> titles;
  std::vector<Bar> bars;
  bool withoutLanes = false;
};

class WeekPlanPageTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->bytes178[0] = 1;  // weeks start on Monday
    for (int i = 0; i < 3; ++i) prefs_->longs118[i] = 1;  // schedules, periods and to-dos
    prefs_->longs498[2] = 1;                             // schedule subjects
    prefs_->longs512[2] = 1;                             // period subjects
    prefs_->word510 = 1;
    prefs_->schedulePrintOptions[3] = 1;  // holidays filled
    UsePaper("A4", 210, 297, true);
    LoadHolidays();
  }
};

TEST_F(WeekPlanPageTest, ARangeGivesAPageAWeekTitledByItsFirstAndLastDay) {
  CWeekPlanPrintPage wednesdayToTuesday(nullptr, 1, Day(2001, 1, 3), Day(2001, 1, 9));
  EXPECT_EQ(wednesdayToTuesday.pageCount, 2);
  EXPECT_EQ(wednesdayToTuesday.WeekOfPage(1).GetTime(), Day(2001, 1, 1));
  prefs_->bytes178[0] = 0;
  EXPECT_EQ(CWeekPlanPrintPage(nullptr, 1, Day(2001, 1, 7), Day(2001, 1, 13)).pageCount, 1);  // Sunday to Saturday

  // Monday the 29th of March 2027 to Sunday the 4th of April, and the week after it.
  prefs_->bytes178[0] = 1;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 60));
  OpenWeekPlanPage page(&printer, 1, Day(2027, 3, 31), Day(2027, 4, 6));
  page.DrawPage(1);
  page.DrawPage(2);
  EXPECT_EQ(page.titles, (std::vector<std::string>{"29-4", "5-11"}));
  printer.DeleteDC();
}

TEST_F(WeekPlanPageTest, APeriodOverTheWeekEndIsDrawnOnBothWeeksPages) {
  // Friday the 2nd to Tuesday the 6th of April 2027, on a line free on every day it covers.
  Period({2027, 4, 1}, {2027, 4, 1}, "準備");
  Period({2027, 4, 2}, {2027, 4, 6}, "北海道出張");
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 60));
  OpenWeekPlanPage page(&printer, 1, Day(2027, 3, 29), Day(2027, 4, 11));
  page.DrawPage(1);
  page.DrawPage(2);
  ASSERT_EQ(page.bars.size(), 3u);
  EXPECT_EQ(page.bars[0].day, 1);
  EXPECT_EQ(page.bars[1].page, 1);
  EXPECT_EQ(page.bars[1].day, 2);
  EXPECT_EQ(page.bars[1].run, 3);  // Friday to Sunday
  EXPECT_EQ(page.bars[1].line, 0);
  EXPECT_EQ(page.bars[2].page, 2);
  EXPECT_EQ(page.bars[2].day, 5);
  EXPECT_EQ(page.bars[2].run, 2);  // Monday and Tuesday
  printer.DeleteDC();
}

TEST_F(WeekPlanPageTest, APeriodTakesALineFreeOnEveryDayItCovers) {
  // Sorted by subject, a later period comes first: its line is taken on Thursday, which the
  // period from Tuesday covers too, though its own first day is free.
  prefs_->words114[0] = 4;
  Period({2027, 3, 18}, {2027, 3, 19}, "A研修");
  Period({2027, 3, 16}, {2027, 3, 18}, "B出張");
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 60));
  OpenWeekPlanPage page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
  page.DrawPage(1);
  ASSERT_EQ(page.bars.size(), 2u);
  EXPECT_EQ(page.bars[0].day, 18);
  EXPECT_EQ(page.bars[0].line, 0);
  EXPECT_EQ(page.bars[1].day, 16);
  EXPECT_EQ(page.bars[1].run, 3);
  EXPECT_EQ(page.bars[1].line, 1);
  printer.DeleteDC();
}

TEST_F(WeekPlanPageTest, EachDayCountsItsOwnLanesAndADayWithoutLanesBoxesNothing) {
  Timed({2027, 3, 16}, "営業会議", {9, 0}, {10, 0});
  Timed({2027, 3, 16}, "来客", {9, 30}, {11, 0});
  Timed({2027, 3, 17}, "面談", {9, 0}, {10, 0});
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2027, 3, 18}, "時間のない予定").empty());
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));
  for (bool withoutLanes : {false, true}) {
    SCOPED_TRACE(withoutLanes);
    OpenWeekPlanPage page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
    page.withoutLanes = withoutLanes;
    const std::string name = withoutLanes ? "schedule_print_week_plan_without_lanes" : "schedule_print_week_plan_lanes";
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path(name + ".pdf"), name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    if (!withoutLanes) {
      EXPECT_EQ(page.laneCounts, (std::array<int, 7>{0, 2, 1, 0, 0, 0, 0}));
    }
    // Tuesday's 9:00 box ends half way across its column, where the 9:30 one begins.
    const CRect tuesday = page.Column(2);
    const int middle = tuesday.left + tuesday.Width() / 2;
    CRect edge = page.Slot(tuesday, 36);
    edge.left = middle - 2;
    edge.right = middle + 2;
    EXPECT_EQ(DarkestIn(sheets[0], printer, edge) < 200, !withoutLanes);
    // Wednesday's one box is a column wide: its subject stands at the column's left.
    CRect wednesday = page.Slot(page.Column(3), 36);
    wednesday.DeflateRect(3, 0);
    wednesday.right = wednesday.left + wednesday.Width() / 3;
    EXPECT_EQ(DarkestIn(sheets[0], printer, wednesday) < 160, !withoutLanes);
    // Thursday has no lanes; its schedule without a time is on the first line below the grid.
    EXPECT_LT(DarkestIn(sheets[0], printer, page.ItemLine(page.Column(4), 0, page.headerRowHeight)), 160);
  }
  printer.DeleteDC();
}

TEST_F(WeekPlanPageTest, ThePlanPutsEveryEntryInItsDaysColumnOnA4AndOnARefillForm) {
  // The 21st of March 2027 is a holiday on a Sunday, the 22nd its substitute; weekends are days
  // off in a new data file.
  Timed({2027, 3, 22}, "第三四半期決算報告書の最終確認と取締役会への提出準備", {13, 0}, {15, 0});
  ASSERT_FALSE(WriteNewEntry(kScheduleType, {2027, 3, 23}, "資料送付").empty());
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 24}, "議事録").empty());
  Period({2027, 3, 19}, {2027, 3, 23}, "出張");
  struct Form {
    const char* paper;
    short width, height;
    bool sideways;
    const char* name;
  };
  const Form forms[] = {{"A4", 210, 297, true, "schedule_print_week_plan"},
                        {"ｼｽﾃﾑ手帳", 95, 171, false, "schedule_print_week_plan_refill"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.paper);
    UsePaper(form.paper, form.width, form.height, form.sideways);
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, form.sideways ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT, 150));
    OpenWeekPlanPage page(&printer, 1, Day(2027, 3, 22), Day(2027, 3, 28));
    std::vector<GreyImage> sheets =
        PrintSheets(page, printer, scratch_.Path(std::string(form.name) + ".pdf"), form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    const GreyImage& sheet = sheets[0];
    const int line = page.headerRowHeight;
    // Monday's 13:00 box holds its long subject, wrapped within the column; 12:00 stays empty.
    const CRect monday = page.Column(1);
    CRect inside = page.Slot(monday, 52);
    inside.DeflateRect(3, 0);
    EXPECT_LT(DarkestIn(sheet, printer, inside), 160);
    CRect before = page.Slot(monday, 49);
    before.DeflateRect(3, 0);
    EXPECT_GT(DarkestIn(sheet, printer, before), 180);
    // The trip's bar on Monday and Tuesday below the grid, Tuesday's schedule without a time
    // under it, Wednesday's to-do on its first line; Thursday's lines are empty.
    EXPECT_LT(DarkestIn(sheet, printer, page.ItemLine(monday, 0, line)), 160);
    EXPECT_LT(DarkestIn(sheet, printer, page.ItemLine(page.Column(2), 1, line)), 160);
    EXPECT_LT(DarkestIn(sheet, printer, page.ItemLine(page.Column(3), 0, line)), 160);
    EXPECT_GT(DarkestIn(sheet, printer, page.ItemLine(page.Column(4), 0, line)), 200);
    // The substitute holiday's heading is filled, Thursday's not.
    auto heading = [&](int column) {
      const CRect c = page.Column(column);
      return CRect(c.left + 1, page.drawArea.top + 2, c.left + 2 * line, page.drawArea.top + line - 2);
    };
    EXPECT_GT(InkShareIn(sheet, printer, heading(1), 200), 0.5);
    EXPECT_LT(InkShareIn(sheet, printer, heading(4), 200), 0.5);
    printer.DeleteDC();
  }
}

}  // namespace
