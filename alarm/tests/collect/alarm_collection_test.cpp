// The day's alarms of a saved data file, collected as the alarm program does on a fixed clock:
// a table of days across the day, month and year ends, equinoxes, n-th weekdays and a
// repeating to-do's span, with the scope that chooses divisions and groups; collecting drops
// only the alarms of the same path (case kept) and kinds; the notices' tables and paths are
// taken whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "alarm/collect/alarm_collection.h"
#include "alarm/collect/notice_path.h"
#include "data/core/file_error.h"
#include "data/core/program_kind.h"
#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "util/holiday/holiday_record.h"
#include "util/records/stored_entry.h"
#include "alarm/tests/alarm_test_records.h"

namespace {

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// A new block of the entries, the old one freed; the record is packed, so its fields are read
// and written by value.
HGLOBAL TableBlock(HGLOBAL old, const std::vector<std::string>& entries, size_t size) {
  if (old != 0) GlobalFree(old);
  HGLOBAL block = GlobalAlloc(GHND, entries.size() * size);
  auto* bytes = static_cast<char*>(GlobalLock(block));
  for (size_t i = 0; i < entries.size(); ++i) std::memcpy(bytes + i * size, entries[i].data(), entries[i].size());
  GlobalUnlock(block);
  return block;
}

std::string Category(uint32_t id, const char* name, const char* voice) {
  std::string entry(kCategoryEntrySize, '\0');
  std::memcpy(&entry[0], &id, 4);
  std::memcpy(&entry[4], name, std::strlen(name));
  std::memcpy(&entry[40], voice, std::strlen(voice));
  return entry;
}

std::string Group(int32_t number, uint16_t deleted, uint8_t shown) {
  std::string entry(90, '\0');
  std::memcpy(&entry[0], &number, 4);
  std::memcpy(&entry[12], &deleted, 2);
  entry[76] = char(shown);
  return entry;
}

// What a user sees of an alarm: kind, time, title, time text, message, sound and voice.
std::string Line(const ScheduleAlarmEntry& e) {
  char time[16] = "--:--";
  if (e.hour != kAllDay) std::snprintf(time, sizeof time, "%02d:%02d", e.hour, e.minute);
  return std::to_string(e.kind) + " " + time + " " + e.title + "|" + e.timeText + "|" + e.message + "|" + e.sound +
         "|" + e.voice;
}

class AlarmCollectionTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    RecKey chime = WriteSound("/sounds/chime.wav");
    DataPrefs* prefs = Prefs();
    prefs->scheduleDivisionFlags = kScopePersonal | kScopeCompany | kScopeGroups;
    prefs->todoDivisionFlags = kScopePersonal;
    prefs->scheduleCategories = TableBlock(prefs->scheduleCategories, {Category(5, "会議", "kaigi.wav")}, kCategoryEntrySize);
    prefs->scheduleCategoryCount = 1;
    prefs->divisions = TableBlock(prefs->divisions, {Group(7, 0, 1), Group(8, 0, 0), Group(9, 1, 1)}, 90);
    prefs->divisionCount = 3;

    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "定例会議", 1, 5, chime);
    WriteSchedule({2026, 6, 11}, kNoRecordTime, kNoRecordTime, Moment({2026, 6, 11}, kNoRecordTime), "休日出勤");
    WriteSchedule({2026, 2, 1}, {9, 0}, {10, 0}, Moment({2026, 1, 31}, {9, 0}), "二月の会議");
    WriteSchedule({2026, 2, 1}, {0, 5}, kNoRecordTime, Moment({2026, 2, 1}, {0, 0}), "月初");
    WriteSchedule({2026, 6, 10}, {12, 0}, {13, 0}, Moment({2026, 6, 10}, {12, 0}), "グループ会", 7);
    WriteSchedule({2026, 6, 10}, {12, 0}, {13, 0}, Moment({2026, 6, 10}, {12, 0}), "見えない会", 8);
    WriteSchedule({2026, 6, 10}, {12, 0}, {13, 0}, Moment({2026, 6, 10}, {12, 0}), "消えた会", 9);
    WritePeriod({2026, 6, 9}, {2026, 6, 12}, Moment({2026, 6, 10}, {8, 0}), "出張");
    WriteToDo({2026, 6, 10}, Moment({2026, 6, 10}, {17, 0}), "報告書");
    WriteToDo({2026, 6, 10}, Moment({2026, 6, 10}, {17, 0}), "会社の報告書", 2);
    WriteToDoMaster({2026, 4, 1}, {2026, 4, 10}, {9, 0}, 1, "棚卸");
    WriteRule(Rule("元日", 1, 1, 1));
    HolidayRecord autumn = Rule("秋分の日", 9, 23, 0);
    autumn.rule.equinox = kAutumnalEquinox;
    WriteRule(autumn);
    HolidayRecord spring = Rule("春分の日", 3, 21, 0);
    spring.rule.equinox = kVernalEquinox;
    WriteRule(spring);
    HolidayRecord fifth = Rule("五度目の月曜", 2, 1, 0);
    fifth.rule.targetKind = kRuleNthWeekday;
    fifth.rule.week = 5;
    fifth.rule.weekday = 2;
    WriteRule(fifth);
    HolidayRecord aged = Rule("敬老の日", 9, 15, 1);
    aged.rule.targetKind = kRuleFixedThenNthWeekday;
    aged.rule.startYear = 0;
    aged.rule.week = 3;
    aged.rule.weekday = 2;
    WriteRule(aged);
    HolidayRecord silent = Rule("鳴らない日", 6, 10, 0);
    silent.rule.alarmOn = 0;
    WriteRule(silent);

    Save();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    ASSERT_TRUE(TerminateDBFile());
    for (const auto& file : std::filesystem::directory_iterator(scratch_.path()))
      if (file.path().stem() == "data") file_ = file.path().string();
    ASSERT_FALSE(file_.empty());
    ASSERT_TRUE(InitDBFile(kAlarmProgram)) << GetFileError();
  }

  std::vector<std::string> CollectOn(const char* now, uint32_t mask = kEveryKind) {
    FixedClock clock(now);
    SYSTEMTIME local{};
    GetLocalTime(&local);
    EXPECT_TRUE(CollectDayAlarms(file_, mask, {local.wYear, local.wMonth, local.wDay}, &tables_, &list_));
    std::vector<std::string> lines;
    for (const ScheduleAlarmEntry& entry : list_) lines.push_back(Line(entry));
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  std::string file_;
  AlarmTables tables_;
  std::vector<ScheduleAlarmEntry> list_;
};

TEST_F(AlarmCollectionTest, EachDayGetsItsOwnAlarms) {
  const std::string kMeeting = "1 09:30 会議|2026.6.10 10:00～11:00|定例会議|/sounds/chime.wav|kaigi.wav";
  const std::string kGroup = "1 12:00 |2026.6.10 12:00～13:00|グループ会||";
  const std::string kTrip = "2 08:00 |2026.6.9～2026.6.12|出張||";
  const std::string kReport = "4 17:00 |2026.6.10～|報告書||";
  struct Case {
    const char* now;
    std::vector<std::string> alarms;
  };
  const Case cases[] = {
      {"2026-06-10 09:00", {kMeeting, kGroup, kTrip, kReport}},
      // The next day has its own, and yesterday's 09:30 is gone.
      {"2026-06-11 00:00", {"1 --:-- |2026.6.11|休日出勤||"}},
      // Across the month end: an alarm one day before the first of February rings on the 31st.
      {"2026-01-31 12:00", {"1 09:00 |2026.2.1 09:00～10:00|二月の会議||"}},
      {"2026-02-01 00:00", {"1 00:00 |2026.2.1 00:05～|月初||"}},
      // A holiday alarm one day before the first of January rings on the 31st of December.
      {"2026-12-31 08:00", {"8 --:-- 祝日・記念日|2027.1.1|元日||"}},
      {"2027-01-01 08:00", {}},
      // Equinoxes by the approximation of the equinox, not by a fixed day.
      {"2024-09-22 08:00", {"8 --:-- 祝日・記念日|2024.9.22|秋分の日||"}},
      {"2024-09-23 08:00", {}},
      {"2026-03-20 08:00", {"8 --:-- 祝日・記念日|2026.3.20|春分の日||"}},
      {"2026-03-21 08:00", {}},
      // February 2026 has no fifth Monday: nothing rings, not on the first of March either.
      {"2026-03-01 08:00", {}},
      // The third Monday of September 2000 is the 18th; its alarm a day before.
      {"2000-09-17 08:00", {"8 --:-- 祝日・記念日|2000.9.18|敬老の日||"}},
      // A repeating to-do from 1 to 10 April with its alarm a day before: 31 March to 9 April.
      {"2026-03-30 08:00", {}},
      {"2026-03-31 08:00", {"4 09:00 |2026.3.31～2026.3.31|棚卸||"}},
      {"2026-04-05 08:00", {"4 09:00 |2026.4.5～2026.4.5|棚卸||"}},
      {"2026-04-09 08:00", {"4 09:00 |2026.4.9～2026.4.9|棚卸||"}},
      {"2026-04-10 08:00", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.alarms;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CollectOn(c.now), expected) << c.now;
  }
}

TEST_F(AlarmCollectionTest, AKindMaskRenewsOnlyItsKindsAndMaskZeroDropsAll) {
  ASSERT_EQ(CollectOn("2026-06-10 09:00").size(), 4u);
  // The to-dos collected again on the next day: the schedules of the tenth stay.
  std::vector<std::string> lines = CollectOn("2026-06-11 09:00", kToDoAlarm);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == '4'; }));
  // Another path, even one that differs only in case, is another file.
  std::string upper = file_;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  DropAlarmsOf(&list_, upper, 0);
  EXPECT_EQ(list_.size(), 3u);
  EXPECT_FALSE(HasAlarmsOf(list_, upper));
  EXPECT_TRUE(HasAlarmsOf(list_, file_));
  EXPECT_TRUE(CollectDayAlarms(file_, 0, {2026, 6, 10}, &tables_, &list_));
  EXPECT_TRUE(list_.empty());
}

TEST_F(AlarmCollectionTest, AFileThatCannotBeOpenedLosesItsOldAlarmsOnly) {
  ASSERT_EQ(CollectOn("2026-06-10 09:00").size(), 4u);
  ScheduleAlarmEntry other{};
  std::strcpy(other.path, "/elsewhere/other.VR4");
  other.kind = kScheduleAlarm;
  list_.push_back(other);
  std::filesystem::rename(file_, file_ + ".gone");
  EXPECT_FALSE(CollectDayAlarms(file_, kEveryKind, {2026, 6, 10}, &tables_, &list_));
  ASSERT_EQ(list_.size(), 1u);
  EXPECT_STREQ(list_[0].path, "/elsewhere/other.VR4");
  EXPECT_FALSE(CollectDayAlarms("/no/extension", kEveryKind, {2026, 6, 10}, &tables_, &list_));
}

// The notices' tables are foreign input: only whole entries count, and a group number beyond
// the table's bound makes no table of that size.
TEST(AlarmTablesTest, OnlyWholeEntriesAndBoundedGroupsAreTaken) {
  std::string two = Category(1, "一", "") + Category(2, "二", "ni.wav");
  CategoryTable table;
  table.Assign(two.data(), two.size() - 1);
  EXPECT_EQ(table.count(), 1u);
  std::string name, voice;
  EXPECT_FALSE(table.Find(2, &name, &voice));
  table.Assign(two.data(), two.size());
  ASSERT_TRUE(table.Find(2, &name, &voice));
  EXPECT_EQ(name, "二");
  EXPECT_EQ(voice, "ni.wav");

  AlarmScope scope;
  scope.scheduleWord = kScopeGroups;
  std::string groups = Group(3, 0, 1) + Group(-1, 0, 1) + Group(0x7FFFFFFF, 0, 1) + Group(4, 1, 1) + Group(5, 0, 0);
  scope.SetGroups(groups.data(), groups.size() + 89);
  EXPECT_EQ(scope.groups.size(), 6u);
  EXPECT_TRUE(scope.Passes(3, scope.scheduleWord));
  EXPECT_FALSE(scope.Passes(4, scope.scheduleWord));
  EXPECT_FALSE(scope.Passes(5, scope.scheduleWord));
  EXPECT_FALSE(scope.Passes(0x7FFFFFFF, scope.scheduleWord));
  EXPECT_FALSE(scope.Passes(1, scope.scheduleWord));
  EXPECT_FALSE(scope.Passes(0, scope.scheduleWord));
  EXPECT_TRUE(scope.Passes(0, scope.scheduleWord, true));
}

// A notice's path ends inside its block, with room for the NUL in the path fields.
TEST(AlarmTablesTest, ANoticesPathMustEndInsideItsBlock) {
  struct Case {
    std::string bytes;
    bool taken;
    std::string path;
  };
  const Case cases[] = {
      {std::string("/a/b.VR4\0", 9), true, "/a/b.VR4"},
      {std::string("/a/b.VR4\0garbage", 16), true, "/a/b.VR4"},
      {"/a/b.VR4", false, ""},
      {"", false, ""},
      {std::string(259, 'p') + std::string(1, '\0'), true, std::string(259, 'p')},
      {std::string(260, 'p') + std::string(1, '\0'), false, ""},
  };
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(NoticePath(c.bytes.data(), c.bytes.size(), &path), c.taken) << c.bytes.size();
    if (c.taken) EXPECT_EQ(path, c.path);
  }
  std::string path;
  EXPECT_FALSE(NoticePath(nullptr, 10, &path));
}

}  // namespace
