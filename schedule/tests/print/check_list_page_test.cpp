// The check-list page: the schedules and then the period schedules of the range, each a heading
// over its wrapped subject, paged where the next entry does not fit; the message for an empty
// range; and the pages printed to PDF on A4 and on a refill form.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "schedule/print/check_list_page.h"
#include "schedule/records/dated_text.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_page_fixture.h"
#include "schedule/tests/print/print_prefs.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "util/record_dates.h"

namespace {

// Writes schedules and periods to the store, builds check-list pages over a range of days and
// compares headings, page starts and printed ink with what the records should give. A page gathers
// its entries and works out its paging while it is constructed, so records, paper and fonts have
// to be in place first. scheduleStarts and periodStarts then hold, for each sheet, the index of
// the first entry of that kind still to print. PrintSheets turns the page into grey images, where
// DarkestIn below 128 means ink and above 240 means blank paper.
constexpr DWORD kMeeting = 51;

// The using-declarations make the heading and finished checks callable from the tests. LineHeight
// supplies the unit in which expected positions are counted, so no pixel height is written into a
// test.
class OpenCheckListPage : public CCheckListPrintPage {
 public:
  using CCheckListPrintPage::CCheckListPrintPage;
  using CCheckListPrintPage::IsFinished;
  using CCheckListPrintPage::PeriodHeading;
  using CCheckListPrintPage::ScheduleHeading;
  // Measures the content font on the page's own device context, so it needs a page built with a
  // printer, not one built with nullptr.
  int LineHeight() {
    CFont font;
    CFont* before = SelectContentFont(&font, 0, 0, 0, FALSE);
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    // The earlier font goes back before the local CFont is destroyed, since GDI cannot delete a
    // font that is still selected.
    dc->SelectObject(before);
    return metrics.tmHeight;
  }
};

class CheckListPageTest : public PrintPageFixture {
 protected:
  // Swaps the fixture's category table for one holding only kMeeting. The old block is freed
  // before its handle is overwritten, and the count has to agree with the new block's single
  // entry.
  void SetUp() override {
    PrintPageFixture::SetUp();
    GlobalFree(prefs_->scheduleCategories);
    prefs_->scheduleCategories = Block(std::vector<CategoryEntry>{Category(kMeeting, "会議", RGB(0, 0, 255))});
    prefs_->scheduleCategoryCount = 1;
  }
  // WriteNewEntry takes only type, day and subject, so times and category are filled in afterwards
  // and the record is written a second time. Leaving out the times gives an untimed schedule. The
  // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  static StoredEntry Schedule(const RecordDate& day, const char* subject, RecordTime start = kNoRecordTime,
                              RecordTime end = kNoRecordTime) {
    StoredEntry entry = WriteNewEntry(kScheduleType, day, subject);
    entry.As<ScheduleRecord>()->startTime = start;
    entry.As<ScheduleRecord>()->endTime = end;
    entry.As<ScheduleRecord>()->group = kMeeting;
    EXPECT_EQ(RewriteDBRecord(kScheduleType, entry.data(), entry.size()), kRecordDone);
    return entry;
  }
};

TEST_F(CheckListPageTest, AnEmptyRangeSaysSoAndPrintsNothing) {
  ScriptedResponder responder;
  // One day past the end of the range: the store is not empty, so the message has to come from the
  // range check.
  Schedule({2027, 4, 1}, "範囲外");
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  CCheckListPrintPage page(&printer, 1, Day(2027, 3, 1), Day(2027, 3, 31));
  EXPECT_EQ(page.GetSheetCount(), 0);
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "指定された期間には印刷するスケジュール／期間スケジュールデータはありません。");
  EXPECT_EQ(responder.asked()[0].caption, "スケジュール印刷");
  // The mask keeps only the icon bits, so the choice of buttons does not affect the comparison.
  EXPECT_EQ(responder.asked()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
  // MB_ICONASTERISK and MB_ICONINFORMATION are the same value, so the beep matches the icon of the
  // message.
  EXPECT_EQ(responder.beeps(), std::vector<UINT>{MB_ICONASTERISK});
}

TEST_F(CheckListPageTest, HeadingsShowTheDateTimesOrDaysAndTheCategory) {
  const StoredEntry both = Schedule({2027, 3, 3}, "役員会", {9, 0}, {10, 30});
  const StoredEntry start = Schedule({2027, 3, 4}, "来客", {9, 0});
  const StoredEntry none = Schedule({2027, 3, 5}, "終日");
  Period({2027, 3, 10}, {2027, 3, 12}, "出張");
  // Gathering the entries and composing headings need no printer, hence the null device context.
  OpenCheckListPage page(nullptr, 1, Day(2027, 3, 1), Day(2027, 3, 31));
  ASSERT_EQ(page.schedules.GetSize(), 3);
  ASSERT_EQ(page.periods.GetSize(), 1);
  const auto* period = static_cast<const PeriodScheduleRecord*>(page.periods.GetAt(0));
  const std::string date = std::string(CDatedText(2027, 3, 3, 0, 0, 0, -1, 0).FormatEraDate("%y.%#m.%#d"));
  struct Case {
    int timeOption;
    const StoredEntry* schedule;
    std::string heading;
  };
  // Option 0 prints the times only as a pair: a schedule with a start but no end shows just its
  // date and category, like an untimed one. Option 1 prints the start alone.
  const Case cases[] = {
      {0, &both, date + " 09:00～10:30 [会議]"},
      {1, &both, date + " 09:00 [会議]"},
      {0, &start, std::string(CDatedText(2027, 3, 4, 0, 0, 0, -1, 0).FormatEraDate("%y.%#m.%#d")) + " [会議]"},
      {0, &none, std::string(CDatedText(2027, 3, 5, 0, 0, 0, -1, 0).FormatEraDate("%y.%#m.%#d")) + " [会議]"},
  };
  for (const Case& c : cases) {
    // The option is read when a heading is composed, so one page serves all the cases.
    prefs_->homeWords[0] = uint16_t(c.timeOption);
    EXPECT_EQ(std::string(page.ScheduleHeading(c.schedule->As<ScheduleRecord>())), c.heading);
  }
  const std::string first = std::string(CDatedText(2027, 3, 10, 0, 0, 0, -1, 0).FormatEraDate("%y.%#m.%#d"));
  const std::string last = std::string(CDatedText(2027, 3, 12, 0, 0, 0, -1, 0).FormatEraDate("%y.%#m.%#d"));
  // 0 prints first and last day, 1 the last day alone. The space that follows the days remains
  // even though no category comes after it.
  prefs_->homeWords[1] = 0;
  EXPECT_EQ(std::string(page.PeriodHeading(period)), first + "～" + last + " ");
  prefs_->homeWords[1] = 1;
  EXPECT_EQ(std::string(page.PeriodHeading(period)), last + " ");
}

TEST_F(CheckListPageTest, AScheduleIsFinishedOnceItsEndHasPassed) {
  // A fixed moment, so that an hour ago is still the same day.
  const CTime at(2027, 3, 3, 10, 30, 0);
  const time_t now = at.GetTime();
  const RecordDate today{uint16_t(at.GetYear()), uint16_t(at.GetMonth()), uint16_t(at.GetDay())};
  auto schedule = [&](RecordTime start, RecordTime end) {
    ScheduleRecord record{};
    record.date = today;
    record.startTime = start;
    record.endTime = end;
    return record;
  };
  const RecordTime hourAgo{uint16_t(at.GetHour() - 1), uint16_t(at.GetMinute())};
  ScheduleRecord ended = schedule(hourAgo, hourAgo);
  EXPECT_TRUE(OpenCheckListPage::IsFinished(&ended, now + 1));
  // Started at 9:30 and ends at 11:00, so at 10:30 it is still going on.
  ScheduleRecord going = schedule(hourAgo, RecordTime{uint16_t(at.GetHour() + 1), 0});
  EXPECT_FALSE(OpenCheckListPage::IsFinished(&going, now));
  // Without any time an entry lasts the whole day, so today's is not finished at 10:30, while
  // yesterday's below is.
  ScheduleRecord allDay = schedule(kNoRecordTime, kNoRecordTime);
  EXPECT_FALSE(OpenCheckListPage::IsFinished(&allDay, now));
  // Without an end its start counts.
  ScheduleRecord started = schedule(hourAgo, kNoRecordTime);
  EXPECT_TRUE(OpenCheckListPage::IsFinished(&started, now + 1));
  ScheduleRecord yesterday = schedule(kNoRecordTime, kNoRecordTime);
  yesterday.date = ToRecordDate(LocalDateOf(now - 86400));
  EXPECT_TRUE(OpenCheckListPage::IsFinished(&yesterday, now));
}

// The three blocks share one store and depend on their order: the first deletes its schedule so
// that the second has periods only, and the second leaves its period behind for the third to find
// on page 3.
TEST_F(CheckListPageTest, SchedulesComeFirstAndThePeriodsGoOnBelowThem) {
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  {
    SCOPED_TRACE("one schedule");
    const StoredEntry only = Schedule({2027, 3, 3}, "役員会", {9, 0}, {10, 30});
    OpenCheckListPage page(&printer, 1, Day(2027, 3, 1), Day(2027, 3, 31));
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_EQ(page.scheduleStarts, std::vector<int>{0});
    EXPECT_EQ(page.periodStarts, std::vector<int>{0});
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("one.pdf"), "schedule_print_check_list_one", 100);
    ASSERT_EQ(sheets.size(), 1u);
    const CRect area = page.pageArea;
    const int h = page.LineHeight();
    auto line = [&](int n, int left, int right) { return CRect(left, area.top + n * h + 2, right, area.top + (n + 1) * h - 2); };
    const int middle = area.left + area.Width() / 2;
    EXPECT_LT(DarkestIn(sheets[0], printer, line(0, middle, area.right)), 128);     // print date and page
    EXPECT_GT(DarkestIn(sheets[0], printer, line(0, area.left, middle - 100)), 240);
    EXPECT_LT(DarkestIn(sheets[0], printer, line(1, area.left, middle)), 128);      // heading
    EXPECT_LT(DarkestIn(sheets[0], printer, line(2, area.left, middle)), 128);      // subject
    EXPECT_GT(DarkestIn(sheets[0], printer, CRect(area.left, area.top + 3 * h + 2, area.right, area.bottom)), 240);
    ASSERT_EQ(DeleteDBRecord(kScheduleType, &only.As<ScheduleRecord>()->key), kRecordDone);
  }
  {
    SCOPED_TRACE("periods only");
    Period({2027, 3, 10}, {2027, 3, 12}, "出張");
    OpenCheckListPage page(&printer, 1, Day(2027, 3, 1), Day(2027, 3, 31));
    EXPECT_EQ(page.pageCount, 1);
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("periods.pdf"), "schedule_print_check_list_periods", 100);
    ASSERT_EQ(sheets.size(), 1u);
    const CRect area = page.pageArea;
    const int h = page.LineHeight();
    EXPECT_LT(DarkestIn(sheets[0], printer, CRect(area.left, area.top + h + 2, area.right, area.top + 2 * h - 2)), 128);
  }
  {
    SCOPED_TRACE("two and a half pages of schedules");
    // Built only to learn the page area and line height, before the schedules that depend on them
    // are written.
    OpenCheckListPage probe(&printer, 1, Day(2027, 3, 1), Day(2027, 3, 31));
    // One line goes to the page header and each entry takes two, heading and subject. With an area
    // 1050 high and lines of 20, (1050 - 20) / 40 gives 25 a page, so count is 62 and page 3
    // starts at 50 with 12 schedules, leaving room for the period.
    const int perPage = (probe.pageArea.Height() - probe.LineHeight()) / (2 * probe.LineHeight());
    const int count = 2 * perPage + perPage / 2;
    // The remainder keeps the days within 1 to 28, and the short subjects stay on one line, which
    // the two lines per entry rely on.
    for (int i = 0; i < count; ++i) Schedule({2027, 3, uint16_t(1 + i % 28)}, ("予定" + std::to_string(100 + i)).c_str());
    OpenCheckListPage page(&printer, 1, Day(2027, 3, 1), Day(2027, 3, 31));
    ASSERT_EQ(page.schedules.GetSize(), count);
    EXPECT_EQ(page.pageCount, 3);
    // No period is printed before page 3, so every page still begins at period 0.
    EXPECT_EQ(page.periodStarts, (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(page.scheduleStarts.size(), 3u);
    EXPECT_EQ(page.scheduleStarts[1], perPage);
    EXPECT_EQ(page.scheduleStarts[2], 2 * perPage);
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("three.pdf"), "schedule_print_check_list_three", 100);
    ASSERT_EQ(sheets.size(), 3u);
    const CRect area = page.pageArea;
    const int h = page.LineHeight();
    // Page 3: the half page of schedules, the period's heading and subject below them.
    const int periodTop = area.top + h + 2 * h * (count - 2 * perPage);
    EXPECT_LT(DarkestIn(sheets[2], printer, CRect(area.left, periodTop + 2, area.right, periodTop + 2 * h - 2)), 128);
    EXPECT_GT(DarkestIn(sheets[2], printer, CRect(area.left, periodTop + 2 * h + 2, area.right, area.bottom)), 240);
    for (const GreyImage& sheet : sheets)
      EXPECT_GT(DarkestIn(sheet, printer, CRect(area.left, area.bottom + 3, area.right, area.bottom + 60)), 240);
  }
}

TEST_F(CheckListPageTest, HundredsOfSchedulesPageOnEachPageAfterTheLastOfThePageBefore) {
  for (int i = 0; i < 400; ++i) Schedule({2027, 5, uint16_t(1 + i % 31)}, ("予定" + std::to_string(1000 + i)).c_str());
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  OpenCheckListPage page(&printer, 1, Day(2027, 5, 1), Day(2027, 5, 31));
  ASSERT_EQ(page.schedules.GetSize(), 400);
  const int perPage = (page.pageArea.Height() - page.LineHeight()) / (2 * page.LineHeight());
  ASSERT_EQ(int(page.scheduleStarts.size()), page.pageCount);
  // Division rounded up: at 27 a page, 426 / 27 gives 15 pages, the last one partly filled.
  EXPECT_EQ(page.pageCount, (400 + perPage - 1) / perPage);
  // Exact multiples show that no schedule is skipped or repeated between pages.
  for (size_t p = 0; p < page.scheduleStarts.size(); ++p) EXPECT_EQ(page.scheduleStarts[p], int(p) * perPage);
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("many.pdf"), "schedule_print_check_list_many", 100);
  ASSERT_EQ(int(sheets.size()), page.pageCount);
  const CRect area = page.pageArea;
  // Bottom of the last line on a full page: the header line plus two lines for each of perPage
  // entries.
  const int lastLine = area.top + page.LineHeight() * (1 + 2 * perPage);
  EXPECT_LT(DarkestIn(sheets[0], printer, CRect(area.left, lastLine - page.LineHeight() + 2, area.right, lastLine - 2)), 128);
  for (const GreyImage& sheet : sheets)
    EXPECT_GT(DarkestIn(sheet, printer, CRect(area.left, area.bottom + 3, area.right, area.bottom + 60)), 240);
}

TEST_F(CheckListPageTest, AnEntryTallerThanAPageHasAPageOfItsOwnFilledToTheEndOnARefillForm) {
  Schedule({2027, 5, 1}, "前の予定");
  // The 18 in the loop is one sentence of nine two-byte characters, so the text grows in whole
  // sentences and ends at 55 of them, 990 bytes.
  std::string tall;
  while (tall.size() + 18 < 1000) tall += "長い説明の文です。";
  Schedule({2027, 5, 2}, tall.c_str());
  Schedule({2027, 5, 3}, "後の予定");
  UsePaper("ｼｽﾃﾑ手帳", 95, 171, false);
  // Large type on the small form makes the long subject taller than a page. Both are set before
  // the page is built, because its paging depends on them.
  prefs_->schedulePrint.fonts[1].points = 24;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  OpenCheckListPage page(&printer, 1, Day(2027, 5, 1), Day(2027, 5, 31));
  ASSERT_EQ(page.schedules.GetSize(), 3);
  // The tall entry does not start in the space left under the first, gets no continuation page,
  // and the third entry begins on a fresh one.
  EXPECT_EQ(page.scheduleStarts, (std::vector<int>{0, 1, 2}));
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("tall.pdf"), "schedule_print_check_list_refill", 100);
  ASSERT_EQ(sheets.size(), 3u);
  const CRect area = page.pageArea;
  const int h = page.LineHeight();
  // The tall subject shows as far as the page goes, and nothing goes beyond the area.
  EXPECT_LT(DarkestIn(sheets[1], printer, CRect(area.left, area.bottom - 2 * h, area.right, area.bottom)), 128);
  // The cut-off text must stay inside the area, so the strips just below and to the right of it
  // are blank on every sheet.
  for (const GreyImage& sheet : sheets) {
    EXPECT_GT(DarkestIn(sheet, printer, CRect(area.left, area.bottom + 3, area.right, area.bottom + 60)), 240);
    EXPECT_GT(DarkestIn(sheet, printer, CRect(area.right + 3, area.top, area.right + 60, area.bottom)), 240);
  }
}

}  // namespace
