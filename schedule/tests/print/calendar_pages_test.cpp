// The month and year calendar pages printed to PDF for a data file with holidays and entries:
// how many pages a range gives, how many week rows a month takes, and what the pages show.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/store/record_write.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/tests/pdf_probe.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/calendar_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

namespace {

// The month schedule, noting the grid of days each page hands to the entries.
class RecordingMonthPage : public CMonthSchedulePrintPage {
 public:
  using CMonthSchedulePrintPage::CMonthSchedulePrintPage;
  void DrawRange(CTime first, CTime last, int width, int height, BOOL anniversaries, BOOL monthMode,
                 CTime monthDate) override {
    weeks.push_back((DayIndex(first, last) + 1) / 7);
    CMonthSchedulePrintPage::DrawRange(first, last, width, height, anniversaries, monthMode, monthDate);
  }
  std::vector<int> weeks;
};

class CalendarPagesTest : public PrintPageFixture {
 protected:
  void SetUp() override {
    PrintPageFixture::SetUp();
    prefs_->bytes178[0] = 0;  // weeks start on Sunday
    UsePaper("A4", 210, 297, true);
    prefs_->schedulePrintOptions[3] = 1;  // holidays filled
    CHolidayData& holidays = SchedApp().m_holidays;
    holidays.ClearRules();
    holidays.AddRule(Rule(3, 20, "春分の日", 1));
    holidays.AddRule(Rule(3, 3, "ひな祭り", 0));
    holidays.LoadYearRecords();
  }

  static HolidayRecord Rule(int month, int day, const char* name, int holiday) {
    HolidayRecord rule = ZeroedRecord<HolidayRecord>();
    rule.kind = kHolidayRuleRecord;
    rule.date = uint32_t(month) << 16 | uint32_t(day);
    rule.rule.holiday = uint8_t(holiday);
    std::strcpy(rule.rule.name, name);
    return rule;
  }

  std::vector<GreyImage> Print(CPrintPage& page, CDC& printer, const std::string& name) {
    return PrintSheets(page, printer, scratch_.Path(name + ".pdf"), name);
  }
};

TEST_F(CalendarPagesTest, ARangeGivesAPageAMonthOrAYear) {
  struct Case {
    CTime first, last;
    int startDay;
    int months;
  };
  const Case cases[] = {
      {CTime(2027, 3, 1, 0, 0, 0), CTime(2027, 5, 31, 0, 0, 0), 1, 3},
      {CTime(2027, 3, 15, 0, 0, 0), CTime(2027, 3, 16, 0, 0, 0), 1, 1},
      {CTime(2027, 12, 10, 0, 0, 0), CTime(2028, 2, 1, 0, 0, 0), 1, 3},
      {CTime(2027, 3, 25, 0, 0, 0), CTime(2027, 5, 10, 0, 0, 0), 21, 2},  // 3/21-4/20, 4/21-5/20
      {CTime(2027, 3, 5, 0, 0, 0), CTime(2027, 3, 30, 0, 0, 0), 21, 2},   // 2/21-3/20, 3/21-4/20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.Format("%Y-%m-%d")) + " day " + std::to_string(c.startDay));
    prefs_->reserved180[0] = uint8_t(c.startDay);
    CMonthCalendarPrintPage month(nullptr, 1, c.first.GetTime(), c.last.GetTime());
    EXPECT_EQ(month.pageCount, c.months);
  }
  prefs_->reserved180[0] = 1;
  EXPECT_EQ(CYearCalendarPrintPage(nullptr, 1, CTime(2027, 12, 30, 0, 0, 0).GetTime(),
                                   CTime(2028, 1, 2, 0, 0, 0).GetTime()).pageCount,
            2);
}

TEST_F(CalendarPagesTest, TheMonthCalendarShowsHolidaysAndTheMonthScheduleItsEntries) {
  prefs_->reserved180[0] = 1;
  prefs_->schedulePrintForm = kMonthScheduleLayout;
  for (int i = 3; i < 6; ++i) prefs_->longs118[i] = 1;  // schedules, periods and to-dos
  prefs_->longs498[0] = prefs_->longs498[2] = 1;
  prefs_->longs512[2] = 1;
  prefs_->word510 = 1;
  StoredEntry period = WriteNewEntry(kPeriodScheduleType, {2027, 3, 10}, "決算準備期間");
  period.As<PeriodScheduleRecord>()->endDate = RecordDate{2027, 3, 16};
  ASSERT_EQ(RewriteDBRecord(kPeriodScheduleType, period.data(), period.size()), kRecordDone);
  StoredEntry meeting = WriteNewEntry(kScheduleType, {2027, 3, 3}, "役員会");
  meeting.As<ScheduleRecord>()->startTime = RecordTime{10, 0};
  meeting.As<ScheduleRecord>()->endTime = RecordTime{12, 0};
  ASSERT_EQ(RewriteDBRecord(kScheduleType, meeting.data(), meeting.size()), kRecordDone);

  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));
  // May 2027 begins on a Saturday and has 31 days; February 2015 begins on a Sunday, 28 days.
  RecordingMonthPage may(&printer, 1, CTime(2027, 5, 1, 0, 0, 0).GetTime(), CTime(2027, 5, 31, 0, 0, 0).GetTime());
  may.DrawPage(1);
  RecordingMonthPage february(&printer, 1, CTime(2015, 2, 1, 0, 0, 0).GetTime(), CTime(2015, 2, 28, 0, 0, 0).GetTime());
  february.DrawPage(1);
  EXPECT_EQ(may.weeks, std::vector<int>{6});
  EXPECT_EQ(february.weeks, std::vector<int>{4});

  RecordingMonthPage march(&printer, 1, CTime(2027, 3, 1, 0, 0, 0).GetTime(), CTime(2027, 3, 31, 0, 0, 0).GetTime());
  std::vector<GreyImage> pages = Print(march, printer, "schedule_print_month_schedule");
  ASSERT_EQ(pages.size(), 1u);
  const GreyImage& page = pages[0];
  ASSERT_GT(page.width, 0);
  // The grid's cells: five rows under the weekday row; the 20th (a holiday, Saturday of the
  // third row) has its number on a filled box, the 28th February before the month is shaded.
  auto darkest = [&](const CRect& area) { return DarkestIn(page, printer, area); };
  const CSize cell = march.cellSize;
  const CPoint grid(march.drawArea.left, march.drawArea.top);
  auto cellArea = [&](int row, int column) {
    return CRect(grid.x + column * cell.cx, grid.y + row * cell.cy, grid.x + (column + 1) * cell.cx, grid.y + (row + 1) * cell.cy);
  };
  CRect holiday = cellArea(2, 6);
  holiday.DeflateRect(4, 4);
  holiday.top = holiday.bottom - march.dayHeadingHeight / 2;
  holiday.right = holiday.left + 4;
  EXPECT_LT(darkest(holiday), 150);  // the filled box behind the number
  CRect before = cellArea(0, 0);
  before.DeflateRect(cell.cx / 3, cell.cy / 3);
  const int shade = darkest(before);
  EXPECT_GT(shade, 150);
  EXPECT_LT(shade, 230);  // silver
  CRect plain = cellArea(3, 3);
  plain.DeflateRect(cell.cx / 3, cell.cy / 3);
  EXPECT_GT(darkest(plain), 240);  // an empty day of the month stays white
  printer.DeleteDC();
}

TEST_F(CalendarPagesTest, TheMonthCalendarIsPrintedAsSearchableTextAndLinesOfAFewTensOfKilobytes) {
  CHolidayData& holidays = SchedApp().m_holidays;
  holidays.AddRule(Rule(1, 1, "元日", 1));
  holidays.LoadYearRecords();
  prefs_->reserved180[0] = 1;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 600));
  CMonthCalendarPrintPage january(&printer, 1, CTime(2027, 1, 1, 0, 0, 0).GetTime(),
                                  CTime(2027, 3, 31, 0, 0, 0).GetTime());
  const std::string path = scratch_.Path("month_calendar.pdf");
  std::vector<GreyImage> pages = PrintSheets(january, printer, path, "schedule_print_month_calendar_vectors", 100);
  ASSERT_EQ(pages.size(), 3u);
  for (const GreyImage& page : pages) EXPECT_GT(page.width, 0);
  // A search finds the holiday, the month and the weekdays: the text is text.
  const std::string text = PdfText(path);
  for (const char* word : {"元日", "January", "March", "春分の日", "水"})
    EXPECT_NE(text.find(Cp932ToUtf8(word)), std::string::npos) << Cp932ToUtf8(word) << " in\n" << text;
  // With the glyphs it uses of its fonts embedded, and no picture of the page.
  const std::vector<PdfFont> fonts = PdfFonts(path);
  ASSERT_FALSE(fonts.empty());
  for (const PdfFont& font : fonts) EXPECT_TRUE(font.embedded) << font.name;
  EXPECT_EQ(PdfImageCount(path), 0);
  // A few tens of kilobytes a page, where a page of dots at 600 dots per inch took a megabyte.
  struct stat file{};
  ASSERT_EQ(stat(path.c_str(), &file), 0);
  const double perPage = double(file.st_size) / pages.size();
  RecordProperty("bytes_per_page", std::to_string(int(perPage)));
  EXPECT_LT(perPage, 60'000.0);
  printer.DeleteDC();
}

TEST_F(CalendarPagesTest, TheYearCalendarDrawsTwelveMonthsInTheChosenBoxes) {
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 150));
  for (uint16_t type : {uint16_t(0), uint16_t(1), uint16_t(2)}) {
    prefs_->schedulePrintOptions[0] = type;
    CYearCalendarPrintPage year(&printer, 1, CTime(2027, 1, 1, 0, 0, 0).GetTime(), CTime(2027, 12, 31, 0, 0, 0).GetTime());
    EXPECT_EQ(year.Columns(), type == 0 ? 2 : type == 1 ? 4 : 3);
    if (type != 1) continue;
    std::vector<GreyImage> pages = Print(year, printer, "schedule_print_year_calendar");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, 0);
    // Box 11 (December) lies in the fourth column of the third row.
    CPoint december = year.GetRowOrigin(11, year.gridOrigin.x, year.gridOrigin.y);
    EXPECT_EQ(december.x, year.drawArea.left + 3 * year.gridOrigin.x);
  }
  printer.DeleteDC();
}

}  // namespace
