// The holiday data of a data file: a new file gets its year records and default rules, loading
// a file changes nothing in it, saving the rules replaces them as a whole with their sound
// files kept, a failed write at any point of that save leaves the old rules whole, and rules of
// a division this program may not change stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/zeroed_record.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/core/file_error.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "testsupport/new_data_file.h"
#include "testsupport/write_faults.h"
#include "util/holiday/holiday_data.h"
#include "util/record_change_set.h"

namespace {

constexpr int kYearCount = kLastHolidayYear - kFirstHolidayYear + 1;
constexpr int kDefaultRuleCount = 16;

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The stored rules as "name month/day sound", in the order the store gives them.
std::vector<std::string> StoredRules() {
  CHolidayData data;
  data.LoadRules();
  std::vector<std::string> rules;
  for (int i = 0; i < data.GetRuleCount(); ++i) {
    const HolidayRecord* rule = data.GetRule(i);
    rules.push_back(std::string(rule->rule.name) + " " + std::to_string(RuleMonth(*rule)) + "/" +
                    std::to_string(RuleDay(*rule)) + " " + std::string(data.GetSoundName(i)));
  }
  std::sort(rules.begin(), rules.end());
  return rules;
}

HolidayRecord NewRule(const char* name, int month, int day) {
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  rule.kind = kHolidayRuleRecord;
  rule.date = static_cast<uint32_t>(month) << 16 | static_cast<uint32_t>(day);
  std::strcpy(rule.rule.name, name);
  rule.rule.holiday = 1;
  return rule;
}

int IndexOf(CHolidayData& data, const char* name) {
  for (int i = 0; i < data.GetRuleCount(); ++i)
    if (std::strcmp(data.GetRule(i)->rule.name, name) == 0) return i;
  return -1;
}

using HolidayDataTest = NewDataFileTest;

TEST_F(HolidayDataTest, ANewFileGetsItsYearRecordsAndTheDefaultRules) {
  ASSERT_FALSE(GetFileDirty(kHolidayType));
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  EXPECT_EQ(data.GetRuleCount(), kDefaultRuleCount);
  EXPECT_STREQ(data.GetRule(0)->rule.name, "元日");
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), static_cast<DWORD>(kYearCount + kDefaultRuleCount));
  // The weekly days off of the preferences (Saturday and Sunday) and the substitute days on.
  for (int year = kFirstHolidayYear; year <= kLastHolidayYear; ++year) {
    const HolidayYearRecord* record = data.GetYear(year);
    ASSERT_NE(record, nullptr) << year;
    EXPECT_EQ(static_cast<uint32_t>(record->date), static_cast<uint32_t>(year));
    EXPECT_EQ(static_cast<int>(record->year.weeklyDaysOff), 0x41);
    EXPECT_EQ(static_cast<int>(record->year.flags), kYearSubstituteDays);
    for (int month = 1; month <= 12; ++month) {
      uint32_t expected = 0;
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        int weekday = DayOfWeekOf(DayNumberOf(year, month, day));
        if (weekday == 1 || weekday == 7) expected |= 1u << (day - 1);
      }
      EXPECT_EQ(static_cast<uint32_t>(record->year.monthMasks[month - 1]), expected) << year << "-" << month;
    }
  }
  EXPECT_EQ(data.GetYear(kFirstHolidayYear - 1), nullptr);
  EXPECT_EQ(data.GetYear(kLastHolidayYear + 1), nullptr);
  // Making the file's first holiday records is no change the user made.
  EXPECT_FALSE(GetFileDirty(kHolidayType));
  EXPECT_FALSE(GetFileDirty(kAllTypes));
}

TEST_F(HolidayDataTest, TheReadOnlyLoadWritesNothingAndTakesSecretRules) {
  CHolidayData data;
  data.LoadStoredRules();
  EXPECT_EQ(data.GetRuleCount(), 0);
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), 0u);
  // A stored rule comes back, a secret one too, however the file shows secret records.
  HolidayRecord rule = NewRule("記念日", 6, 10);
  ASSERT_TRUE(MakeNewRecKey(kHolidayType, &rule.key, 0, nullptr, nullptr));
  rule.key.word[0] = 0;
  ASSERT_EQ(WriteDBRecord(kHolidayType, &rule, sizeof rule), 1);
  Prefs()->showSecret = 0;
  data.LoadStoredRules();
  ASSERT_EQ(data.GetRuleCount(), 1);
  EXPECT_STREQ(data.GetRule(0)->rule.name, "記念日");
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), 1u);
}

TEST_F(HolidayDataTest, LoadingASavedFileChangesNothing) {
  {
    CHolidayData first;
    first.LoadRules();
    first.LoadYearRecords();
  }
  SaveAndReopen();
  ASSERT_FALSE(HasFatalFailure());
  DWORD counter = Prefs()->keyCounters[4];
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  EXPECT_EQ(data.GetRuleCount(), kDefaultRuleCount);
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), static_cast<DWORD>(kYearCount + kDefaultRuleCount));
  EXPECT_EQ(Prefs()->keyCounters[4], counter);
  EXPECT_FALSE(GetFileDirty(kAllTypes));
  // A second load reads the same records again.
  CHolidayData again;
  again.LoadRules();
  again.LoadYearRecords();
  for (int year = kFirstHolidayYear; year <= kLastHolidayYear; ++year)
    EXPECT_EQ(std::memcmp(again.GetYear(year), data.GetYear(year), sizeof(HolidayYearRecord)), 0) << year;
}

TEST_F(HolidayDataTest, LoadingKeepsAChangeMadeBefore) {
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  SetFileDirty(kHolidayType, TRUE);
  data.LoadRules();
  data.LoadYearRecords();
  EXPECT_TRUE(GetFileDirty(kHolidayType));
}

TEST_F(HolidayDataTest, AFileWhoseRulesWereAllRemovedStaysWithout) {
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  while (data.GetRuleCount() > 0) {
    data.RemoveRule(0);
    data.RemoveSoundName(0);
  }
  ASSERT_TRUE(data.SaveRules());
  data.LoadRules();
  EXPECT_EQ(data.GetRuleCount(), 0);
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), static_cast<DWORD>(kYearCount));
}

TEST_F(HolidayDataTest, SavingReplacesTheRulesAndKeepsTheirSounds) {
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  int gantan = IndexOf(data, "元日");
  int bunka = IndexOf(data, "文化の日");
  ASSERT_GE(gantan, 0);
  ASSERT_GE(bunka, 0);
  data.SetSoundName(gantan, "/sounds/gantan.wav");
  data.SetSoundName(bunka, "/sounds/bunka.wav");
  data.AddRule(NewRule("創立記念日", 6, 1));
  data.AddSoundName("/sounds/company.wav");
  ASSERT_TRUE(data.SaveRules());
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 3u);

  // Saving again with nothing changed keeps every sound record; a sound taken off a rule, and
  // a rule removed, take theirs with them.
  CHolidayData second;
  second.LoadRules();
  ASSERT_TRUE(second.SaveRules());
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 3u);
  second.SetSoundName(IndexOf(second, "文化の日"), "");
  int company = IndexOf(second, "創立記念日");
  second.RemoveRule(company);
  second.RemoveSoundName(company);
  ASSERT_TRUE(second.SaveRules());
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 1u);
  EXPECT_EQ(GetDBRecCount(kHolidayType, 0), static_cast<DWORD>(kYearCount + kDefaultRuleCount));

  std::vector<std::string> rules = StoredRules();
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "元日 1/1 /sounds/gantan.wav"), 1);
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "文化の日 11/3 "), 1);
  // The object saves again after a save: its loaded rules are the stored ones now.
  ASSERT_TRUE(second.SaveRules());
  EXPECT_EQ(StoredRules(), rules);
}

// The old set of three rules, one with a sound, and an edit that changes a sound, moves a
// rule, removes one and adds one with a sound.
void StoreOldRules() {
  CHolidayData data;
  data.LoadRules();
  data.LoadYearRecords();
  for (int i = data.GetRuleCount() - 1; i >= 0; --i) {
    std::string name = data.GetRule(i)->rule.name;
    if (name == "元日" || name == "山の日" || name == "文化の日") continue;
    data.RemoveRule(i);
    data.RemoveSoundName(i);
  }
  data.SetSoundName(IndexOf(data, "元日"), "/sounds/gantan.wav");
  ASSERT_TRUE(data.SaveRules());
}

void EditRules(CHolidayData& edited) {
  edited.LoadRules();
  edited.SetSoundName(IndexOf(edited, "元日"), "/sounds/new-year.wav");
  HolidayRecord moved = *edited.GetRule(IndexOf(edited, "山の日"));
  moved.date = 8u << 16 | 10u;
  edited.SetRule(IndexOf(edited, "山の日"), moved);
  int bunka = IndexOf(edited, "文化の日");
  edited.RemoveRule(bunka);
  edited.RemoveSoundName(bunka);
  edited.AddRule(NewRule("創立記念日", 6, 1));
  edited.AddSoundName("/sounds/company.wav");
}

TEST_F(HolidayDataTest, AWriteThatFailsAnywhereInTheSaveLeavesTheOldRulesWhole) {
  StoreOldRules();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> before = {"元日 1/1 /sounds/gantan.wav", "山の日 8/11 ", "文化の日 11/3 "};
  std::vector<std::string> after = {"元日 1/1 /sounds/new-year.wav", "創立記念日 6/1 /sounds/company.wav", "山の日 8/10 "};
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  ASSERT_EQ(StoredRules(), before);
  int failed = 0;
  for (int failing = 1;; ++failing) {
    CHolidayData edited;
    EditRules(edited);
    bool faulted;
    BOOL saved;
    {
      // The files of the holiday and sound-file records.
      FailingWrite fault({"hori4", "sund4"}, failing);
      saved = edited.SaveRules();
      faulted = fault.Fired();
    }
    if (!saved) {
      ++failed;
      ASSERT_EQ(StoredRules(), before) << "write " << failing;
      EXPECT_EQ(GetDBRecCount(kSoundType, 0), 1u) << "write " << failing;
      continue;
    }
    ASSERT_EQ(StoredRules(), after) << "write " << failing;
    if (!faulted) {
      EXPECT_EQ(GetDBRecCount(kSoundType, 0), 2u);
      break;
    }
    // The write failed after the new set stood, in removing the sound no rule names any more:
    // that record is left unused. The next try starts from the old set in a new file.
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    StoreOldRules();
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_GT(failed, 10) << "the save writes more than this";
}

TEST_F(HolidayDataTest, RulesOfAnotherServersDivisionAreLeftAlone) {
  // Division 9 lives on server 3, to which this program is not logged in.
  DivisionInf group{};
  group.key = 9;
  group.serverNumber = 3;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof group);
  std::memcpy(GlobalLock(block), &group, sizeof group);
  GlobalUnlock(block);
  DataPrefs* prefs = Prefs();
  HGLOBAL old = prefs->divisions;
  prefs->divisions = block;
  prefs->divisionCount = 1;
  CHolidayData data;
  EXPECT_EQ(data.GetDivisionServer(9), 3u);
  EXPECT_EQ(data.GetDivisionServer(2), 0u);

  data.LoadRules();
  data.LoadYearRecords();
  HolidayRecord groupRule = NewRule("グループ休業日", 7, 7);
  groupRule.division = 9;
  ASSERT_TRUE(MakeNewRecKey(kHolidayType, &groupRule.key, 0, nullptr, nullptr));
  ASSERT_EQ(WriteDBRecord(kHolidayType + kLocalOnlyType, &groupRule, sizeof groupRule), 1) << GetFileError();
  data.LoadRules();
  ASSERT_EQ(data.GetRuleCount(), kDefaultRuleCount + 1);
  while (data.GetRuleCount() > 0) {
    data.RemoveRule(0);
    data.RemoveSoundName(0);
  }
  ASSERT_TRUE(data.SaveRules());
  std::vector<std::string> rules = StoredRules();
  EXPECT_EQ(rules, std::vector<std::string>{"グループ休業日 7/7 "});
  prefs->divisions = old;
  prefs->divisionCount = 0;
  GlobalFree(block);
}

TEST_F(HolidayDataTest, ListEditingKeepsTheSoundNamesParallel) {
  CHolidayData data;
  data.AddRule(NewRule("a", 1, 2));
  data.AddSoundName("one");
  data.AddRule(NewRule("b", 1, 3));
  data.AddSoundName("two");
  EXPECT_EQ(data.GetRuleCount(), 2);
  EXPECT_EQ(data.GetSoundNameCount(), 2);
  EXPECT_EQ(data.GetRule(2), nullptr);
  EXPECT_EQ(data.GetSoundName(5), "");
  data.RemoveRule(7);
  data.RemoveSoundName(7);
  EXPECT_EQ(data.GetRuleCount(), 2);
  data.RemoveRule(0);
  data.RemoveSoundName(0);
  EXPECT_STREQ(data.GetRule(0)->rule.name, "b");
  EXPECT_EQ(data.GetSoundName(0), "two");
  EXPECT_EQ(data.IsRuleDropped(0), 0);  // the new rule has no key yet
  EXPECT_EQ(data.IsRuleDropped(42), 1);
  data.ClearRules();
  EXPECT_EQ(data.GetRuleCount(), 0);
  EXPECT_EQ(data.GetSoundNameCount(), 0);
}

}  // namespace
