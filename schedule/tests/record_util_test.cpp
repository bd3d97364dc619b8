// The record utility's look-ups in the data-file preferences (categories, persons, divisions),
// the date-range query, the texts of to-do dates and times, the line-break conversions, and the
// to-do made from a repeating to-do's master.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/records/record_util.h"
#include "util/records/repeat_rule.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"

namespace {

// Checks the record utility against a small set of categories and divisions written straight into
// the data-file preferences. The fixture swaps in its own global memory blocks before a test and
// sets the matching counts, and the utility then reads them by id, index or name. Further tests
// build to-do and repeat records by hand and compare the texts and copies made from them.
// Preference fields such as the short-date switch are shared state, so a test sets them just
// before the call that depends on them. The line-break conversions need none of this and run
// without the fixture.
template <typename Entry>
HGLOBAL Block(const std::vector<Entry>& entries) {
  // The extra byte keeps the size above zero for an empty vector, since a movable block of size 0
  // has no memory to lock. The block is therefore always a little larger than its entries, and the
  // entry count has to be kept beside it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries.size() * sizeof(Entry) + 1);
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(Entry));
  GlobalUnlock(block);
  return block;
}

// The entry starts zeroed, so fields not named here are 0. The name is copied without a length
// check and must fit the entry's array. Colours are COLORREF values with red in the low byte:
// 0x0000FF is red, 0xFF0000 blue.
CategoryEntry Category(DWORD id, const char* name, DWORD colour) {
  CategoryEntry entry{};
  entry.key = id;
  std::strcpy(entry.name, name);
  entry.colour = colour;
  return entry;
}

// A colour counts only when `value70` is 1: division 3 gets 0x2233 that way, while division 6
// keeps 0 in both fields and reports no colour.
DivisionInf Division(DWORD key, const char* name, uint16_t deleted, uint8_t shown, bool coloured = false,
                     int32_t colour = 0) {
  DivisionInf entry{};
  entry.key = key;
  std::strcpy(entry.name, name);
  entry.state = deleted;
  entry.onServer = shown;
  entry.value70 = coloured ? 1 : 0;
  entry.value72 = colour;
  return entry;
}

class RecordUtilTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs_, nullptr);
    // Two entries share the name "会議", one local with id 3 and one from the server with id
    // 0x01000005, so look-ups by name have to choose between them. The tests also rely on the
    // order: ids 3, 0x01000005, 7 and 0x01000009 sit at indexes 0 to 3.
    std::vector<CategoryEntry> categories = {Category(3, "会議", 0x0000FF), Category(0x01000005, "会議", 0x00FF00),
                                             Category(7, "外出", 0xFF0000), Category(0x01000009, "本社", 0x123456)};
    // Handle and count describe the same table and have to change together; the old block is freed
    // on the way, so no earlier copy of the handle may be used afterwards.
    prefs_->scheduleCategories = Replaced(prefs_->scheduleCategories, categories);
    prefs_->scheduleCategoryCount = static_cast<uint16_t>(categories.size());
    // Only 3 and 6 are both undeleted and shown. Division 4 is marked deleted and 5 is not shown,
    // which gives the visible-division test one entry to leave out for each reason.
    std::vector<DivisionInf> divisions = {Division(3, "営業部", 0, 1, true, 0x2233), Division(4, "旧部署", 1, 1),
                                          Division(5, "開発部", 0, 0), Division(6, "総務部", 0, 1)};
    prefs_->divisions = Replaced(prefs_->divisions, divisions);
    prefs_->divisionCount = static_cast<uint16_t>(divisions.size());
  }

  // A block of the entries in place of `old`, which is freed.
  template <typename Entry>
  static HGLOBAL Replaced(HGLOBAL old, const std::vector<Entry>& entries) {
    if (old != 0) GlobalFree(old);
    return Block(entries);
  }

  static std::string Text(const CString& text) { return static_cast<const char*>(text); }

  DataPrefs* prefs_ = nullptr;
  CRecordUtil util_;
};

TEST_F(RecordUtilTest, CategoriesByIdIndexAndName) {
  EXPECT_EQ(Text(util_.GetCategoryName(kScheduleKind, 7)), "外出");
  // A missing id, a kind without categories and an index outside 0 to 3 all give an empty text.
  EXPECT_EQ(Text(util_.GetCategoryName(kScheduleKind, 8)), "");
  EXPECT_EQ(Text(util_.GetCategoryName(4, 7)), "");
  EXPECT_EQ(Text(util_.GetCategoryNameAt(kScheduleKind, 2)), "外出");
  EXPECT_EQ(Text(util_.GetCategoryNameAt(kScheduleKind, -1)), "");
  EXPECT_EQ(Text(util_.GetCategoryNameAt(kScheduleKind, 4)), "");
  COLORREF colour = 0;
  EXPECT_TRUE(util_.GetCategoryColor(kScheduleKind, 0x01000005, &colour));
  EXPECT_EQ(colour, 0x00FF00u);
  EXPECT_FALSE(util_.GetCategoryColor(kScheduleKind, 99, &colour));
  EXPECT_TRUE(util_.GetCategoryColorAt(kScheduleKind, 0, &colour));
  EXPECT_EQ(colour, 0x0000FFu);
  EXPECT_FALSE(util_.GetCategoryColorAt(kScheduleKind, 4, &colour));
  EXPECT_FALSE(util_.GetCategoryColorAt(4, 0, &colour));
  // The last argument picks between equal names: 1 finds the server's entry, 0 the local one. The
  // whole name must match, so "会" finds nothing and gives 0.
  EXPECT_EQ(util_.FindCategoryByName(kScheduleKind, "会議", 1), 0x01000005u);
  EXPECT_EQ(util_.FindCategoryByName(kScheduleKind, "会議", 0), 3u);
  EXPECT_EQ(util_.FindCategoryByName(kScheduleKind, "会", 0), 0u);
  EXPECT_TRUE(CRecordUtil::IsServerCategory(0x01000000));
  EXPECT_FALSE(CRecordUtil::IsServerCategory(0xFFFFFF));
  HGLOBAL block;
  uint16_t count;
  // The handle returned is the preferences' own block and no copy, so a caller must not free it.
  // For a kind without a table the count is still written, as 0.
  EXPECT_EQ(util_.GetCategoryTable(kScheduleKind, &block, &count), prefs_->scheduleCategories);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(util_.GetCategoryTable(5, &block, &count), 0u);
  EXPECT_EQ(count, 0);
}

// Mode 1 looks for a local category with the same name first. Id 0x01000005 sits at index 1, but
// the local "会議" at index 0 is returned; mode 0 gives the entry's own index 1. An unknown id gives
// -1.
TEST_F(RecordUtilTest, CategoryIndexTakesTheLocalCategoryOfTheSameName) {
  struct Case {
    DWORD id;
    int mode, index;
  } cases[] = {
      {0x01000005, 1, 0},  // the server's "会議" counts as the local one
      {0x01000005, 0, 1},
      {0x01000009, 1, 3},  // no local "本社"
      {7, 1, 2},
      {42, 1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(util_.FindCategoryIndex(kScheduleKind, c.id, c.mode), c.index) << c.id;
}

TEST_F(RecordUtilTest, PersonsAreFoundIgnoringCaseOrAdded) {
  // Without a block the first person makes one.
  if (prefs_->persons != 0) GlobalFree(prefs_->persons);
  prefs_->persons = 0;
  prefs_->personCount = 0;
  EXPECT_EQ(util_.FindOrAddPerson("Tanaka"), 0);
  EXPECT_NE(prefs_->persons, 0u);
  EXPECT_EQ(util_.FindOrAddPerson("鈴木"), 1);
  // The match ignores case, so this returns the index of "Tanaka" and adds nothing. Empty and null
  // names are refused with -1, which is why the count is still 2 below.
  EXPECT_EQ(util_.FindOrAddPerson("TANAKA"), 0);
  EXPECT_EQ(util_.FindOrAddPerson(""), -1);
  EXPECT_EQ(util_.FindOrAddPerson(nullptr), -1);
  EXPECT_EQ(prefs_->personCount, 2);
  const char* persons = static_cast<const char*>(GlobalLock(prefs_->persons));
  // Names lie in slots of 32 bytes, so the second person starts at byte 32.
  EXPECT_STREQ(persons + 32, "鈴木");
  GlobalUnlock(prefs_->persons);
  // A count larger than the block is read no further than the block.
  prefs_->personCount = 50;
  EXPECT_EQ(util_.FindOrAddPerson("鈴木"), 1);
}

// The fixed divisions come first in the order: 2 at 0, 1 at 1, then 0 and 0xFFFFFF together at 2.
// Those of the table follow, 3 at 3 and 6 at 6. An unknown key such as 9 has an empty name and
// order -1.
TEST_F(RecordUtilTest, DivisionsSortNamesOrdersAndColours) {
  struct Case {
    DWORD division;
    const char* name;
    int order;
  } cases[] = {{0, "社名・店名", 2}, {0xFFFFFF, "社名・店名", 2}, {1, "会社", 1}, {2, "個人", 0},
               {3, "営業部", 3},     {6, "総務部", 6},           {9, "", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Text(util_.GetDivisionSortName(c.division)), c.name) << c.division;
    EXPECT_EQ(util_.GetDivisionOrder(c.division), c.order) << c.division;
  }
  COLORREF colour = 0;
  EXPECT_TRUE(util_.GetGroupColor(3, &colour));
  EXPECT_EQ(colour, 0x2233u);
  EXPECT_FALSE(util_.GetGroupColor(6, &colour));
}

// Collects the ids up to and including the closing 0, and stops at the block's end if there is
// none. The block is freed here, so a handle can be passed only once.
std::vector<DWORD> Ids(HGLOBAL block) {
  std::vector<DWORD> ids;
  const DWORD* words = static_cast<const DWORD*>(GlobalLock(block));
  for (SIZE_T i = 0; i < GlobalSize(block) / 4; ++i) {
    ids.push_back(words[i]);
    if (words[i] == 0) break;
  }
  GlobalUnlock(block);
  GlobalFree(block);
  return ids;
}

// Each flag adds its own part of the list: 0x01 division 1, 0x10 division 2, and 0x100 the table's
// visible divisions 3 and 6. With no flag the list is just its closing 0.
TEST_F(RecordUtilTest, VisibleDivisionsAndTheDateQuery) {
  struct Case {
    uint16_t flags;
    std::vector<DWORD> ids;
  } cases[] = {
      {0, {0}}, {0x01, {1, 0}}, {0x10, {2, 0}}, {0x111, {1, 2, 3, 6, 0}}, {0x100, {3, 6, 0}},
  };
  for (const Case& c : cases) {
    prefs_->scheduleDivisionFlags = c.flags;
    EXPECT_EQ(Ids(util_.GetVisibleDivisions()), c.ids) << c.flags;
  }
  prefs_->scheduleDivisionFlags = 0x11;
  prefs_->showSecret = 0;
  RecordQuery query;
  // The start is given as 13:00 to show that only its calendar date is kept; the query's times
  // stay at 0.
  util_.InitRecordQuery(&query, LocalMidnightOf(2024, 2, 28) + 3600 * 13, LocalMidnightOf(2024, 3, 2));
  EXPECT_TRUE(query.from == (RecordDate{2024, 2, 28}));
  EXPECT_TRUE(query.to == (RecordDate{2024, 3, 2}));
  EXPECT_EQ(static_cast<int>(query.startTime.hour) | query.endTime.minute, 0);
  EXPECT_EQ(static_cast<int>(query.leaveOutSecret), 1);
  // This frees the first query's list, so the next call can fill the same query without losing a
  // block. The second list is freed at the end.
  EXPECT_EQ(Ids(query.divisions), (std::vector<DWORD>{1, 2, 0}));
  prefs_->showSecret = 1;
  util_.InitRecordQuery(&query, LocalMidnightOf(2024, 2, 28), LocalMidnightOf(2024, 2, 28));
  EXPECT_EQ(static_cast<int>(query.leaveOutSecret), 0);
  GlobalFree(query.divisions);
}

// `stateDate` has two meanings: the finish date for a finished to-do, otherwise the first due
// date.
ToDoRecord ToDo(RecordDate from, RecordDate to, RecordTime start = kNoRecordTime, RecordTime end = kNoRecordTime,
                int finished = 0, RecordDate finish = kNoRecordDate) {
  ToDoRecord todo{};
  todo.dueFrom = from;
  todo.dueTo = to;
  todo.startTime = start;
  todo.endTime = end;
  todo.finished = static_cast<uint8_t>(finished);
  todo.stateDate = finished != 0 ? finish : from;
  return todo;
}

// The end date leaves out what it shares with the start: the year in "11月20日～12月5日", the month too
// in "12月1日～5日". Short dates show only the end, and nothing when there is none. A finished to-do
// ends at its finish date instead of the due date; finished before its start, it shows that date
// alone.
TEST_F(RecordUtilTest, ToDoDateTexts) {
  struct Case {
    ToDoRecord todo;
    bool shortDates;
    const char* text;
  } cases[] = {
      {ToDo({2024, 12, 1}, {2024, 12, 5}), false, "2024年12月1日～5日"},
      {ToDo({2024, 12, 1}, {2024, 12, 5}), true, "～2024年12月5日"},
      {ToDo({2024, 11, 20}, {2024, 12, 5}), false, "2024年11月20日～12月5日"},
      {ToDo({2024, 12, 20}, {2025, 1, 5}), false, "2024年12月20日～2025年1月5日"},
      {ToDo({2024, 12, 1}, kNoRecordDate), false, "2024年12月1日～"},
      {ToDo({2024, 12, 1}, kNoRecordDate), true, ""},
      {ToDo({2024, 12, 1}, {2024, 12, 1}, {10, 0}, {10, 30}), false, "2024年12月1日 10時00分～30分"},
      {ToDo({2024, 12, 1}, {2024, 12, 1}, {10, 0}, {11, 15}), true, "2024年12月1日 10時00分～11時15分"},
      {ToDo({2024, 12, 3}, {2024, 12, 9}, kNoRecordTime, kNoRecordTime, 1, {2024, 12, 2}), false,
       "2024年12月2日(終了日)"},
      {ToDo({2024, 12, 3}, {2024, 12, 9}, kNoRecordTime, kNoRecordTime, 1, {2024, 12, 7}), false,
       "2024年12月3日～7日(終了日)"},
      {ToDo({2024, 12, 3}, {2024, 12, 9}, kNoRecordTime, kNoRecordTime, 1, {2025, 1, 7}), false,
       "2024年12月3日～2025年1月7日(終了日)"},
      {ToDo({2024, 12, 3}, {2024, 12, 9}, kNoRecordTime, kNoRecordTime, 1, {2024, 12, 7}), true,
       "～2024年12月7日(終了日)"},
      {ToDo({2024, 12, 3}, {2024, 12, 3}, {9, 5}, {9, 45}, 1, {2024, 12, 4}), true,
       "2024年12月4日(終了日) 09時05分～45分"},
  };
  for (const Case& c : cases) {
    prefs_->homeWords[1] = c.shortDates ? 1 : 0;
    EXPECT_EQ(Text(util_.FormatToDoDates(&c.todo)), c.text);
  }
  EXPECT_EQ(Text(CRecordUtil::FormatTimeRange(kNoRecordTime, {10, 0})), "");
}

TEST_F(RecordUtilTest, ARepeatingToDoAsAToDo) {
  StoredEntry master(kRepeatType, "週報を書く");
  RepeatRecord* record = master.As<RepeatRecord>();
  record->key = RecKey{{0, 41}};
  record->secret = 1;
  record->division = 2;
  record->firstDate = {2024, 4, 1};
  record->secondDate = {2024, 4, 3};
  record->rangeStart = {2024, 4, 1};
  record->rangeEnd = {2024, 9, 30};
  record->startTime = {9, 0};
  record->endTime = {9, 30};
  record->group = 7;
  record->priority = 2;
  record->hideWhenOverdue = 1;
  std::strcpy(record->person, "佐藤");
  record->alarmOn = 1;
  record->alarmUnit = 2;
  record->alarmAmount = 3;
  record->soundKey = RecKey{{0, 99}};
  // The size goes along because the subject follows the fixed part of the record. A size one byte
  // short of that fixed part gives an empty entry, as checked further down.
  StoredEntry todo = util_.RepeatToToDoRecord(record, master.size());
  ASSERT_FALSE(todo.empty());
  const ToDoRecord* copy = todo.As<ToDoRecord>();
  EXPECT_EQ(copy->key.word[1], 41u);
  EXPECT_EQ(static_cast<int>(copy->secret), 1);
  EXPECT_EQ(static_cast<uint32_t>(copy->division), 2u);
  EXPECT_TRUE(copy->dueFrom == (RecordDate{2024, 4, 1}));
  EXPECT_TRUE(copy->dueTo == (RecordDate{2024, 4, 3}));
  EXPECT_TRUE(copy->endTime == (RecordTime{9, 30}));
  EXPECT_EQ(static_cast<uint32_t>(copy->group), 7u);
  EXPECT_EQ(static_cast<int>(copy->priority), 2);
  EXPECT_EQ(static_cast<int>(copy->hideWhenOverdue), 1);
  EXPECT_STREQ(copy->person, "佐藤");
  EXPECT_EQ(static_cast<int>(copy->alarmUnit), 2);
  EXPECT_EQ(static_cast<int>(copy->alarmAmount), 3);
  EXPECT_EQ(RecKey(copy->soundKey).word[1], 99u);
  EXPECT_EQ(RecKey(copy->repeatKey).word[1], 0u);
  EXPECT_STREQ(todo.subject(), "週報を書く");
  EXPECT_EQ(todo.size(), sizeof(ToDoRecord) + std::strlen("週報を書く"));
  EXPECT_TRUE(util_.RepeatToToDoRecord(record, sizeof(RepeatRecord) - 1).empty());

  // The due dates are the overlap of the asked range and the rule's range: the later start, April
  // 1 rather than March 1, and the earlier end, June 30 rather than September 30. The caller owns
  // the block and frees it.
  HGLOBAL block = util_.RepeatToToDoRecordInRange(record, master.size(), LocalMidnightOf(2024, 3, 1),
                                                  LocalMidnightOf(2024, 6, 30));
  ASSERT_NE(block, 0u);
  const auto* ranged = static_cast<const ToDoRecord*>(GlobalLock(block));
  EXPECT_TRUE(ranged->dueFrom == (RecordDate{2024, 4, 1}));
  EXPECT_TRUE(ranged->dueTo == (RecordDate{2024, 6, 30}));
  GlobalUnlock(block);
  GlobalFree(block);

  prefs_->homeWords[1] = 0;
  EXPECT_EQ(Text(util_.FormatRepeatToDoDates(record)), "2024年4月1日～3日");
  // A daily to-do is due on the current day, so its text takes the date from the clock and not
  // from `firstDate`. Being a single day, it also shows the times.
  record->repeatKind = kRepeatDailyToDo;
  FixedClock today("2026-06-10 12:00");
  EXPECT_EQ(Text(util_.FormatRepeatToDoDates(record)), "2026年6月10日 09時00分～30分");
}

TEST(RecordUtil, LineBreakConversions) {
  struct Case {
    int mode;
    std::string text, converted;
  } cases[] = {
      {0, "一行目\\n二行目", "一行目\r\n二行目"},
      {0, "no escape here", "no escape here"},
      {0, "\\n\\n", "\r\n\r\n"},
      // "ソ" ends with the byte of a backslash; it is no escape.
      {0, "ソn", "ソn"},
      {1, "a\r\nb\r\n", "a\\nb\\n"},
      {2, "a\r\nb", "a  b"},
      {2, "\r\r\n", "\r  "},
      {7, "a\r\nb", "a\r\nb"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // The conversion works in place. Escape, CR LF and two spaces are all two bytes long, so the
    // text never changes its length. An unknown mode such as 7 leaves it as it is, and a CR
    // without its LF stays.
    CRecordUtil::ConvertLineBreaks(c.mode, text.data());
    EXPECT_EQ(text, c.converted) << c.mode << " " << c.text;
  }
}

}  // namespace
