// What the page base reads from the data-file preferences: the divisions a printout covers, the
// colours of categories, groups and to-dos, and the to-do lines with their group headings and
// tab columns on the date pages and the to-do pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "schedule/print/print_page.h"
#include "schedule/records/record_util.h"
#include "schedule/tests/print/print_prefs.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"

namespace {

// The keys of the two categories that SetUp puts in the table; the colour test looks up 99 as a
// key that matches neither.
constexpr DWORD kMeeting = 41;
constexpr DWORD kErrand = 42;

// `coloured` decides whether `colour` counts: group 6 has 0 there, and its items keep their
// category's colour.
DivisionInf Group(DWORD key, uint16_t state, uint8_t onServer, uint16_t coloured, COLORREF colour) {
  DivisionInf group{};
  group.key = key;
  group.state = state;
  group.onServer = onServer;
  group.value70 = coloured;
  group.value72 = int32_t(colour);
  return group;
}

// An open to-do due from 1 to 5 March 2030. The second word of its key, 7, must not be zero, or
// GetToDoColor gives it no state colour. The record starts zeroed, so the shortened strncpy leaves
// `person` terminated.
ToDoRecord ToDo(DWORD category, int16_t priority, const char* person) {
  ToDoRecord todo{};
  todo.key = RecKey{{3, 7}};
  todo.group = category;
  todo.priority = priority;
  std::strncpy(todo.person, person, sizeof todo.person - 1);
  todo.dueFrom = RecordDate{2030, 3, 1};
  todo.dueTo = RecordDate{2030, 3, 5};
  todo.startTime = todo.endTime = RecordTime{0xFFFF, 0xFFFF};
  return todo;
}

// Gives each test a new data file whose preferences hold two known categories and three known
// groups. Pages read these preferences through `prefs_`, some in the constructor and some at each
// call, so a test may have to set a value before it makes its page.
class PrintTextsTest : public NewDataFileTest {
 protected:
  // Before the to-dos' due dates of 2030, so that only the ones moved to 2020 are overdue.
  FixedClock today_{"2026-12-27 12:00"};
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    // The old block has to go before its handle is overwritten, as nothing else here keeps that
    // handle.
    GlobalFree(prefs_->todoCategories);
    categories_ = {Category(kMeeting, "会議", RGB(200, 0, 0)), Category(kErrand, "外出", RGB(0, 0, 200))};
    prefs_->todoCategories = Block(categories_);
    prefs_->todoCategoryCount = uint16_t(categories_.size());
    GlobalFree(prefs_->divisions);
    // Only group 5 can appear in a printout's divisions: 6 is ruled out by its state of 1 and 7 by
    // its `onServer` of 0.
    prefs_->divisions = Block(std::vector<DivisionInf>{Group(5, 0, 1, 1, RGB(0, 150, 0)), Group(6, 1, 1, 0, 0),
                                                      Group(7, 0, 0, 0, 0)});
    prefs_->divisionCount = 3;
    // With every switch on a to-do line has all its parts; the tests turn off single ones.
    for (uint16_t& on : prefs_->listSwitches) on = 1;
  }

  std::string Text(const CString& text) { return std::string(text); }

  DataPrefs* prefs_ = nullptr;
  std::vector<CategoryEntry> categories_;
};

// The flags select divisions by hex digit: 0x0001 gives division 1, 0x0010 division 2 and 0x0100
// the groups, and a 0 ends the list. So 0x0111 gives 1, 2, 5, 0.
TEST_F(PrintTextsTest, ThePrintoutCoversTheDivisionsItsScreenShows) {
  struct Case {
    uint16_t flags;
    int isSchedulePrint;
    std::vector<int> divisions;
  };
  const Case cases[] = {
      {0x0111, 1, {1, 2, 5, 0}},  // groups: shown and taken part in only
      {0x0001, 1, {1, 0}},
      {0x0100, 1, {5, 0}},
      {0x0000, 1, {0}},
      {0x0010, 0, {2, 0}},  // to-do pages follow the to-do screen's switches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // The other screen's flags are set to everything, so a page that read the wrong ones would
    // give 1, 2, 5, 0 instead of its shorter list.
    prefs_->scheduleDivisionFlags = c.isSchedulePrint ? c.flags : 0x0111;
    prefs_->todoDivisionFlags = c.isSchedulePrint ? 0x0111 : c.flags;
    // The constructor itself fills `divisions`, so the flags must be in place before it runs.
    CPrintPage page(nullptr, 1, 0, 0, 0, 0, c.isSchedulePrint);
    EXPECT_EQ(page.divisions, c.divisions);
  }
  // A group count larger than the table is read no further than the table goes.
  prefs_->divisionCount = 500;
  prefs_->scheduleDivisionFlags = 0x0100;
  EXPECT_EQ(CPrintPage(nullptr, 1, 0, 0, 0, 0, 1).divisions, (std::vector<int>{5, 0}));
}

TEST_F(PrintTextsTest, ColoursComeFromCategoryGroupGreyAndToDoState) {
  CPrintPage page(nullptr, 1, 0, 0, 0, 0, 1);
  HGLOBAL table = prefs_->todoCategories;
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 1, FALSE), RGB(0, 0, 200));
  EXPECT_EQ(page.GetItemColor(table, 2, 99, 1, FALSE), 0u);
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 5, FALSE), RGB(0, 150, 0));  // a coloured group wins
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 6, FALSE), RGB(0, 0, 200));  // a group without colour
  EXPECT_EQ(page.GetItemColor(table, 1, kErrand, 1, FALSE), 0u);  // beyond the count given
  EXPECT_EQ(page.GetItemColor(table, 90, kErrand, 1, FALSE), RGB(0, 0, 200));  // count beyond the block
  // The setting greys nothing by itself: with it on, an item is grey when the last argument is
  // TRUE and keeps its category's colour when it is FALSE.
  prefs_->longs234[0] = 1;
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 1, TRUE), 0xC0C0C0u);
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 1, FALSE), RGB(0, 0, 200));

  prefs_->calendarColours[4].colour = RGB(1, 2, 3);  // finished
  prefs_->calendarColours[5].colour = RGB(4, 5, 6);  // overdue
  ToDoRecord todo = ToDo(kMeeting, 1, "");
  EXPECT_EQ(page.GetToDoColor(table, 2, kMeeting, 1, &todo), RGB(200, 0, 0));  // due in 2030
  todo.dueTo = RecordDate{2020, 1, 1};
  EXPECT_EQ(page.GetToDoColor(table, 2, kMeeting, 1, &todo), RGB(4, 5, 6));
  // The due date is still in 2020, so this also shows that finished wins over overdue.
  todo.finished = 1;
  EXPECT_EQ(page.GetToDoColor(table, 2, kMeeting, 1, &todo), RGB(1, 2, 3));
  todo.key.word[1] = 0;  // not a stored to-do: no state colour
  EXPECT_EQ(page.GetToDoColor(table, 2, kMeeting, 1, &todo), RGB(200, 0, 0));
  // Monochrome wins over everything: this call has a coloured group and asks for grey, yet gives
  // black.
  page.monochrome = 1;
  EXPECT_EQ(page.GetItemColor(table, 2, kErrand, 5, TRUE), 0u);
  // Makes the to-do a stored one again, so that its finished colour would apply if the page were
  // not monochrome.
  todo.key.word[1] = 7;
  EXPECT_EQ(page.GetToDoColor(table, 2, kMeeting, 1, &todo), 0u);
}

TEST_F(PrintTextsTest, ToDoLinesOfTheDatePagesFollowTheOrderAndStartGroups) {
  const ToDoRecord todo = ToDo(kMeeting, 1, "山田");
  // The 16 bytes beyond the struct leave room for the subject that strcpy writes below.
  std::vector<char> bytes(sizeof(ToDoRecord) + 16);
  std::memcpy(bytes.data(), &todo, sizeof todo);
  auto* record = reinterpret_cast<ToDoRecord*>(bytes.data());
  std::strcpy(record->subject, "資料作成");
  CPrintPage page(nullptr, 1, 0, 0, 0, 0, 1);
  // The dates come from the formatter itself, so the cases check where they stand in the line and
  // not how they are written.
  const std::string dates = Text(CRecordUtil().FormatToDoDates(record));
  ASSERT_FALSE(dates.empty());

  struct Case {
    int order;
    std::string line;
    std::string heading;
  };
  // The part that forms the group moves from the line to the heading: the category in order 0, the
  // person in order 3. Orders 1 and 2 have no heading, so both parts stay in the line.
  const Case cases[] = {
      {0, "Ａ  " + dates + " [山田] 資料作成", "会議"},
      {3, "Ａ  " + dates + " [会議] 資料作成", "[山田]"},
      {1, "Ａ  " + dates + " [会議] [山田] 資料作成", ""},
      {2, "Ａ  " + dates + " [会議] [山田] 資料作成", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // This page takes its order from the preference at each call, so one page serves all the
    // cases.
    prefs_->bytes550[0] = uint8_t(c.order);
    // The three last strings carry the group from one call to the next. They start empty for each
    // case, which makes the first to-do begin a group.
    CString heading, line, lastCategory, lastPerson, lastPriority;
    EXPECT_TRUE(page.FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, record));
    EXPECT_EQ(Text(line), c.line);
    EXPECT_EQ(Text(heading), c.heading);
    // The next to-do of the same group starts none.
    EXPECT_FALSE(page.FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, record));
  }
  // Switched-off parts are left out.
  prefs_->bytes550[0] = 1;
  prefs_->listSwitches[5] = 0;  // dates
  prefs_->listSwitches[7] = 0;  // person
  CString heading, line, lastCategory, lastPerson, lastPriority;
  page.FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, record);
  // Three blanks: two belong to the priority mark and one stands before the category, which stays
  // although the dates are gone.
  EXPECT_EQ(Text(line), "Ａ   [会議] 資料作成");
}

// A tab stop is 4 wide and the priority mark is not measured. "abc" is 3 wide: one tab takes it to
// 4 and eleven more to 48, twelve in all, with or without the mark in front.
TEST_F(PrintTextsTest, TabsBringToDoPageLinesToTheirColumns) {
  CPrintPage page(nullptr, 1, 0, 0, 0, 0, 0);
  prefs_->homeWords[1] = 0;
  prefs_->homeWords[2] = 2;  // date column 48
  struct Case {
    bool markShown;
    const char* line;
    int flags;
    int tabs;
  };
  const Case cases[] = {
      {true, "Ａ  abc", 0x2, (48 - 3) / 4 + 1},
      {false, "abc", 0x2, (48 - 3) / 4 + 1},
      {true, "Ａ  abcd", 0x4, 3 + 1},          // 4 wide: the first tab only rounds up
      {true, "Ａ  abc\t\tde", 0x4, 1 + 1},     // the tabs took it to 8, "de" to 10
      {true, "Ａ  ", 0x4, 4},                   // nothing yet
      {true, "Ａ  12345678901234567", 0x4, 1},  // wider than the column: one tab
      {true, "Ａ  x", 0x1 | 0x8, (20 - 1) / 4 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    prefs_->listSwitches[4] = c.markShown ? 1 : 0;
    CString line = c.line;
    page.PadColumns(c.flags, line);
    const std::string text = Text(line);
    // Stops here if the text was changed; a text shorter than the original would make the next
    // substr throw.
    ASSERT_EQ(text.substr(0, std::strlen(c.line)), c.line);
    EXPECT_EQ(text.substr(std::strlen(c.line)), std::string(size_t(c.tabs), '\t'));
  }
}

// The expected line is built part by part with PadColumns, whose own counts the test before
// checks. The flags add up, since each part must clear all the columns to its left: dates, then
// category, then person.
TEST_F(PrintTextsTest, ToDoPageLinesPutEachPartInItsColumn) {
  std::vector<char> bytes(sizeof(ToDoRecord) + 16);
  ToDoRecord base = ToDo(kErrand, 0, "佐藤");
  std::memcpy(bytes.data(), &base, sizeof base);
  auto* record = reinterpret_cast<ToDoRecord*>(bytes.data());
  std::strcpy(record->subject, "銀行");
  CPrintPage page(nullptr, 1, 0, 0, 1, 0, 0);  // by priority
  // Sets the parts in tab columns; the date pages' lines join them with single blanks.
  page.isToDoPage = 1;
  prefs_->homeWords[1] = 0;
  prefs_->homeWords[2] = 0;
  CString heading, line, lastCategory, lastPerson, lastPriority;
  EXPECT_TRUE(page.FormatToDoLine(heading, line, lastCategory, lastPerson, lastPriority, record));
  std::string expected = "緊  " + Text(CRecordUtil().FormatToDoDates(record));
  CString padded = expected.c_str();
  page.PadColumns(0x2, padded);
  expected = Text(padded) + "[外出]";
  padded = expected.c_str();
  page.PadColumns(0x2 | 0x4, padded);
  expected = Text(padded) + "[佐藤]";
  padded = expected.c_str();
  page.PadColumns(0x2 | 0x4 | 0x8, padded);
  expected = Text(padded) + "銀行";
  EXPECT_EQ(Text(line), expected);
  // In the priority order the mark is what is remembered as the group, and it stays on the line,
  // so the heading is empty.
  EXPECT_EQ(Text(lastPriority), "緊  ");
  EXPECT_TRUE(heading.IsEmpty());
}

}  // namespace
