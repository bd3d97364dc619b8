// The sort keys of the schedule, period-schedule and to-do lines: for each display order a table
// of records and the order their keys sort them in, and the fixed widths that make a key sort
// as its parts do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "schedule/records/record_util.h"
#include "testsupport/new_data_file.h"

namespace {

CategoryEntry Category(DWORD id, const char* name) {
  CategoryEntry entry{};
  entry.key = id;
  std::strcpy(entry.name, name);
  return entry;
}

// Frees the old block before allocating, so the caller must store the returned handle in place of
// the one it passed. The entry count is kept apart from the block and has to be set along with it.
HGLOBAL CategoryBlock(HGLOBAL old, const std::vector<CategoryEntry>& entries) {
  if (old != 0) GlobalFree(old);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries.size() * sizeof(CategoryEntry));
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(CategoryEntry));
  GlobalUnlock(block);
  return block;
}

class SortKeysTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    prefs_ = static_cast<DataPrefs*>(GetDataPrefsPtr());
    // Index 0 "会議" (id 3), index 1 "休暇" (id 5), index 2 "外出" (id 7), in all three kinds.
    std::vector<CategoryEntry> categories = {Category(3, "会議"), Category(5, "休暇"), Category(7, "外出")};
    prefs_->scheduleCategories = CategoryBlock(prefs_->scheduleCategories, categories);
    prefs_->scheduleCategoryCount = 3;
    prefs_->periodCategories = CategoryBlock(prefs_->periodCategories, categories);
    prefs_->periodCategoryCount = 3;
    prefs_->todoCategories = CategoryBlock(prefs_->todoCategories, categories);
    prefs_->todoCategoryCount = 3;
    // An empty table makes person numbers depend only on the order in which a test meets the
    // names, and lets the to-do test expect an exact count.
    if (prefs_->persons != 0) GlobalFree(prefs_->persons);
    prefs_->persons = 0;
    prefs_->personCount = 0;
  }

  // The names of the entries in the order their keys sort.
  static std::vector<std::string> Sorted(std::vector<std::pair<std::string, std::string>> keyed) {
    // std::sort does not keep equal elements in their given order, so each table needs distinct
    // keys. The record number that ends a key provides that where all other parts agree.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> names;
    for (const auto& [name, key] : keyed) names.push_back(name);
    return names;
  }

  DataPrefs* prefs_ = nullptr;
  CRecordUtil util_;
};

struct Schedule {
  const char* name;
  RecordDate date;
  RecordTime start, end;
  DWORD category;
  const char* subject;
  DWORD number;
};

// The number goes into the second part of the record key, the part that appears as the last nine
// digits of the sort key. The group holds a category id, not its index.
StoredEntry ScheduleOf(const Schedule& s) {
  StoredEntry entry(kScheduleType, s.subject);
  ScheduleRecord* record = entry.As<ScheduleRecord>();
  record->key = RecKey{{0, s.number}};
  record->date = s.date;
  record->startTime = s.start;
  record->endTime = s.end;
  record->group = s.category;
  return entry;
}

TEST_F(SortKeysTest, SchedulesInEveryDisplayOrder) {
  const RecordTime nine{9, 0}, ten{10, 0};
  const std::vector<Schedule> schedules = {
      {"A", {2024, 5, 1}, nine, ten, 7, "b", 10},          {"B", {2024, 5, 1}, nine, ten, 3, "a", 11},
      {"C", {2024, 4, 30}, {13, 0}, {14, 0}, 7, "a", 12},  {"D", {2024, 5, 1}, kNoRecordTime, kNoRecordTime, 3, "c", 9},
      {"E", {2024, 5, 1}, nine, ten, 3, "a", 5},           {"G", {2024, 5, 1}, nine, ten, 7, "a", 3},
      {"H", {2024, 5, 1}, nine, ten, 3, "z", 2},
  };
  // E and B differ only in number, so 5 precedes 11 in each order. D has no times and follows the
  // 9:00 entries of its day. In order 2, category index 0 gives E, B, H, D, and index 2 then gives
  // C, G, A, where C leads by its earlier date.
  struct Case {
    uint16_t order;
    std::vector<std::string> names;
  } cases[] = {
      {0, {"C", "E", "B", "H", "G", "A", "D"}},  // 開始日･分類順
      {1, {"C", "E", "B", "G", "A", "H", "D"}},  // 開始日･要件順
      {2, {"E", "B", "H", "D", "C", "G", "A"}},  // 分類･開始日順
      {3, {"E", "B", "D", "H", "C", "G", "A"}},  // 分類･要件順
      {4, {"E", "B", "C", "G", "A", "D", "H"}},  // 要件･分類順
      {5, {"C", "E", "B", "G", "A", "D", "H"}},  // 要件･開始日順
      {9, {"C", "H", "G", "E", "A", "B", "D"}},  // dates and record numbers only
  };
  for (const Case& c : cases) {
    // The formatter reads the order from the preferences at each call, so it must be set before
    // the keys of a round are made.
    prefs_->words114[0] = c.order;
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const Schedule& s : schedules) {
      StoredEntry entry = ScheduleOf(s);
      keyed.emplace_back(s.name, std::string(util_.FormatScheduleSortKey(entry.As<ScheduleRecord>())));
    }
    EXPECT_EQ(Sorted(keyed), c.names) << "order " << c.order;
  }
}

TEST_F(SortKeysTest, TheKeysLayout) {
  prefs_->words114[0] = 0;
  StoredEntry entry = ScheduleOf({"", {2024, 5, 1}, {9, 5}, {10, 30}, 5, "会議室の予約", 123});
  std::string key = static_cast<const char*>(util_.FormatScheduleSortKey(entry.As<ScheduleRecord>()));
  std::string subject = "会議室の予約";
  // The parts are 2, 12, 12, 5, 255 and 9 characters wide. Category id 5 stands at index 1 and so
  // gives "00001". The subject is padded by bytes, not by characters, which keeps the record
  // number at offset 286.
  EXPECT_EQ(key, "10" "202405010905" "202405011030" "00001" + subject + std::string(255 - subject.size(), ' ') +
                     "000000123");
  // A deleted category, a subject cut to 255 bytes.
  StoredEntry lost = ScheduleOf({"", {2024, 5, 1}, {9, 5}, {10, 30}, 42, "", 1});
  lost.SetSubject(std::string(300, 'x').c_str());
  key = static_cast<const char*>(util_.FormatScheduleSortKey(lost.As<ScheduleRecord>()));
  // Offset 26 is 2 + 12 + 12, where the category starts. An id not in the table gives index -1,
  // still five characters wide; "-" sorts before the digits, so such an entry comes ahead of index
  // 0.
  EXPECT_EQ(key.substr(26, 5), "-0001");
  EXPECT_EQ(key.substr(31), std::string(255, 'x') + "000000001");

  // A period's times are 00:00; its kind digit is 2.
  StoredEntry period(kPeriodScheduleType, "夏休み");
  period.As<PeriodScheduleRecord>()->key = RecKey{{0, 7}};
  period.As<PeriodScheduleRecord>()->startDate = {2024, 8, 10};
  period.As<PeriodScheduleRecord>()->endDate = {2024, 8, 18};
  period.As<PeriodScheduleRecord>()->group = 5;
  key = static_cast<const char*>(util_.FormatPeriodSortKey(period.As<PeriodScheduleRecord>()));
  EXPECT_EQ(key.substr(0, 31), "20" "202408100000" "202408180000" "00001");
}

// Order 4 compares subjects first. Padding puts a blank after "a", which sorts before the "b" of
// "ab", so both "a" entries lead although "ab" has the earlier date. Those two agree in everything
// but the number, and 1 goes before 2.
TEST_F(SortKeysTest, AShorterSubjectSortsFirstAndTheNumberDecidesTies) {
  prefs_->words114[0] = 4;
  std::vector<std::pair<std::string, std::string>> keyed;
  for (const Schedule& s : std::vector<Schedule>{{"ab", {2024, 1, 1}, {8, 0}, {9, 0}, 3, "ab", 1},
                                                 {"a", {2024, 1, 2}, {8, 0}, {9, 0}, 3, "a", 2},
                                                 {"a2", {2024, 1, 2}, {8, 0}, {9, 0}, 3, "a", 1}}) {
    StoredEntry entry = ScheduleOf(s);
    keyed.emplace_back(s.name, std::string(util_.FormatScheduleSortKey(entry.As<ScheduleRecord>())));
  }
  EXPECT_EQ(Sorted(keyed), (std::vector<std::string>{"a2", "a", "ab"}));
}

struct ToDo {
  const char* name;
  DWORD category;
  int16_t priority;
  RecordDate from, to;
  RecordTime start, end;
  bool finished;
  RecordDate finish;
  const char* person;
  DWORD division;
  DWORD number;
};

StoredEntry ToDoOf(const ToDo& t) {
  // The name doubles as the subject.
  StoredEntry entry(kTodoType, t.name);
  ToDoRecord* record = entry.As<ToDoRecord>();
  record->key = RecKey{{0, t.number}};
  record->group = t.category;
  record->priority = t.priority;
  record->dueFrom = t.from;
  record->dueTo = t.to;
  record->startTime = t.start;
  record->endTime = t.end;
  record->finished = t.finished ? 1 : 0;
  record->stateDate = t.finished ? t.finish : t.from;
  std::strcpy(record->person, t.person);
  record->division = t.division;
  return entry;
}

TEST_F(SortKeysTest, ToDosInEveryOrder) {
  const std::vector<ToDo> todos = {
      {"T1", 3, 1, {2024, 5, 1}, {2024, 5, 10}, kNoRecordTime, kNoRecordTime, false, {}, "田中", 1, 1},
      {"T2", 7, 0, {2024, 4, 1}, kNoRecordDate, kNoRecordTime, kNoRecordTime, false, {}, "", 2, 2},
      {"T3", 3, 2, {2024, 5, 1}, {2024, 5, 20}, kNoRecordTime, kNoRecordTime, true, {2024, 5, 3}, "佐藤", 1, 3},
      {"T4", 3, 1, {2024, 5, 1}, {2024, 5, 5}, {10, 0}, {11, 0}, false, {}, "田中", 1, 4},
  };
  struct Case {
    int order;
    std::vector<std::string> names;
  } cases[] = {
      {0, {"T4", "T1", "T3", "T2"}},  // 分類別
      {1, {"T2", "T4", "T1", "T3"}},  // 優先順位順
      {2, {"T3", "T4", "T1", "T2"}},  // 期限順: the finished one by its finish date, no due date last
      {3, {"T2", "T4", "T1", "T3"}},  // 担当者別
      {4, {"T4", "T1", "T3", "T2"}},  // by division
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const ToDo& t : todos) {
      StoredEntry entry = ToDoOf(t);
      keyed.emplace_back(t.name, std::string(util_.FormatToDoSortKey(entry.As<ToDoRecord>(), 1, c.order)));
    }
    EXPECT_EQ(Sorted(keyed), c.names) << "order " << c.order;
  }
  // The persons met on the way were added to the person table.
  EXPECT_EQ(prefs_->personCount, 2);
  // -1 takes the to-do screen's order from the preferences.
  prefs_->bytes550[1] = 2;
  StoredEntry t3 = ToDoOf(todos[2]);
  EXPECT_EQ(util_.FormatToDoSortKey(t3.As<ToDoRecord>(), 1), util_.FormatToDoSortKey(t3.As<ToDoRecord>(), 1, 2));
}

TEST_F(SortKeysTest, ToDoKeyTexts) {
  // Order 0 lays out category, priority, finished flag, due date, from date, person and number
  // after the kind digit "3". Category 42 is not in the table and gives "00000". A missing date
  // becomes twelve nines and a missing time four, so both sort last.
  StoredEntry untimed = ToDoOf({"x", 42, 3, {2024, 5, 1}, kNoRecordDate, kNoRecordTime, kNoRecordTime, false, {}, "", 2, 9});
  EXPECT_EQ(std::string(util_.FormatToDoSortKey(untimed.As<ToDoRecord>(), 1, 0)),
            "3" "00000" "3" "0" "999999999999" "202405019999" "00000" "000000009");
  // Order 2 moves the due and from dates to the front. To-do keys count categories from 1, unlike
  // schedule keys: id 5 at index 1 gives "00002", which leaves "00000" for an unknown one.
  StoredEntry timed = ToDoOf({"y", 5, 0, {2024, 5, 1}, {2024, 5, 2}, {9, 0}, {17, 30}, false, {}, "", 2, 10});
  EXPECT_EQ(std::string(util_.FormatToDoSortKey(timed.As<ToDoRecord>(), 1, 2)),
            "3" "202405021730" "202405010900" "0" "0" "00000" "00002" "000000010");
  // A finish before the due-from date stands for both dates.
  StoredEntry early = ToDoOf({"z", 3, 1, {2024, 5, 10}, {2024, 5, 12}, kNoRecordTime, kNoRecordTime, true,
                              {2024, 5, 8}, "", 1, 11});
  // The 25 characters are the kind digit and two dates of 12. The finish on the 8th replaces both
  // the from date of the 10th and the due date of the 12th.
  EXPECT_EQ(std::string(util_.FormatToDoSortKey(early.As<ToDoRecord>(), 1, 2)).substr(0, 25),
            "3" "202405089999" "202405089999");
  // The arguments differ where they can, so their places show: person 2 ends up as "00002" near
  // the end and category 3 as "00003" before the priority. The date texts "D" and "S" are copied
  // as given, without padding, so the caller must pass texts of equal width for keys to line up.
  EXPECT_EQ(std::string(util_.FormatToDoKeyText(RecKey{{0, 1}}, 1, 1, 0, "D", "S", 2, 3, 9)),
            "3" + std::string("会社") + std::string(28, ' ') + "000000001" "000000001" "00003" "1" "0" "D" "S"
                "00002" "000000001");
}

// A repeating to-do shares the kind digit "3" and the layout of order 1, so its line sorts among
// ordinary to-dos. Priority 2 comes first, then the unfinished "0", the two dates without times,
// no person, and category id 3 as position 1.
TEST_F(SortKeysTest, ARepeatingToDosKey) {
  StoredEntry master(kRepeatType, "日報");
  RepeatRecord* record = master.As<RepeatRecord>();
  record->key = RecKey{{0, 8}};
  record->firstDate = {2024, 6, 1};
  record->secondDate = {2024, 6, 1};
  record->startTime = kNoRecordTime;
  record->endTime = kNoRecordTime;
  record->group = 3;
  record->priority = 2;
  EXPECT_EQ(std::string(util_.FormatRepeatToDoSortKey(record, 1, 1)),
            "3" "2" "0" "202406019999" "202406019999" "00000" "00001" "000000008");
}

}  // namespace
