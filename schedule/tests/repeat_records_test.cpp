// The repeat operations keep a master and its occurrences together: after each of them, and
// after a write that fails at any point of one, every occurrence has its master, every master
// an occurrence, and entries deleted take their link pairs with them; a failed operation leaves
// the records exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/write_faults.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_occurrences.h"

namespace {

// The files of the entry and link records.
const std::vector<std::string> kEntryFiles = {"scjl4", "evnt4", "todo4", "rept4", "link4"};

// Most tests hand FailEveryWrite three steps: make the starting records, run one repeat operation,
// check the result. The steps share the test's local master and the fixture's occurrences_, which
// WriteRepeat refreshes each time it runs.
class RepeatRecordsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    todo_ = WriteNewEntry(kTodoType, {2024, 5, 1}, "議事録");
    ASSERT_FALSE(todo_.empty());
  }

  // A weekly repeat of schedules on the given days, the first one linked to the to-do.
  StoredEntry WriteRepeat(const std::vector<RecordDate>& dates, const char* subject) {
    StoredEntry master = Master(subject);
    std::vector<StoredEntry> occurrences;
    for (const RecordDate& date : dates) occurrences.push_back(Occurrence(date, subject));
    // Saving also puts the new keys into the caller's entries, which the link below and the later
    // lookups by master.key() rely on.
    EXPECT_TRUE(SaveRepeat(master, false, occurrences, {}));
    CLinkList links;
    LinkRecord link{};
    link.targetType = kTodoType;
    link.targetKey = todo_.key();
    links.Add(link);
    // Stores the pair in both directions, two link records in all. `dates` must not be empty, as
    // the first occurrence is linked.
    EXPECT_TRUE(links.Write(kScheduleType, occurrences.front().key(), FALSE));
    occurrences_ = occurrences;
    return master;
  }

  // Only builds the entry in memory; it gets its key when SaveRepeat stores it. The dates of the
  // occurrences are the caller's and aren't worked out from this rule.
  static StoredEntry Master(const char* subject) {
    StoredEntry master(kRepeatType, subject);
    RepeatRecord* record = master.As<RepeatRecord>();
    record->entryKind = kRepeatOfSchedules;
    record->division = 1;
    record->firstDate = {2024, 6, 3};
    record->repeatKind = kRepeatWeekly;
    record->interval = 1;
    record->rangeStart = {2024, 6, 3};
    record->rangeEnd = {2024, 6, 30};
    return master;
  }

  static StoredEntry Occurrence(const RecordDate& date, const char* subject) {
    StoredEntry entry(kScheduleType, subject);
    ScheduleRecord* record = entry.As<ScheduleRecord>();
    record->division = 1;
    record->date = date;
    record->startTime = {10, 0};
    record->endTime = {11, 0};
    return entry;
  }

  // Runs `operation` with each write to the entry and link files failing in turn: a failure
  // leaves the records as they were, and the one try that no fault reached gives `expected`.
  // `prepare` makes the records the operation starts from; it runs again after a try that
  // succeeded although a write failed.
  void FailEveryWrite(const std::function<void()>& prepare, const std::function<bool()>& operation,
                      const std::function<void()>& expected) {
    prepare();
    // An ASSERT that fails inside `prepare` returns only from that function, so the failure has to
    // be picked up here to stop the run.
    ASSERT_FALSE(HasFatalFailure());
    int failures = 0;
    for (int failing = 1;; ++failing) {
      // Taken anew for each try, because a repeated `prepare` writes new records.
      const std::vector<std::string> before = Snapshot();
      bool done, faulted;
      {
        // The failure lasts only for the operation; the checks below and the next `prepare` write
        // and read undisturbed.
        FailingWrite fault(kEntryFiles, failing);
        done = operation();
        faulted = fault.Fired();
      }
      ExpectRepeatsAndLinksAgree("write " + std::to_string(failing));
      if (!done) {
        ++failures;
        ASSERT_EQ(Snapshot(), before) << "write " << failing;
        // No new preparation: the records have just been shown to be the ones this try started
        // from.
        continue;
      }
      // Checked as well when a write failed and the operation still reported success, so such a
      // success has to be complete.
      expected();
      // A success without a failed write means `failing` has passed the operation's last write.
      // With six writes that is try 7.
      if (!faulted) break;
      prepare();
    }
    // Shows that the failures really reached the operation and that it takes several writes.
    EXPECT_GT(failures, 2) << "the operation writes more than this";
  }

  // No repeat and no schedule left; the to-do stays.
  static void ClearSchedules() {
    // Masters go first and take their occurrences with them. The second loop then finds only
    // schedules outside any repeat, such as the two that detaching leaves behind.
    for (const StoredEntry& entry : AllEntriesOf(kRepeatType)) ASSERT_TRUE(DeleteRepeat(entry.key()));
    for (const StoredEntry& entry : AllEntriesOf(kScheduleType))
      ASSERT_TRUE(DeleteOccurrence(kScheduleType, entry.key()));
  }

  // Reads the occurrences from the data file, while occurrences_ holds them as WriteRepeat saved
  // them.
  std::vector<StoredEntry> CurrentOccurrences(const StoredEntry& master) {
    return FindOccurrences(*master.As<RepeatRecord>());
  }

  StoredEntry todo_;
  std::vector<StoredEntry> occurrences_;
};

TEST_F(RepeatRecordsTest, ANewRepeatIsWrittenWhole) {
  StoredEntry master;
  std::vector<StoredEntry> occurrences;
  FailEveryWrite(
      [&] {
        ClearSchedules();
      },
      [&] {
        // Built anew for every try, so nothing a failed save may have put into the entries is
        // carried into the next one.
        master = Master("週次の打合せ");
        occurrences = {Occurrence({2024, 6, 3}, "週次の打合せ"), Occurrence({2024, 6, 10}, "週次の打合せ"),
                       Occurrence({2024, 6, 17}, "週次の打合せ")};
        return SaveRepeat(master, false, occurrences, {});
      },
      [&] {
        std::vector<StoredEntry> stored = CurrentOccurrences(master);
        ASSERT_EQ(stored.size(), 3u);
        for (const StoredEntry& entry : stored) EXPECT_TRUE(SameKey(entry.repeatKey(), master.key()));
        // The caller's own entries have their keys after the save, up to the last one.
        EXPECT_TRUE(IsRecordKeySet(occurrences[2].key()));
      });
}

TEST_F(RepeatRecordsTest, AnEditedRepeatReplacesItsOccurrences) {
  StoredEntry master;
  FailEveryWrite(
      [&] {
        ClearSchedules();
        master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}}, "週次");
      },
      [&] {
        // Weekly becomes monthly: the master rewritten, its old occurrences replaced.
        StoredEntry edited = StoredEntry::Read(kRepeatType, master.key());
        edited.SetSubject("月次");
        edited.As<RepeatRecord>()->repeatKind = kRepeatMonthly;
        std::vector<StoredEntry> occurrences = {Occurrence({2024, 6, 5}, "月次"), Occurrence({2024, 7, 5}, "月次"),
                                                Occurrence({2024, 8, 5}, "月次")};
        std::vector<EntryRef> replaced;
        // Looked up again on each try, since a repeated preparation gives the old occurrences new
        // keys.
        for (const StoredEntry& old : CurrentOccurrences(master)) replaced.push_back({old.type(), old.key()});
        return SaveRepeat(edited, true, occurrences, replaced);
      },
      [&] {
        // The master from before the edit still finds the new occurrences, because rewriting keeps
        // its key.
        std::vector<StoredEntry> stored = CurrentOccurrences(master);
        ASSERT_EQ(stored.size(), 3u);
        for (const StoredEntry& entry : stored) EXPECT_STREQ(entry.subject(), "月次");
        EXPECT_STREQ(StoredEntry::Read(kRepeatType, master.key()).subject(), "月次");
        // The link of the replaced first occurrence went with it.
        EXPECT_TRUE(AllRecords(kLinkType).empty());
      });
}

TEST_F(RepeatRecordsTest, DetachingTheLastOccurrenceTakesTheMaster) {
  StoredEntry master;
  FailEveryWrite(
      [&] {
        ClearSchedules();
        master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}}, "週次");
        // A copy is detached, so the entry in occurrences_ stays as it was saved.
        StoredEntry first = occurrences_[0];
        ASSERT_TRUE(DetachOccurrence(first));
        ASSERT_EQ(CurrentOccurrences(master).size(), 1u);
      },
      [&] {
        // Read afresh on each try; a failed detach must have left this occurrence in the repeat,
        // or front() would have nothing to return.
        StoredEntry last = CurrentOccurrences(master).front();
        return DetachOccurrence(last);
      },
      [&] {
        EXPECT_TRUE(StoredEntry::Read(kRepeatType, master.key()).empty());
        // Detaching turns occurrences into single schedules: both are still there and only the
        // master is gone.
        EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 2u);
      });
}

TEST_F(RepeatRecordsTest, DeletingAnOccurrenceTakesItsLinksAndAtTheLastTheMaster) {
  StoredEntry master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}}, "週次");
  ASSERT_EQ(AllRecords(kLinkType).size(), 2u);
  ASSERT_TRUE(DeleteOccurrence(kScheduleType, occurrences_[0].key()));
  EXPECT_TRUE(AllRecords(kLinkType).empty());
  EXPECT_FALSE(StoredEntry::Read(kRepeatType, master.key()).empty());
  ExpectRepeatsAndLinksAgree("after the first");
  // Nothing is prepared here, as the deletion above has already left the starting state: a master
  // with one occurrence and no links.
  FailEveryWrite([] {}, [&] { return DeleteOccurrence(kScheduleType, occurrences_[1].key()); },
                 [&] {
                   EXPECT_TRUE(StoredEntry::Read(kRepeatType, master.key()).empty());
                   EXPECT_TRUE(AllEntriesOf(kScheduleType).empty());
                 });
}

TEST_F(RepeatRecordsTest, ARepeatTurnedBackIntoOneEntry) {
  StoredEntry master;
  RecKey firstKey{};
  FailEveryWrite(
      [&] {
        ClearSchedules();
        master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}, {2024, 6, 17}}, "週次");
        // Each preparation stores new entries, so the key is noted again every time.
        firstKey = occurrences_[0].key();
      },
      [&] {
        StoredEntry single = StoredEntry::Read(kScheduleType, firstKey);
        single.SetSubject("一回だけ");
        // The changed entry is passed with the key of its repeat: it is stored as a single one,
        // while the master and the other two occurrences are deleted.
        return UnrepeatEntry(master.key(), single);
      },
      [&] {
        EXPECT_TRUE(StoredEntry::Read(kRepeatType, master.key()).empty());
        std::vector<StoredEntry> left = AllEntriesOf(kScheduleType);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(SameKey(left[0].key(), firstKey));
        EXPECT_STREQ(left[0].subject(), "一回だけ");
        // The entry must not go on naming a master that no longer exists.
        EXPECT_FALSE(IsRecordKeySet(left[0].repeatKey()));
        // The single entry keeps its link.
        EXPECT_EQ(AllRecords(kLinkType).size(), 2u);
      });
}

TEST_F(RepeatRecordsTest, ADeletedRepeatLeavesNothingBehind) {
  StoredEntry master;
  // The preparation needs no clearing, because it runs again only after a delete that has left no
  // repeat or schedule.
  FailEveryWrite(
      [&] { master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}}, "週次"); },
      [&] { return DeleteRepeat(master.key()); },
      [&] {
        EXPECT_TRUE(AllEntriesOf(kRepeatType).empty());
        EXPECT_TRUE(AllEntriesOf(kScheduleType).empty());
        EXPECT_TRUE(AllRecords(kLinkType).empty());
        EXPECT_EQ(AllEntriesOf(kTodoType).size(), 1u);
      });
}

TEST_F(RepeatRecordsTest, TheDailyToDoIsAMasterAlone) {
  StoredEntry master(kRepeatType, "日報");
  master.As<RepeatRecord>()->entryKind = kRepeatOfToDos;
  master.As<RepeatRecord>()->repeatKind = kRepeatDailyToDo;
  master.As<RepeatRecord>()->division = 1;
  std::vector<StoredEntry> none;
  ASSERT_TRUE(SaveRepeat(master, false, none, {}));
  EXPECT_FALSE(StoredEntry::Read(kRepeatType, master.key()).empty());
  // Such a master is the exception to the rule that each master has an occurrence, so the
  // agreement check below must accept it.
  EXPECT_TRUE(IsMasterAlone(*master.As<RepeatRecord>()));
  ExpectRepeatsAndLinksAgree("a daily to-do");
  RepeatInfo info;
  info.LoadFromRecord(*master.As<RepeatRecord>());
  EXPECT_TRUE(info.dates.empty());
  EXPECT_EQ(static_cast<int>(info.kind), kRepeatDailyToDo);
}

TEST_F(RepeatRecordsTest, TheRuleAndTheDatesComeBackFromTheMaster) {
  StoredEntry master = Master("週次");
  RepeatInfo info;
  info.rules[kRepeatWeekly].holidayHandling = kToNextWorkingDay;
  // 0x22 sets bits 1 and 5, Monday and Friday; 3 June 2024 is a Monday and 21 June a Friday.
  info.rules[kRepeatWeekly].SetWeeklyWeekdays(0x22);
  info.kind = kRepeatWeekly;
  info.interval = 2;
  info.rangeStart = {2024, 6, 3};
  info.rangeEnd = {2024, 7, 31};
  // Replaces the interval of 1 and the end of 30 June that Master filled in, so the 2 and the 31
  // July read back below can only come from `info`.
  info.StoreInRecord(master.As<RepeatRecord>());
  std::vector<StoredEntry> occurrences = {Occurrence({2024, 6, 3}, "週次"), Occurrence({2024, 6, 21}, "週次")};
  ASSERT_TRUE(SaveRepeat(master, false, occurrences, {}));

  RepeatInfo loaded;
  // The entry read here is a temporary that lives to the end of this statement, so the record
  // pointer holds just long enough for the load.
  loaded.LoadFromRecord(*StoredEntry::Read(kRepeatType, master.key()).As<RepeatRecord>());
  EXPECT_EQ(loaded.noRepeat, 0);
  EXPECT_TRUE(loaded.repeatOn);
  EXPECT_EQ(static_cast<int>(loaded.interval), 2);
  EXPECT_TRUE(loaded.rangeEnd == (RecordDate{2024, 7, 31}));
  EXPECT_EQ(static_cast<int>(loaded.rules[kRepeatWeekly].holidayHandling), kToNextWorkingDay);
  EXPECT_EQ(static_cast<int>(loaded.rules[kRepeatWeekly].WeeklyWeekdays()), 0x22);
  // The dates come from the stored occurrences and aren't worked out again: the rule up to 31 July
  // would give many more than two.
  ASSERT_EQ(loaded.dates.size(), 2u);
  std::vector<std::string> dates;
  for (const RecordDate& date : loaded.dates) dates.push_back(std::to_string(date.month) + "/" + std::to_string(date.day));
  std::sort(dates.begin(), dates.end());
  // The dates are sorted as text without leading zeros, so 6/21 comes before 6/3.
  EXPECT_EQ(dates, (std::vector<std::string>{"6/21", "6/3"}));
}

}  // namespace
