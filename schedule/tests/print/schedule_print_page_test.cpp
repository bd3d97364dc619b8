// The schedule page base drawing a month of day cells from a data file of known entries: which
// line each period bar, schedule and to-do got on which day, anniversaries on the first line,
// bars split at the week rows, the colours of bar text, and ranges outside 1988 to 2031.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "platform/base/global_memory.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/tests/pdf_probe.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/schedule_print_page.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

namespace {

using Drawn = std::tuple<std::string, int, int>;  // "M/D", line, cells (bars) or 0

std::string MonthDay(CTime day) { return std::to_string(day.GetMonth()) + "/" + std::to_string(day.GetDay()); }

// A month of five week rows under the header, with every kind of entry, noting what it drew.
class GridLayout : public CSchedulePrintPage {
 public:
  GridLayout(CDC* dc, CTime first, CTime last) : CSchedulePrintPage(dc, 1, first.GetTime(), last.GetTime()) {}

  void Layout(int rows, int top) {
    gridOrigin = CPoint(0, top);
    cellSize = CSize(drawArea.Width() / 7, (drawArea.Height() - top) / rows);
  }
  BOOL PrintsPeriods() override { return TRUE; }
  BOOL PrintsSchedules() override { return TRUE; }
  BOOL PrintsToDos() override { return TRUE; }
  int GetLinesPerCell(CTime day, int lineHeight) override {
    const size_t row = size_t(DayIndex(CTime(rangeStart), day) / 7);
    if (row < rowLines.size()) return rowLines[row];
    return lineHeight > 0 ? std::min(32, std::min(linesPerCell, (cellSize.cy - dayHeading) / lineHeight)) : 0;
  }
  int DrawPeriodBar(int line, LineMask& mask, CTime first, CTime day, int daysLeft,
                    const PeriodScheduleRecord* period) override {
    int cells = CSchedulePrintPage::DrawPeriodBar(line, mask, first, day, daysLeft, period);
    bars.emplace_back(MonthDay(day), line, cells);
    return cells;
  }
  void DrawScheduleItem(int line, LineMask& mask, CTime first, CTime day, CString text,
                        const ScheduleRecord* schedule, int lines) override {
    CSchedulePrintPage::DrawScheduleItem(line, mask, first, day, text, schedule, lines);
    schedules.emplace_back(MonthDay(day), line, 0);
  }
  void DrawToDoItem(int line, LineMask& mask, CTime first, CTime day, CString heading, CString text,
                    const ToDoRecord* todo, int lines, BOOL outsideMonth) override {
    CSchedulePrintPage::DrawToDoItem(line, mask, first, day, heading, text, todo, lines, outsideMonth);
    todos.emplace_back(MonthDay(day), line, 0);
  }

  int linesPerCell = 32;
  std::vector<int> rowLines;  // lines a cell of each week row holds, when given
  int dayHeading = 0;
  std::vector<Drawn> bars, schedules, todos;
};

class SchedulePrintPageTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->longs498[0] = 1;  // times
    prefs_->longs498[2] = 1;  // subjects
    prefs_->longs512[2] = 1;  // period subjects in their bars
    prefs_->word510 = 1;      // time and subject on one line
    UsePaper("A4", 210, 297, true);
    SchedApp().m_holidays.ClearRules();
    HolidayRecord rule = ZeroedRecord<HolidayRecord>();
    rule.kind = kHolidayRuleRecord;
    rule.date = 3u << 16 | 3u;  // 3 March
    rule.rule.holiday = 0;  // an anniversary
    std::strcpy(rule.rule.name, "ひな祭り");
    SchedApp().m_holidays.AddRule(rule);
  }

  // From `hour` o'clock for an hour and a half.
  static void Schedule(RecordDate day, int hour, const char* subject) {
    Timed(day, subject, RecordTime{uint16_t(hour), 0}, RecordTime{uint16_t(hour + 1), 30});
  }
};

// 28 February 2027 is a Sunday: five rows of weeks from Sunday hold March.
const CTime kFirst(2027, 2, 28, 0, 0, 0);
const CTime kLast(2027, 4, 3, 0, 0, 0);
const CTime kMonth(2027, 3, 1, 0, 0, 0);

TEST_F(SchedulePrintPageTest, AMonthOfDayCellsPacksBarsAndFillsTheLinesLeft) {
  Period({2027, 3, 4}, {2027, 3, 14}, "全国営業推進会議（東京本社・大阪支社合同）");  // Thursday, eleven days
  Period({2027, 3, 16}, {2027, 3, 18}, "出張");
  Period({2027, 3, 17}, {2027, 3, 20}, "研修");
  Period({2027, 3, 19}, {2027, 3, 20}, "展示会");  // overlaps only the one before
  Schedule({2027, 3, 3}, 10, "打ち合わせ");          // under the anniversary
  Schedule({2027, 3, 5}, 9, "朝会");                 // under the first bar
  Schedule({2027, 3, 5}, 14, "来客");
  Schedule({2027, 3, 25}, 13, "歯医者");
  ASSERT_FALSE(WriteNewEntry(kTodoType, {2027, 3, 24}, "報告書提出").empty());

  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));
  const std::string path = scratch_.Path("month.pdf");
  DOCINFOA info{sizeof info, "ｽｹｼﾞｭｰﾙ印刷", path.c_str(), nullptr, 0};
  ASSERT_GT(printer.StartDoc(&info), 0);
  ASSERT_GT(printer.StartPage(), 0);
  GridLayout page(&printer, kFirst, kLast);
  page.pageCount = 1;
  page.DrawPage(1);
  CSize title = page.DrawHeader("2027年3月", TRUE, nullptr);
  page.Layout(5, title.cy + 4);
  for (int row = 0; row <= 5; ++row) {  // the grid lines, as a month layout draws them
    const int y = page.drawArea.top + page.gridOrigin.y + row * page.cellSize.cy;
    printer.MoveTo(page.drawArea.left, y);
    printer.LineTo(page.drawArea.left + 7 * page.cellSize.cx, y);
  }
  for (int column = 0; column <= 7; ++column) {
    const int x = page.drawArea.left + column * page.cellSize.cx;
    printer.MoveTo(x, page.drawArea.top + page.gridOrigin.y);
    printer.LineTo(x, page.drawArea.top + page.gridOrigin.y + 5 * page.cellSize.cy);
  }
  page.DrawRange(kFirst, kLast, 0, 0, TRUE, TRUE, kMonth);
  ASSERT_GT(printer.EndPage(), 0);
  ASSERT_GT(printer.EndDoc(), 0);
  EXPECT_GT(RenderPdfPage(path, 1, 100, "schedule_print_month_cells").width, 0);
  printer.DeleteDC();

  // The eleven days from Thursday: to the row's end, a whole week, then the Sunday.
  EXPECT_EQ(page.bars, (std::vector<Drawn>{{"3/4", 0, 3}, {"3/7", 0, 7}, {"3/14", 0, 1}, {"3/16", 0, 3},
                                           {"3/17", 1, 4}, {"3/19", 0, 2}}));
  EXPECT_EQ(page.schedules, (std::vector<Drawn>{{"3/3", 1, 0}, {"3/5", 1, 0}, {"3/5", 2, 0}, {"3/25", 0, 0}}));
  ASSERT_FALSE(page.todos.empty());
  EXPECT_EQ(page.todos.front(), (Drawn{"3/24", 0, 0}));
  EXPECT_EQ(page.records.GetSize(), 0);  // copies are freed after their drawing
}

TEST_F(SchedulePrintPageTest, ABarWithoutRoomInARowIsLeftOutThereAndDrawnFromTheNextRowOn) {
  Period({2027, 3, 1}, {2027, 3, 20}, "B");
  Period({2027, 3, 3}, {2027, 3, 16}, "C");  // line 1, which the second row has no room for
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  GridLayout page(&screen, kFirst, kLast);
  page.cellSize = CSize(100, 200);
  page.rowLines = {2, 1, 2, 2, 2};
  page.DrawRange(kFirst, kLast, 0, 0, FALSE, FALSE, kMonth);
  EXPECT_EQ(page.bars, (std::vector<Drawn>{{"3/1", 0, 6}, {"3/7", 0, 7}, {"3/14", 0, 7}, {"3/3", 1, 4},
                                           {"3/14", 1, 3}}));
}

TEST_F(SchedulePrintPageTest, RangesOutsideTheScheduleYearsDrawNothing) {
  Period({1987, 12, 31}, {1988, 1, 2}, "年越し");
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  for (CTime first : {CTime(1987, 12, 31, 0, 0, 0), CTime(2032, 1, 4, 0, 0, 0)}) {
    GridLayout page(&screen, first, first + CTimeSpan(30, 0, 0, 0));
    page.cellSize = CSize(100, 200);
    page.DrawRange(first, first + CTimeSpan(30, 0, 0, 0), 0, 0, TRUE, FALSE, first);
    EXPECT_TRUE(page.bars.empty());
    EXPECT_TRUE(page.schedules.empty());
  }
}

TEST_F(SchedulePrintPageTest, FilledBarsTakeBlackTextOnLightColoursAndWhiteOnDarkOnes) {
  struct Case {
    COLORREF colour;
    bool blackText;
  };
  for (const Case c : {Case{0x00FFFF, true}, Case{0x0000FF, false}, Case{0xC0C0C0, true}, Case{0x800000, false}}) {
    SCOPED_TRACE(c.colour);
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(400, 60, 1, 32, nullptr);
    CBitmap* old = screen.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    CRect all(0, 0, 400, 60);
    screen.FillRect(&all, &white);
    screen.SetBkMode(TRANSPARENT);
    GridLayout page(&screen, kFirst, kLast);
    page.titleBandFilled = 1;
    page.drawArea = all;
    page.cellSize = CSize(50, 60);
    CFont font;
    font.CreatePointFont(200, "ＭＳ Ｐゴシック");
    screen.SelectObject(&font);
    screen.SetTextColor(c.colour);
    std::vector<char> bytes(sizeof(PeriodScheduleRecord) + 8);
    auto* bar = reinterpret_cast<PeriodScheduleRecord*>(bytes.data());
    std::strcpy(bar->subject, "■");
    LineMask mask{};
    EXPECT_EQ(page.DrawPeriodBar(0, mask, kFirst, kFirst, 6, bar), 7);
    GreyImage image = GreyOfBitmap(HBITMAP(bitmap.m_hObject));
    screen.SelectObject(old);
    TEXTMETRICA metrics{};
    screen.GetTextMetrics(&metrics);
    int dark = 0, light = 0;
    for (int y = 2; y < metrics.tmHeight - 2; ++y)
      for (int x = 150; x < 250; ++x) {
        dark += image.At(x, y) < 40;
        light += image.At(x, y) > 250;
      }
    if (c.blackText) {
      EXPECT_GT(dark, 5);
    } else {
      EXPECT_GT(light, 5);
    }
    EXPECT_EQ(screen.GetTextColor(), c.colour);  // put back
  }
}

}  // namespace
