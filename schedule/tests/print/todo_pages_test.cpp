// The to-do list and to-do table pages for a data file of known to-dos: which to-dos each filter,
// kind and category choice prints and in which order, how the list and the table page, and the
// pages printed to PDF on A4 and on a refill form with each to-do on its line in its colour.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/todo_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_prefs.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/record_dates.h"
#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr DWORD kMeeting = 41;  // blue
constexpr DWORD kErrand = 42;   // green
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kFinishedColour = RGB(160, 160, 160);
constexpr COLORREF kOverdueColour = RGB(255, 0, 0);
constexpr DWORD kYellowCategory = 43;
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr int kYellowGrey = 226;
// The greys these colours render in.
constexpr int kBlueGrey = 29;
constexpr int kGreenGrey = 94;
constexpr int kFinishedGrey = 160;
constexpr int kOverdueGrey = 76;

constexpr int kByCategory = 0;
constexpr int kByPriority = 1;
constexpr int kByDueDate = 2;

RecordDate Today(int days = 0) {
  return RecordDateOfDayNumber(DayNumberOf(ToRecordDate(LocalDateOf(ClockSeconds()))) + days);
}

std::vector<std::string> Subjects(const CPtrArray& records) {
  std::vector<std::string> subjects;
  for (int i = 0; i < records.GetSize(); ++i) subjects.push_back(static_cast<const ToDoRecord*>(records.GetAt(i))->subject);
  return subjects;
}

// The pages with the height of their to-do lines.
template <typename Page>
class Measured : public Page {
 public:
  using Page::Page;
  int LineHeight() {
    CFont font;
    CFont* before = this->SelectItemFont(&font, 0, 0, nullptr);
    TEXTMETRICA metrics{};
    this->dc->GetTextMetrics(&metrics);
    this->dc->SelectObject(before);
    return metrics.tmHeight;
  }
};
using ListPage = Measured<CToDoListPrintPage>;

// The table, noting where its day row lies on the page drawn last.
class TablePage : public Measured<CToDoTablePrintPage> {
 public:
  using Measured<CToDoTablePrintPage>::Measured;
  void DrawPage(int page) override {
    CToDoTablePrintPage::DrawPage(page);
    dayRow = CRect(drawArea.left, drawArea.top, drawArea.right, drawArea.top + cellSize.cy);
  }
  // The inside of cell `column` of the day row (row -1) or of to-do row `row`.
  CRect Cell(int column, int row) const {
    const int top = row < 0 ? dayRow.top : dayRow.bottom + row * lineHeight;
    const int bottom = row < 0 ? dayRow.bottom : top + lineHeight;
    const int left = dayRow.left + column * cellSize.cx;
    return CRect(left + 3, top + 3, left + cellSize.cx - 3, bottom - 3);
  }
  CRect dayRow;
  int lineHeight = 0;
};

class ToDoPagesTest : public NewDataFileTest {
 protected:
  // Mid-month on a weekday, so that the days around today stay in one month and one year.
  FixedClock today_{"2026-06-10 12:00"};
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    prefs_->todoDivisionFlags = 0x0011;
    GlobalFree(prefs_->todoCategories);
    prefs_->todoCategories = Block(std::vector<CategoryEntry>{Category(kMeeting, "会議", kBlue), Category(kErrand, "外出", kGreen),
                                                                   Category(kYellowCategory, "買物", kYellow)});
    prefs_->todoCategoryCount = 3;
    prefs_->todoSetting = -1;
    prefs_->calendarColours[4].colour = kFinishedColour;
    prefs_->calendarColours[5].colour = kOverdueColour;
    for (uint16_t& on : prefs_->listSwitches) on = 1;
    Paper("A4", 210, 297);
    prefs_->todoPrint.value = 0;
    Filter(4, 0);
  }

  void Paper(const char* name, short width, short height) {
    std::strcpy(prefs_->todoPrint.paper.name, name);
    prefs_->todoPrint.paper.width = width;
    prefs_->todoPrint.paper.height = height;
    for (int i = 0; i < 4; ++i) prefs_->todoPrint.paper.margins[i] = 10;
  }
  void Filter(int state, int kind) {
    prefs_->todoListSettings[1] = uint16_t(state);
    prefs_->todoListSettings[2] = uint16_t(kind);
  }

  static StoredEntry ToDo(const char* subject, int priority, DWORD category, RecordDate from, RecordDate to,
                          bool finished = false) {
    StoredEntry todo = WriteNewEntry(kTodoType, from, subject);
    auto* record = todo.As<ToDoRecord>();
    record->priority = int16_t(priority);
    record->group = category;
    record->dueTo = to;
    if (finished) {
      record->finished = 1;
      record->state = kToDoFinished;
      record->stateDate = to;
    }
    EXPECT_EQ(RewriteDBRecord(kTodoType, todo.data(), todo.size()), kRecordDone);
    return todo;
  }
  static StoredEntry Master(const char* subject, int priority, DWORD category, int kind, RecordDate rangeStart,
                            RecordDate rangeEnd) {
    StoredEntry entry(kRepeatType, subject);
    auto* master = entry.As<RepeatRecord>();
    master->entryKind = kRepeatOfToDos;
    master->division = 1;
    master->priority = int16_t(priority);
    master->group = category;
    master->repeatKind = uint16_t(kind);
    master->firstDate = master->secondDate = rangeEnd;
    master->rangeStart = rangeStart;
    master->rangeEnd = rangeEnd;
    master->startTime = master->endTime = kNoRecordTime;
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kRepeatType, &key, 1, nullptr, nullptr));
    entry.SetKey(key);
    EXPECT_EQ(WriteDBRecord(kRepeatType, entry.data(), entry.size()), kRecordDone);
    return entry;
  }
  static void Occurrence(const StoredEntry& master, RecordDate from, RecordDate to) {
    StoredEntry occurrence = ToDo(master.As<RepeatRecord>()->subject, master.As<RepeatRecord>()->priority,
                                  master.As<RepeatRecord>()->group, from, to);
    occurrence.SetRepeatKey(master.key());
    EXPECT_EQ(RewriteDBRecord(kTodoType, occurrence.data(), occurrence.size()), kRecordDone);
  }

  // The fixed data: four single to-dos (open, open, overdue, finished), a weekly repeating
  // to-do with two open occurrences that both cover today, and a daily one running today.
  void WriteFixedToDos() {
    ToDo("緊急の電話", 0, kMeeting, Today(), Today(3));
    ToDo("見積書", 1, kErrand, Today(), Today(5));
    ToDo("請求書", 2, kMeeting, Today(-5), Today(-1));
    ToDo("議事録", 3, kErrand, Today(-3), Today(-2), true);
    StoredEntry weekly = Master("週報", 1, kErrand, 2, Today(-14), Today(30));
    Occurrence(weekly, Today(-1), Today(1));
    Occurrence(weekly, Today(), Today(1));
    Master("日課", 2, kMeeting, kRepeatDailyToDo, Today(-1), Today(1));
  }

  DataPrefs* prefs_ = nullptr;
};

TEST_F(ToDoPagesTest, TheListPrintsWhatTheScreensFiltersSelect) {
  WriteFixedToDos();
  struct Case {
    int state, kind, category;
    std::vector<std::string> subjects;
  };
  const Case cases[] = {
      // All: every single to-do, the repeating to-do once, the daily one converted.
      {4, 0, -1, {"緊急の電話", "週報", "見積書", "請求書", "日課", "議事録"}},
      // Current: today's, the finished one still shown, one line for the two occurrences
      // covering today, the daily to-do running now.
      {0, 0, -1, {"緊急の電話", "週報", "見積書", "日課", "議事録"}},
      {1, 0, -1, {"緊急の電話", "週報", "見積書", "請求書"}},
      // Finished: no open occurrence of a repeating to-do.
      {2, 0, -1, {"議事録"}},
      {3, 0, -1, {"請求書"}},
      {4, 1, -1, {"緊急の電話", "見積書", "請求書", "議事録"}},
      {4, 2, -1, {"週報", "日課"}},
      // The category filter leaves out single to-dos alone.
      {4, 0, int(kMeeting), {"緊急の電話", "週報", "請求書", "日課"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.kind << " " << c.category);
    Filter(c.state, c.kind);
    prefs_->todoSetting = c.category;
    CToDoListPrintPage page(nullptr, 1, kByPriority, 0);
    EXPECT_EQ(Subjects(page.records), c.subjects);
    EXPECT_TRUE(page.pendingInstances.empty());
  }
}

TEST_F(ToDoPagesTest, NoToDoGivesNoSheet) {
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  CToDoListPrintPage list(&printer, 1, kByCategory, 1);
  EXPECT_EQ(list.GetSheetCount(), 0);
  CToDoTablePrintPage table(&printer, 1, kByCategory, 1, ClockSeconds());
  EXPECT_EQ(table.GetSheetCount(), 0);
}

TEST_F(ToDoPagesTest, GroupsBreakPagesExceptInTheDueDateOrder) {
  WriteFixedToDos();
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  struct Case {
    int order, pageBreak;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {kByPriority, 1, {0, 1, 3, 5}},  // urgent, A, B, C
      {kByPriority, 0, {0}},
      {kByDueDate, 1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.order << " " << c.pageBreak);
    CToDoListPrintPage page(&printer, 1, c.order, c.pageBreak);
    EXPECT_EQ(page.pageStarts, c.starts);
    EXPECT_EQ(page.pageCount, int(c.starts.size()));
  }
  // By category each group begins a page under its heading.
  CToDoListPrintPage byCategory(&printer, 1, kByCategory, 1);
  ASSERT_EQ(byCategory.pageCount, 2);
  for (int i = 0; i < byCategory.records.GetSize(); ++i) {
    const DWORD category = static_cast<const ToDoRecord*>(byCategory.records.GetAt(i))->group;
    EXPECT_EQ(i >= byCategory.pageStarts[1], category == kErrand) << i;
  }
}

TEST_F(ToDoPagesTest, ALongListPrintsEveryLineOnceAndNothingBelowTheArea) {
  for (int i = 0; i < 300; ++i) ToDo(("書類" + std::to_string(1000 + i)).c_str(), i % 4, kMeeting, Today(i), Today(i));
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 100));
  ListPage page(&printer, 1, kByDueDate, 1);
  ASSERT_EQ(page.records.GetSize(), 300);
  const int perPage = page.pageArea.Height() / page.LineHeight();
  ASSERT_GT(perPage, 20);
  ASSERT_EQ(page.pageCount, (300 + perPage - 1) / perPage);
  for (int p = 0; p < page.pageCount; ++p) EXPECT_EQ(page.pageStarts[size_t(p)], p * perPage);
  std::vector<std::string> subjects = Subjects(page.records);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(subjects[size_t(i)], "書類" + std::to_string(1000 + i));

  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("long.pdf"), "todo_print_list_long", 100);
  ASSERT_EQ(int(sheets.size()), page.pageCount);
  const int h = page.LineHeight();
  const CRect area = page.pageArea;
  const CRect below(area.left, area.bottom + 3, area.right, area.bottom + 5 * h);
  for (const GreyImage& sheet : sheets) EXPECT_GT(DarkestIn(sheet, printer, below), 240);
  // The last line of a full page is there, and the last sheet holds only what is left.
  const CRect lastLine(area.left, area.top + (perPage - 1) * h, area.right, area.top + perPage * h);
  EXPECT_LT(DarkestIn(sheets[0], printer, lastLine), 128);
  const int left = 300 - (page.pageCount - 1) * perPage;
  EXPECT_LT(DarkestIn(sheets.back(), printer, CRect(area.left, area.top + (left - 1) * h, area.right, area.top + left * h)), 128);
  EXPECT_GT(DarkestIn(sheets.back(), printer, CRect(area.left, area.top + left * h + 3, area.right, area.top + (left + 1) * h)), 240);
}

TEST_F(ToDoPagesTest, TheListPutsEachToDoOnItsLineInItsStateColourOnA4AndOnARefillForm) {
  WriteFixedToDos();
  struct Form {
    const char* paper;
    short width, height;
    const char* name;
  };
  const Form forms[] = {{"A4", 210, 297, "todo_print_list_a4"}, {"ｼｽﾃﾑ手帳", 95, 171, "todo_print_list_refill"}};
  // By priority: no headings, one line a to-do.
  const std::vector<std::pair<std::string, int>> lines = {{"緊急の電話", kBlueGrey}, {"週報", kGreenGrey},
                                                          {"見積書", kGreenGrey},   {"請求書", kOverdueGrey},
                                                          {"日課", kBlueGrey},      {"議事録", kFinishedGrey}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.paper);
    Paper(form.paper, form.width, form.height);
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 150));
    ListPage page(&printer, 1, kByPriority, 0);
    ASSERT_EQ(page.records.GetSize(), int(lines.size()));
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path(std::string(form.name) + ".pdf"), form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    const int h = page.LineHeight();
    const CRect area = page.pageArea;
    TEXTMETRICA metrics{};
    CFont font;
    CFont* before = page.SelectItemFont(&font, 0, 0, nullptr);
    printer.GetTextMetrics(&metrics);
    printer.SelectObject(before);
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].first);
      EXPECT_EQ(Subjects(page.records)[i], lines[i].first);
      const int top = area.top + int(i) * h;
      // The priority box in the to-do's colour, then its text.
      const CRect box(area.left + 1, top + 1, area.left + metrics.tmMaxCharWidth - 2, top + h - 1);
      EXPECT_NEAR(CommonGreyIn(sheets[0], printer, box), lines[i].second, 12);
      EXPECT_LT(DarkestIn(sheets[0], printer, CRect(area.left + metrics.tmMaxCharWidth, top, area.right, top + h)), 200);
      // The subject in the last third, also where the form is too narrow for the columns.
      EXPECT_LT(DarkestIn(sheets[0], printer, CRect(area.right - area.Width() / 3, top + 2, area.right, top + h - 2)), 200);
    }
    // Nothing beyond the area's right edge.
    EXPECT_GT(DarkestIn(sheets[0], printer, CRect(area.right + 2, area.top, area.right + 200, area.bottom)), 240);
    // Nothing after the last line.
    const int end = area.top + int(lines.size()) * h;
    EXPECT_GT(DarkestIn(sheets[0], printer, CRect(area.left, end + 3, area.right, area.bottom)), 240);
  }
}

TEST_F(ToDoPagesTest, WithoutThePriorityMarkALineHasNoBox) {
  ToDo("緊急の電話", 0, kMeeting, Today(), Today(3));
  prefs_->listSwitches[4] = 0;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_PORTRAIT, 150));
  ListPage page(&printer, 1, kByPriority, 0);
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("no_mark.pdf"), "todo_print_list_no_mark", 150);
  ASSERT_EQ(sheets.size(), 1u);
  const CRect area = page.pageArea;
  const CRect box(area.left + 1, area.top + 1, area.left + page.LineHeight(), area.top + page.LineHeight() - 1);
  EXPECT_LT(InkShareIn(sheets[0], printer, box, 128), 0.3);
  CString heading, line, category, person, priority;
  page.FormatToDoLine(heading, line, category, person, priority, static_cast<const ToDoRecord*>(page.records.GetAt(0)));
  EXPECT_EQ(std::string(line).rfind("2", 0), 0u);  // the dates come first
}

TEST_F(ToDoPagesTest, TheTableDrawsEachToDoAsABarOverItsDaysInTheMonthOnA4AndOnARefillForm) {
  ToDoPagesTest::ToDo("前月から翌月", 1, kMeeting, {2027, 7, 20}, {2027, 9, 10});
  ToDoPagesTest::ToDo("中旬の用事", 2, kErrand, {2027, 8, 10}, {2027, 8, 12});
  ToDoPagesTest::ToDo("九月の用事", 2, kErrand, {2027, 9, 5}, {2027, 9, 6});
  ToDoPagesTest::ToDo("済んだ用事", 3, kErrand, {2027, 8, 2}, {2027, 8, 4}, true);
  ToDoPagesTest::ToDo("黄色の用事", 3, kYellowCategory, {2027, 8, 20}, {2027, 8, 27});
  prefs_->todoPrintOptions[2] = 0x0100;  // banners filled
  struct Form {
    const char* paper;
    short width, height;
    uint16_t sideways;
    const char* name;
  };
  const Form forms[] = {{"A4", 297, 210, 1, "todo_print_table_a4"},
                        {"ｼｽﾃﾑ手帳", 95, 171, 0, "todo_print_table_refill"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.paper);
    Paper(form.paper, form.width, form.height);
    prefs_->todoPrint.value = form.sideways;
    CDC printer;
    ASSERT_TRUE(MakePdfPrinter(&printer, form.sideways ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT, 150));
    TablePage page(&printer, 1, kByPriority, 0, CTime(2027, 8, 15, 0, 0, 0).GetTime());
    page.lineHeight = page.LineHeight();
    // The September to-do is left out; the rest by priority.
    EXPECT_EQ(Subjects(page.records), (std::vector<std::string>{"前月から翌月", "中旬の用事", "黄色の用事", "済んだ用事"}));
    std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path(std::string(form.name) + ".pdf"), form.name, 150);
    ASSERT_EQ(sheets.size(), 1u);
    const GreyImage& sheet = sheets[0];
    // 1 August 2027 is a Sunday: weeks begin on Monday, so the days run from column 6 to 36.
    EXPECT_GT(DarkestIn(sheet, printer, page.Cell(5, -1)), 200);
    EXPECT_LT(DarkestIn(sheet, printer, page.Cell(6, -1)), 160);
    EXPECT_LT(DarkestIn(sheet, printer, page.Cell(36, -1)), 160);
    struct Bar {
      int row, first, last, grey;
    };
    // The finished one ends on the day it was finished.
    const Bar bars[] = {{0, 6, 36, kBlueGrey}, {1, 15, 17, kGreenGrey}, {2, 25, 32, kYellowGrey}, {3, 7, 9, kFinishedGrey}};
    for (const Bar& bar : bars) {
      SCOPED_TRACE(bar.row);
      // The subjects cover most of the narrow cells of a refill form: there the bar's end is
      // looked at alone.
      const bool narrow = page.cellSize.cx < 30;
      for (int column : {bar.first, (bar.first + bar.last) / 2, bar.last}) {
        if (narrow && column != bar.last) continue;
        EXPECT_GT(ShareOfGreyIn(sheet, printer, page.Cell(column, bar.row), bar.grey, 12), 0.2) << column;
      }
      if (bar.first > 0) EXPECT_EQ(CommonGreyIn(sheet, printer, page.Cell(bar.first - 1, bar.row)), 255);
      if (bar.last < 36) EXPECT_EQ(CommonGreyIn(sheet, printer, page.Cell(bar.last + 1, bar.row)), 255);
    }
    // A yellow bar has its subject in black.
    EXPECT_LT(DarkestIn(sheet, printer, page.Cell(25, 2)), 60);
    // Nothing after the last row.
    EXPECT_EQ(CommonGreyIn(sheet, printer, page.Cell(20, 4)), 255);
  }
}

TEST_F(ToDoPagesTest, AnOpenToDoPastItsDateRunsToToday) {
  const RecordDate today = Today();
  ToDoPagesTest::ToDo("遅れた用事", 1, kMeeting, {today.year, today.month, 1}, {today.year, today.month, 1});
  prefs_->todoPrintOptions[2] = 0x0100;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  prefs_->todoPrint.value = 1;
  Paper("A4", 297, 210);
  TablePage page(&printer, 1, kByPriority, 0, ClockSeconds());
  page.lineHeight = page.LineHeight();
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("overdue.pdf"), "todo_print_table_overdue", 100);
  ASSERT_EQ(sheets.size(), 1u);
  const int lead = (CTime(today.year, today.month, 1, 0, 0, 0).GetDayOfWeek() + 5) % 7;
  EXPECT_NEAR(CommonGreyIn(sheets[0], printer, page.Cell(lead + today.day - 1, 0)), kOverdueGrey, 12);
  if (today.day < 28) EXPECT_EQ(CommonGreyIn(sheets[0], printer, page.Cell(lead + today.day, 0)), 255);
}

TEST_F(ToDoPagesTest, UnderAllADailyToDoIsOneBarClippedToTheMonth) {
  StoredEntry daily = Master("日課", 1, kMeeting, kRepeatDailyToDo, {2027, 7, 25}, {2027, 8, 5});
  Occurrence(daily, {2027, 8, 2}, {2027, 8, 2});
  ToDoPagesTest::ToDo("単発", 2, kErrand, {2027, 8, 3}, {2027, 8, 3});
  prefs_->todoPrintOptions[2] = 0x0100;
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  prefs_->todoPrint.value = 1;
  Paper("A4", 297, 210);
  TablePage page(&printer, 1, kByPriority, 0, CTime(2027, 8, 1, 0, 0, 0).GetTime());
  page.lineHeight = page.LineHeight();
  EXPECT_EQ(Subjects(page.records), (std::vector<std::string>{"日課", "単発"}));
  std::vector<GreyImage> sheets = PrintSheets(page, printer, scratch_.Path("daily.pdf"), "todo_print_table_daily", 100);
  ASSERT_EQ(sheets.size(), 1u);
  for (int column : {6, 10}) EXPECT_NEAR(CommonGreyIn(sheets[0], printer, page.Cell(column, 0)), kBlueGrey, 12) << column;
  EXPECT_EQ(CommonGreyIn(sheets[0], printer, page.Cell(11, 0)), 255);
  // Under the current filter the daily to-do of another time is not there.
  Filter(0, 0);
  TablePage current(&printer, 1, kByPriority, 0, CTime(2027, 8, 1, 0, 0, 0).GetTime());
  EXPECT_TRUE(Subjects(current.records).empty());
}

TEST_F(ToDoPagesTest, TheTablePagesItsRowsAndItsGroups) {
  for (int i = 0; i < 90; ++i) ToDoPagesTest::ToDo(("用事" + std::to_string(100 + i)).c_str(), i / 30, kMeeting, {2027, 8, 1 + i % 31}, {2027, 8, 1 + i % 31});
  CDC printer;
  ASSERT_TRUE(MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 100));
  prefs_->todoPrint.value = 1;
  Paper("A4", 297, 210);
  const time_t august = CTime(2027, 8, 1, 0, 0, 0).GetTime();
  TablePage byDate(&printer, 1, kByDueDate, 1, august);
  const int perPage = byDate.linesPerPage;
  ASSERT_GT(perPage, 5);
  ASSERT_LT(perPage, 90);
  EXPECT_EQ(byDate.pageCount, (90 + perPage - 1) / perPage);  // the page break does not split the due-date order
  CTime month;
  int first = -1;
  for (int p = 1; p <= byDate.pageCount; ++p) {
    byDate.Paginate(month, first, p);
    EXPECT_EQ(first, (p - 1) * perPage) << p;
  }
  byDate.Paginate(month, first, byDate.pageCount + 1);
  EXPECT_EQ(first, 90);
  // By priority with the page break, each priority of 30 begins a page.
  TablePage byPriority(&printer, 1, kByPriority, 1, august);
  const int pagesPerGroup = (30 + perPage - 1) / perPage;
  EXPECT_EQ(byPriority.pageCount, 3 * pagesPerGroup);
  byPriority.Paginate(month, first, pagesPerGroup + 1);
  EXPECT_EQ(first, 30);
  // Every row of a full page lies inside the area.
  byDate.lineHeight = byDate.LineHeight();
  std::vector<GreyImage> sheets = PrintSheets(byDate, printer, scratch_.Path("rows.pdf"), "todo_print_table_rows", 100);
  ASSERT_EQ(int(sheets.size()), byDate.pageCount);
  const CRect area = byDate.pageArea;
  EXPECT_GT(DarkestIn(sheets[0], printer, CRect(area.left, area.bottom + 3, area.right, area.bottom + 40)), 240);
  EXPECT_LE(byDate.dayRow.bottom + perPage * byDate.lineHeight, area.bottom);
}

}  // namespace
