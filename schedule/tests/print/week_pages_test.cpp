// The week calendar and week schedule pages: a page a week, the six boxes with the last two days
// sharing one, period bars over the box rows and the half boxes, and the pages printed to PDF on
// A4 and on a refill form with holidays marked and the entries in their days' boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "schedule/print/week_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "schedule/week/day_marks.h"
#include "testsupport/schedule_records.h"

namespace {

// Where the header began, to find the print date above it.
template <typename Page>
class HeaderNotingPage : public Page {
 public:
  using Page::Page;
  CSize DrawHeader(const CString& title, BOOL printDate, LPCSTR extra) override {
    headerTop = this->drawArea.top;
    return Page::DrawHeader(title, printDate, extra);
  }
  int headerTop = 0;
};

// The week schedule, noting every bar it draws and every schedule's line.
class RecordingWeekPage : public CWeekSchedulePrintPage {
 public:
  using CWeekSchedulePrintPage::CWeekSchedulePrintPage;
  struct Bar {
    int line, day, cells;
  };
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override {
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    halfBoxLines = GetLinesPerCell(AddDays(first, 5), metrics.tmHeight);
    fullBoxLines = GetLinesPerCell(first, metrics.tmHeight);
    const int cells = CWeekSchedulePrintPage::DrawPeriodBar(line, mask, first, day, daysLeft, period);
    bars.push_back({line, day.GetDay(), cells});
    return cells;
  }
  void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text, const ScheduleRecord* schedule,
                        int lines) override {
    scheduleLines.push_back(line);
    CWeekSchedulePrintPage::DrawScheduleItem(line, mask, first, day, text, schedule, lines);
  }
  std::vector<Bar> bars;
  std::vector<int> scheduleLines;
  int halfBoxLines = -1;
  int fullBoxLines = -1;
};

class WeekPagesTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->bytes178[0] = 1;  // weeks start on Monday
    for (int i = 0; i < 3; ++i) prefs_->longs118[i] = 1;  // schedules, periods and to-dos
    prefs_->longs498[0] = prefs_->longs498[2] = 1;       // schedule times and subjects
    prefs_->longs512[2] = 1;                             // period subjects
    prefs_->word510 = 1;
    prefs_->schedulePrintOptions[3] = 1;  // holidays filled
    UsePaper("A4", 210, 297, true);
    LoadHolidays();
  }
};

// Box (row, column) of a week page's six.
CRect Box(const CWeekCalendarPrintPage& page, int row, int column) {
  const CSize box = page.cellSize;
  return CRect(page.drawArea.left + column * box.cx, page.drawArea.top + row * box.cy,
               page.drawArea.left + (column + 1) * box.cx, page.drawArea.top + (row + 1) * box.cy);
}

// Item line `line` of a box from its top, below the day heading, kept clear of the box's lines.
CRect ItemLine(const CWeekCalendarPrintPage& page, const CRect& box, int line, int lineHeight) {
  const int top = box.top + page.dayHeadingHeight + line * lineHeight;
  return CRect(box.left + 4, top + 2, box.right - 4, top + lineHeight - 2);
}

// The left end of a day heading, where a holiday's number and weekday stand on a filled box.
CRect HeadingStart(const CWeekCalendarPrintPage& page, const CRect& box) {
  return CRect(box.left + 1, box.top + 2, box.left + 2 * page.dayHeadingHeight, box.top + page.dayHeadingHeight - 2);
}

TEST_F(WeekPagesTest, ARangeGivesAPageAWeekFromTheWeeksFirstDay) {
  struct Case {
    int weekStart;
    time_t first, last;
    int pages;
    time_t firstWeek;
  };
  const Case cases[] = {
      {1, Day(2001, 1, 3), Day(2001, 1, 9), 2, Day(2001, 1, 1)},     // Wednesday to Tuesday
      {0, Day(2001, 1, 3), Day(2001, 1, 9), 2, Day(2000, 12, 31)},   // the same range, Sunday weeks
      {1, Day(2001, 1, 1), Day(2001, 1, 7), 1, Day(2001, 1, 1)},     // one whole week
      {1, Day(2001, 1, 7), Day(2001, 1, 7), 1, Day(2001, 1, 1)},     // a Sunday alone
      {1, Day(2027, 12, 29), Day(2028, 1, 4), 2, Day(2027, 12, 27)},  // over the year end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CTime(c.first).Format("%Y-%m-%d")) + " week start " + std::to_string(c.weekStart));
    prefs_->bytes178[0] = uint8_t(c.weekStart);
    CWeekCalendarPrintPage calendar(nullptr, 1, c.first, c.last);
    CWeekSchedulePrintPage schedule(nullptr, 1, c.first, c.last);
    EXPECT_EQ(calendar.pageCount, c.pages);
    EXPECT_EQ(schedule.pageCount, c.pages);
    EXPECT_EQ(calendar.WeekOfPage(1).GetTime(), c.firstWeek);
    EXPECT_EQ(calendar.WeekOfPage(2).GetTime(), AddDays(CTime(c.firstWeek), 7).GetTime());
  }
}

TEST_F(WeekPagesTest, TheLastTwoDaysOfTheWeekShareTheLastBox) {
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  for (int weekStart : {1, 0}) {
    SCOPED_TRACE(weekStart);
    prefs_->bytes178[0] = uint8_t(weekStart);
    CWeekSchedulePrintPage page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
    page.DrawPage(1);
    const CSize box = page.cellSize;
    ASSERT_GT(box.cy, 4 * page.dayHeadingHeight);
    // Indices 5 and 6 (Saturday and Sunday, or Friday and Saturday) are the upper and lower
    // half of the last box; index 3 opens the second row.
    const CPoint origin(page.drawArea.left, page.drawArea.top);
    EXPECT_EQ(page.GetCellPoint(0, 5, 0, 0, box.cx, box.cy), CPoint(origin.x + 2 * box.cx, origin.y + box.cy));
    EXPECT_EQ(page.GetCellPoint(0, 6, 0, 0, box.cx, box.cy),
              CPoint(origin.x + 2 * box.cx, origin.y + box.cy + box.cy / 2));
    EXPECT_EQ(page.GetCellPoint(0, 3, 0, 0, box.cx, box.cy), CPoint(origin.x, origin.y + box.cy));
    const int full = page.GetLinesPerCell(CTime(Day(2027, 3, 17)), 10);  // a Wednesday
    EXPECT_EQ(full, std::min(32, (box.cy - page.dayHeadingHeight) / 10));
    const CTime friday(Day(2027, 3, 19)), saturday(Day(2027, 3, 20)), sunday(Day(2027, 3, 21));
    const int half = (box.cy / 2 - page.dayHeadingHeight) / 10;
    EXPECT_EQ(page.GetLinesPerCell(saturday, 10), half);
    EXPECT_EQ(page.GetLinesPerCell(weekStart == 1 ? sunday : friday, 10), half);
    EXPECT_EQ(page.GetLinesPerCell(weekStart == 1 ? friday : sunday, 10), full);
    // A box lower than its heading holds no line.
    page.cellSize.cy = page.dayHeadingHeight / 2;
    EXPECT_EQ(page.GetLinesPerCell(friday, 10), 0);
    EXPECT_EQ(page.GetLinesPerCell(saturday, 10), 0);
  }
  printer.DeleteDC();
}

TEST_F(WeekPagesTest, APeriodOverTheWeekEndIsBarredRowByRowAndKeepsItsLine) {
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  UsePaper("ｼｽﾃﾑ手帳", 95, 171, false);
  // Thursday the 18th to Sunday the 21st of March 2027.
  Period({2027, 3, 18}, {2027, 3, 21}, "出張");
  {
    RecordingWeekPage page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
    page.DrawPage(1);
    ASSERT_EQ(page.bars.size(), 2u);
    EXPECT_EQ(page.bars[0].line, 0);
    EXPECT_EQ(page.bars[0].day, 18);
    EXPECT_EQ(page.bars[0].cells, 3);  // Thursday, Friday and Saturday's half box
    EXPECT_EQ(page.bars[1].day, 21);
    EXPECT_EQ(page.bars[1].cells, 1);
    ASSERT_GT(page.halfBoxLines, 0);
  }
  // Earlier periods fill Thursday's and Friday's lines as far as the half box reaches: the
  // period's line lies below the half box, its bar ends on Friday and the line stays taken.
  RecordingWeekPage probe(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
  probe.DrawPage(1);
  const int halfLines = probe.halfBoxLines;
  ASSERT_GT(probe.fullBoxLines, halfLines + 1);
  for (int i = 0; i < halfLines; ++i) Period({2027, 3, 17}, {2027, 3, 19}, "準備");
  Timed({2027, 3, 18}, "会議", {10, 0}, {11, 0});
  RecordingWeekPage page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
  page.DrawPage(1);
  ASSERT_EQ(page.bars.size(), size_t(2 * halfLines + 1));
  const RecordingWeekPage::Bar& last = page.bars.back();
  EXPECT_EQ(last.day, 18);
  EXPECT_EQ(last.line, halfLines);
  EXPECT_EQ(last.cells, 2);  // Thursday and Friday
  ASSERT_EQ(page.scheduleLines.size(), 1u);
  EXPECT_EQ(page.scheduleLines[0], halfLines + 1);  // below the bar, not on it
  printer.DeleteDC();
}

TEST_F(WeekPagesTest, TheWeekScheduleWritesEachEntryInItsDaysBoxAndMarksHolidays) {
  // The 21st of March 2027 is a holiday on a Sunday, the 22nd its substitute holiday; a new data
  // file's year masks also mark every weekend as days off.
  Period({2027, 3, 19}, {2027, 3, 23}, "北海道出張");
  Timed({2027, 3, 16}, "第三四半期決算報告書の最終確認と取締役会への提出準備について", {10, 0}, {12, 0});
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 18}, "議事録").empty());
  struct Form {
    const char* paper;
    short width, height;
    bool sideways;
    const char* name;
  };
  const Form forms[] = {{"A4", 210, 297, true, "schedule_print_week_schedule"},
                        {"ｼｽﾃﾑ手帳", 95, 171, false, "schedule_print_week_schedule_refill"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.paper);
    UsePaper(form.paper, form.width, form.height, form.sideways);
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, form.sideways ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT, 150));
    HeaderNotingPage<CWeekSchedulePrintPage> page(&printer, 1, Day(2027, 3, 18), Day(2027, 3, 23));
    ASSERT_EQ(page.pageCount, 2);
    std::vector<GreyImage> sheets =
        PrintSheets(page, printer, scratch_.Path(std::string(form.name) + ".pdf"), form.name, 150);
    ASSERT_FALSE(sheets.empty());
    // A refill sheet holds the two weeks side by side; an A4 sheet one week.
    const GreyImage& second = sheets.back();
    const GreyImage& first = sheets.front();
    const int line = page.dayHeadingHeight;  // the contents line is no higher than the heading here
    ASSERT_GT(line, 0);
    auto ink = [&](const GreyImage& sheet, const CRect& area) { return DarkestIn(sheet, printer, area); };

    // The last page drawn is the second week, 22 to 28 March: Monday's number stands on a filled
    // box, Wednesday's not; the period's bar runs on over Monday and Tuesday.
    EXPECT_GT(InkShareIn(second, printer, HeadingStart(page, Box(page, 0, 0)), 200), 0.5);
    EXPECT_LT(InkShareIn(second, printer, HeadingStart(page, Box(page, 0, 2)), 200), 0.5);
    EXPECT_LT(ink(second, ItemLine(page, Box(page, 0, 0), 0, line)), 160);
    EXPECT_LT(ink(second, ItemLine(page, Box(page, 0, 1), 0, line)), 160);
    EXPECT_GT(ink(second, ItemLine(page, Box(page, 0, 2), 0, line)), 200);
    // The print date stands above the header at the right.
    const CRect dateLine(page.drawArea.right - page.drawArea.Width() / 4, page.headerTop - line, page.drawArea.right,
                         page.headerTop - 1);
    EXPECT_LT(ink(second, dateLine), 160);
    if (sheets.size() != 2) continue;  // the first week's checks need its own sheet
    // The first week: the meeting's long subject fills Tuesday's line to its end and stops at
    // Wednesday's box; the to-do is Thursday's; the period starts on Friday and goes on over
    // Saturday and Sunday; the holiday Sunday in the lower half of the last box is filled.
    const CRect tuesday = ItemLine(page, Box(page, 0, 1), 0, line);
    EXPECT_LT(ink(first, CRect(tuesday.right - tuesday.Width() / 4, tuesday.top, tuesday.right, tuesday.bottom)), 160);
    EXPECT_GT(ink(first, ItemLine(page, Box(page, 0, 2), 0, line)), 200);
    EXPECT_LT(ink(first, ItemLine(page, Box(page, 1, 0), 0, line)), 160);
    EXPECT_LT(ink(first, ItemLine(page, Box(page, 1, 1), 0, line)), 160);
    CRect lastBox = Box(page, 1, 2);
    CRect saturday(lastBox.left, lastBox.top, lastBox.right, lastBox.top + lastBox.Height() / 2);
    CRect sunday(lastBox.left, saturday.bottom, lastBox.right, lastBox.bottom);
    EXPECT_LT(ink(first, ItemLine(page, saturday, 0, line)), 160);
    EXPECT_LT(ink(first, ItemLine(page, sunday, 0, line)), 160);
    EXPECT_GT(InkShareIn(first, printer, HeadingStart(page, sunday), 200), 0.5);
    EXPECT_LT(InkShareIn(first, printer, HeadingStart(page, Box(page, 1, 0)), 200), 0.5);  // Thursday
    EXPECT_GT(ink(first, ItemLine(page, Box(page, 0, 0), 0, line)), 200);  // Monday the 15th is empty
    printer.DeleteDC();
  }
}

TEST_F(WeekPagesTest, TheWeekCalendarIsAnEmptyFormOfBoxesOrRowsWithoutADate) {
  Timed({2027, 3, 16}, "役員会", {10, 0}, {12, 0});
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));
  for (uint16_t type : {uint16_t(0), uint16_t(1)}) {
    SCOPED_TRACE(type);
    prefs_->schedulePrintOptions[0] = type;
    const std::string name = type == 0 ? "schedule_print_week_calendar" : "schedule_print_week_calendar_rows";
    HeaderNotingPage<CWeekCalendarPrintPage> page(&printer, 1, Day(2027, 3, 15), Day(2027, 3, 21));
    EXPECT_EQ(page.DrawsRows(), type != 0);
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path(name + ".pdf"), name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    const GreyImage& sheet = sheets[0];
    const int line = page.dayHeadingHeight;
    const CRect dateLine(page.drawArea.right - page.drawArea.Width() / 4, page.headerTop - line, page.drawArea.right,
                         page.headerTop - 1);
    EXPECT_GT(DarkestIn(sheet, printer, dateLine), 200);  // no print date
    if (type == 0) {
      // Tuesday's box holds no entry; Sunday the 21st, a holiday, is filled in the last half box.
      EXPECT_GT(DarkestIn(sheet, printer, ItemLine(page, Box(page, 0, 1), 0, line)), 200);
      CRect lastBox = Box(page, 1, 2);
      lastBox.top += lastBox.Height() / 2;
      EXPECT_GT(InkShareIn(sheet, printer, HeadingStart(page, lastBox), 200), 0.5);
    } else {
      // Seven rows a day each; Sunday's heading in the last row is filled, Wednesday's not.
      EXPECT_EQ(page.cellSize.cy, page.drawArea.Height() / 7);
      auto row = [&](int i) {
        return CRect(page.drawArea.left, page.drawArea.top + i * page.cellSize.cy, page.drawArea.right,
                     page.drawArea.top + (i + 1) * page.cellSize.cy);
      };
      EXPECT_GT(InkShareIn(sheet, printer, HeadingStart(page, row(6)), 200), 0.5);
      EXPECT_LT(InkShareIn(sheet, printer, HeadingStart(page, row(2)), 200), 0.5);
      // Ruled lines across each row below its heading: a row's second rule is dotted, grey at
      // this resolution, yet present across the whole width.
      const int rule = page.drawArea.top + page.dayHeadingHeight;
      EXPECT_LT(DarkestIn(sheet, printer, CRect(page.drawArea.right - 40, rule - 1, page.drawArea.right - 2, rule + 2)), 200);
    }
  }
  printer.DeleteDC();
}

}  // namespace
