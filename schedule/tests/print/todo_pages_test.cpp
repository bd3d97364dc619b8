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
#include "schedule/module/sched_app.h"
#include "schedule/print/todo_pages.h"
#include "schedule/records/entry_records.h"
#include "schedule/records/repeat_rule.h"
#include "schedule/tests/print/pdf_printer.h"
#include "schedule/tests/print/print_prefs.h"
#include "schedule/tests/record_test_support.h"
#include "testsupport/new_data_file.h"
#include "util/record_dates.h"

namespace {

constexpr DWORD kMeeting = 41;  // blue
constexpr DWORD kErrand = 42;   // green
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kFinishedColour = RGB(160, 160, 160);
constexpr COLORREF kOverdueColour = RGB(255, 0, 0);
// The greys these colours render in.
constexpr int kBlueGrey = 29;
constexpr int kGreenGrey = 94;
constexpr int kFinishedGrey = 160;
constexpr int kOverdueGrey = 76;

constexpr int kByCategory = 0;
constexpr int kByPriority = 1;
constexpr int kByDueDate = 2;

RecordDate Today(int days = 0) {
  return RecordDateOfDayNumber(DayNumberOf(ToRecordDate(LocalDateOf(time(nullptr)))) + days);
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
using TablePage = Measured<CToDoTablePrintPage>;

class ToDoPagesTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    prefs_->todoDivisionFlags = 0x0011;
    GlobalFree(prefs_->todoCategories);
    prefs_->todoCategories = Block(std::vector<CategoryEntry>{Category(kMeeting, "会議", kBlue), Category(kErrand, "外出", kGreen)});
    prefs_->todoCategoryCount = 2;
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
  CToDoTablePrintPage table(&printer, 1, kByCategory, 1, time(nullptr));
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

}  // namespace
