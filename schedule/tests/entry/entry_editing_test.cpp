// Changing stored entries in the entry dialog: the same kind is rewritten under its key, another
// kind is a new record and the old one goes with its links (kept in copy mode) and hands its PDA
// synchronisation record on, an occurrence asks before it leaves its repeat, a repeat master is
// changed or ended whole (its replaced occurrences deleted from the local data only), a save
// that fails at any write leaves the old repeat as it was, and group records pass the group
// gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/pda_marks.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/file_faults.h"
#include "platform/base/global_memory.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/records/link_list.h"
#include "schedule/tests/entry/entry_test_support.h"
#include "schedule/view/view_messages.h"
#include "testsupport/schedule_records.h"
#include "testsupport/write_faults.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/repeat_rule.h"
#include "util/records/stored_entry.h"

namespace {

class EntryEditing : public EntryDialogTest {
 protected:
  // Opens the dialog on a stored record and runs `steps` before OK.
  INT_PTR Edit(const StoredEntry& record, int initialTab, BOOL copy, const std::function<void(CScheduleEntryDlg&)>& steps) {
    HGLOBAL block = BlockOf(record);
    CScheduleEntryDlg dialog(record.type(), block, CTime(2024, 6, 3, 0, 0, 0), CTime(2024, 6, 3, 0, 0, 0), nullptr,
                             initialTab, copy);
    INT_PTR result = Run(dialog, [&](CScheduleEntryDlg& d) {
      steps(d);
      Confirm(d);
    });
    GlobalFree(block);
    return result;
  }

  // A weekly repeat of schedules written as the dialog writes it; its master.
  StoredEntry WriteWeekly(const std::vector<RecordDate>& dates) {
    CScheduleEntryDlg dialog(kScheduleType, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    EXPECT_EQ(Run(dialog,
                  [&](CScheduleEntryDlg& d) {
                    Type(d.SchedulePage(), IDC_ENTRY_SUBJECT, "週次");
                    RepeatInfo& r = d.Repeat();
                    r.repeatOn = TRUE;
                    r.kind = kRepeatWeekly;
                    r.dates = dates;
                    Confirm(d);
                  }),
              IDOK);
    std::vector<StoredEntry> masters = AllEntriesOf(kRepeatType);
    EXPECT_EQ(masters.size(), 1u);
    return masters.empty() ? StoredEntry() : masters[0];
  }

  // A PDA link installed in slot 0, and the entry known to that PDA under `pdaId`, in step.
  static void KnownToPda(const StoredEntry& entry, int32_t pdaId) {
    PdaInfoRecord info{};
    info.slotCount = kPdaSlotCount;
    info.slots[0].pdaType = 3;
    HGLOBAL existing = ReadDBRecord(kPdaInfoType, &info.key);
    if (existing != 0) GlobalFree(existing);
    ASSERT_EQ(existing != 0 ? RewriteDBRecord(kPdaInfoType, &info, sizeof info)
                            : WriteDBRecord(kPdaInfoType, &info, sizeof info),
              kRecordDone);
    SynchroRecord synchro{};
    synchro.key = RecKey{{DWORD(entry.type()), entry.key().word[1]}};
    synchro.recordType = entry.type();
    synchro.recordKey = entry.key();
    synchro.slotCount = kPdaSlotCount;
    synchro.slots[0] = {kSynchroInStep, pdaId};
    HGLOBAL stamped = ReadDBRecord(kSynchroType, &synchro.key);
    if (stamped != 0) GlobalFree(stamped);
    ASSERT_EQ(stamped != 0 ? RewriteDBRecord(kSynchroType, &synchro, sizeof synchro)
                           : WriteDBRecord(kSynchroType, &synchro, sizeof synchro),
              kRecordDone);
  }
  // The slot-0 state and PDA id of a record's synchronisation record, and the record it names;
  // false when it has none.
  struct PdaSlot0 {
    int state = -1;
    int value = 0;
    int recordType = 0;
    RecKey recordKey{};
  };
  static bool PdaSlotOf(int16_t type, RecKey key, PdaSlot0* slot) {
    RecKey synchroKey{{DWORD(type), key.word[1]}};
    HGLOBAL block = ReadDBRecord(kSynchroType, &synchroKey);
    if (block == 0) return false;
    SynchroRecord synchro{};
    std::memcpy(&synchro, GlobalLock(block), std::min<size_t>(sizeof synchro, GlobalSize(block)));
    GlobalUnlock(block);
    GlobalFree(block);
    slot->state = synchro.slots[0].state;
    slot->value = synchro.slots[0].value;
    slot->recordType = synchro.recordType;
    std::memcpy(&slot->recordKey, &synchro.recordKey, sizeof slot->recordKey);
    return true;
  }

  void LinkTo(const StoredEntry& owner, const StoredEntry& target) {
    CLinkList links;
    LinkRecord link{};
    link.targetType = uint16_t(target.type());
    link.targetKey = target.key();
    links.Add(link);
    ASSERT_TRUE(links.Write(owner.type(), owner.key(), FALSE));
  }
};

TEST_F(EntryEditing, TheSameKindIsRewrittenAnotherIsANewRecordAndTheOldOneGoesUnlessCopied) {
  for (BOOL copy : {FALSE, TRUE}) {
    SCOPED_TRACE(copy);
    TearDown();
    SetUp();
    StoredEntry todo = WriteNewEntry(kTodoType, {2024, 6, 1}, "資料");
    StoredEntry schedule = WriteNewEntry(kScheduleType, {2024, 6, 3}, "打合せ");
    LinkTo(schedule, todo);
    // Rewritten in place: the same key, the new subject, the links kept.
    ASSERT_EQ(Edit(schedule, 0, copy, [](CScheduleEntryDlg& d) { Type(d.SchedulePage(), IDC_ENTRY_SUBJECT, "打合せ2"); }),
              IDOK);
    std::vector<StoredEntry> schedules = AllEntriesOf(kScheduleType);
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_TRUE(SameKey(schedules[0].key(), schedule.key()));
    EXPECT_STREQ(schedules[0].subject(), "打合せ2");
    EXPECT_EQ(FindLinks({kScheduleType, schedule.key(), kAnyTargetType, {{0, 0}}}).size(), 1u);
    // Saved on the period tab: a period schedule of the same day and subject.
    ASSERT_EQ(Edit(schedules[0], 2, copy, [](CScheduleEntryDlg& d) { ASSERT_EQ(d.CurrentPage(), &d.PeriodPage()); }),
              IDOK);
    std::vector<StoredEntry> periods = AllEntriesOf(kPeriodScheduleType);
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_STREQ(periods[0].subject(), "打合せ2");
    EXPECT_EQ(periods[0].As<PeriodScheduleRecord>()->startDate.day, 3);
    EXPECT_EQ(periods[0].As<PeriodScheduleRecord>()->endDate.day, 3);
    EXPECT_EQ(AllEntriesOf(kScheduleType).size(), copy ? 1u : 0u);
    EXPECT_EQ(FindLinks({kPeriodScheduleType, periods[0].key(), kAnyTargetType, {{0, 0}}}).size(), 1u)
        << "the links come with the entry";
    EXPECT_EQ(FindLinks({kScheduleType, schedule.key(), kAnyTargetType, {{0, 0}}}).size(), copy ? 1u : 0u)
        << "a copied entry keeps its own";
    ExpectRepeatsAndLinksAgree("after the move");
  }
}

// A PDA must see a moved entry as its own record changed, not as one deleted and one new: the
// synchronisation record follows the entry to its new key with the PDA's id.
TEST_F(EntryEditing, AnEntrySavedUnderANewKeyTakesItsPdaRecordWithIt) {
  struct MoveCase {
    const char* what;
    int tab;      // the tab it is saved on
    BOOL copy;
    bool repeat;  // made a weekly repeat
  };
  const MoveCase cases[] = {
      {"to a period schedule", 2, FALSE, false},
      {"copied to a period schedule", 2, TRUE, false},
      {"into a weekly repeat", 0, FALSE, true},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoredEntry schedule = WriteNewEntry(kScheduleType, {2024, 6, 3}, "打合せ");
    KnownToPda(schedule, 777);
    ASSERT_EQ(Edit(schedule, c.tab, c.copy,
                   [&](CScheduleEntryDlg& d) {
                     if (!c.repeat) return;
                     RepeatInfo& r = d.Repeat();
                     r.repeatOn = TRUE;
                     r.kind = kRepeatWeekly;
                     r.dates = {{2024, 6, 3}, {2024, 6, 10}};
                   }),
              IDOK);
    std::vector<StoredEntry> now = AllEntriesOf(c.repeat ? kRepeatType : kPeriodScheduleType);
    ASSERT_EQ(now.size(), 1u);
    PdaSlot0 moved, old;
    ASSERT_TRUE(PdaSlotOf(now[0].type(), now[0].key(), &moved));
    if (c.copy) {
      // The source stays the PDA's record; the copy is new to it.
      ASSERT_TRUE(PdaSlotOf(kScheduleType, schedule.key(), &old));
      EXPECT_EQ(old.state, kSynchroInStep);
      EXPECT_EQ(old.value, 777);
      EXPECT_EQ(moved.state, kSynchroNew);
      EXPECT_EQ(moved.value, 0);
      continue;
    }
    EXPECT_EQ(moved.state, kSynchroChanged);
    EXPECT_EQ(moved.value, 777);
    EXPECT_EQ(moved.recordType, now[0].type());
    EXPECT_TRUE(SameKey(moved.recordKey, now[0].key()));
    EXPECT_FALSE(PdaSlotOf(kScheduleType, schedule.key(), &old)) << "no deletion is left for the PDA";
  }
}

// The server makes no deletion of its own for each occurrence a changed repeat replaces: they go
// from the local data only, and every other write of the save is forwarded as usual.
TEST_F(EntryEditing, ReplacedOccurrencesAreDeletedWithServerForwardingOff) {
  StoredEntry master = WriteWeekly({{2024, 6, 3}, {2024, 6, 10}, {2024, 6, 17}});
  ASSERT_FALSE(master.empty());
  std::vector<int32_t> modes;  // the skip mode at each write of a schedule file
  SetFileFaultHook([&](const FileCall& call) {
    if (call.operation == FileOperation::Write && call.path.find("scjl4") != std::string::npos)
      modes.push_back(GetSeverSkipMode());
    return FileFault{};
  });
  ASSERT_EQ(Edit(master, 0, FALSE,
                 [](CScheduleEntryDlg& d) {
                   RepeatInfo& r = d.Repeat();
                   r.kind = kRepeatMonthly;
                   r.dates = {{2024, 7, 3}};
                 }),
            IDOK);
  SetFileFaultHook({});
  EXPECT_EQ(GetSeverSkipMode(), kSkipNone) << "the mode is put back";
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), kSkipNone) << "the new occurrence is written as usual";
  EXPECT_NE(std::find(modes.begin(), modes.end(), kSilenceAllServers), modes.end());
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 1u);
}

TEST_F(EntryEditing, AnOccurrenceAsksBeforeLeavingItsRepeatAndTheLastOneTakesTheMaster) {
  StoredEntry master = WriteWeekly({{2024, 6, 3}, {2024, 6, 10}});
  ASSERT_FALSE(master.empty());
  std::vector<StoredEntry> occurrences = FindOccurrences(*master.As<RepeatRecord>());
  ASSERT_EQ(occurrences.size(), 2u);
  const std::vector<std::string> before = Snapshot();
  boxes_.Script({IDNO});
  EXPECT_EQ(Edit(occurrences[0], 0, FALSE, [](CScheduleEntryDlg& d) {
              EXPECT_FALSE(Enabled(d.SchedulePage(), IDC_ENTRY_REPEAT)) << "an occurrence's rule is its master's";
              Type(d.SchedulePage(), IDC_ENTRY_SUBJECT, "変更");
            }),
            IDCANCEL);
  ASSERT_FALSE(boxes_.asked().empty());
  EXPECT_EQ(boxes_.asked().back().text, "繰り返し設定を解除したスケジュールデータとなりますがよろしいですか？");
  EXPECT_EQ(boxes_.asked().back().caption, "確認");
  EXPECT_EQ(Snapshot(), before) << "No keeps everything";
  for (const StoredEntry& occurrence : occurrences) {
    boxes_.Script({IDYES});
    ASSERT_EQ(Edit(occurrence, 0, FALSE, [](CScheduleEntryDlg&) {}), IDOK);
    StoredEntry single = StoredEntry::Read(kScheduleType, occurrence.key());
    ASSERT_FALSE(single.empty());
    EXPECT_FALSE(IsRecordKeySet(single.repeatKey()));
    ExpectRepeatsAndLinksAgree("after an occurrence left");
  }
  EXPECT_TRUE(AllEntriesOf(kRepeatType).empty()) << "the master went with its last occurrence";
}

TEST_F(EntryEditing, AMasterChangedToMonthlyReplacesItsOccurrencesAndOneEndedBecomesItsFirst) {
  StoredEntry master = WriteWeekly({{2024, 6, 3}, {2024, 6, 10}, {2024, 6, 17}});
  ASSERT_FALSE(master.empty());
  const RecKey firstKey = FindOccurrences(*master.As<RepeatRecord>())[0].key();
  ASSERT_EQ(Edit(master, 0, FALSE,
                 [](CScheduleEntryDlg& d) {
                   RepeatInfo& r = d.Repeat();
                   ASSERT_TRUE(r.repeatOn);
                   r.kind = kRepeatMonthly;
                   r.dates = {{2024, 6, 3}, {2024, 7, 3}};
                 }),
            IDOK);
  std::vector<StoredEntry> masters = AllEntriesOf(kRepeatType);
  ASSERT_EQ(masters.size(), 1u);
  EXPECT_TRUE(SameKey(masters[0].key(), master.key())) << "the master is rewritten";
  EXPECT_EQ(masters[0].As<RepeatRecord>()->repeatKind, kRepeatMonthly);
  std::vector<std::string> dates;
  for (const StoredEntry& e : AllEntriesOf(kScheduleType))
    dates.push_back(std::to_string(e.As<ScheduleRecord>()->date.month) + "/" + std::to_string(e.As<ScheduleRecord>()->date.day));
  std::sort(dates.begin(), dates.end());
  EXPECT_EQ(dates, (std::vector<std::string>{"6/3", "7/3"}));
  ExpectRepeatsAndLinksAgree("after monthly");

  // The repeat switched off: its first occurrence stays as the entry, the rest and the master go.
  const RecKey monthlyFirst = FindOccurrences(*masters[0].As<RepeatRecord>())[0].key();
  ASSERT_EQ(Edit(masters[0], 0, FALSE, [](CScheduleEntryDlg& d) { d.Repeat().repeatOn = FALSE; }), IDOK);
  std::vector<StoredEntry> left = AllEntriesOf(kScheduleType);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(SameKey(left[0].key(), monthlyFirst));
  EXPECT_FALSE(SameKey(left[0].key(), firstKey));
  EXPECT_FALSE(IsRecordKeySet(left[0].repeatKey()));
  EXPECT_TRUE(AllEntriesOf(kRepeatType).empty()) << "no master without occurrences";
  ExpectRepeatsAndLinksAgree("after the repeat ended");
}

TEST_F(EntryEditing, ASaveThatFailsAtAnyWriteLeavesTheOldRepeatWhole) {
  StoredEntry master = WriteWeekly({{2024, 6, 3}, {2024, 6, 10}});
  ASSERT_FALSE(master.empty());
  const std::vector<std::string> before = Snapshot();
  for (int failing = 1;; ++failing) {
    SCOPED_TRACE(failing);
    INT_PTR result;
    bool fired;
    {
      FailingWrite fault({"scjl4", "rept4", "link4"}, failing);
      result = Edit(master, 0, FALSE, [](CScheduleEntryDlg& d) {
        RepeatInfo& r = d.Repeat();
        r.kind = kRepeatMonthly;
        r.dates = {{2024, 6, 3}, {2024, 7, 3}, {2024, 8, 3}};
      });
      fired = fault.Fired();
    }
    if (!fired) {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 3u);
      break;
    }
    if (result == IDOK) {
      // The write that failed was taken back and done again; the result is the new repeat.
      EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 3u);
      break;
    }
    EXPECT_EQ(Snapshot(), before);
    ExpectRepeatsAndLinksAgree("after a failed save");
    ASSERT_LT(failing, 400);
  }
}

TEST_F(EntryEditing, GroupRecordsPassTheGroupGateInAndOut) {
  StoredEntry schedule = WriteNewEntry(kScheduleType, {2024, 6, 3}, "部会");
  schedule.As<ScheduleRecord>()->division = 5;
  ASSERT_EQ(RewriteDBRecord(kScheduleType, schedule.data(), schedule.size()), 1);
  const std::vector<std::string> before = Snapshot();
  // Moving it out of its group needs the group's password: refused, nothing changes.
  host_->frame.groupAnswer = 0;
  EXPECT_EQ(Edit(schedule, 0, FALSE, [](CScheduleEntryDlg& d) { Click(d.SchedulePage(), IDC_ENTRY_PERSONAL); }),
            IDCANCEL);
  auto asked = std::find_if(host_->frame.sent.rbegin(), host_->frame.sent.rend(),
                            [](const SentMessage& m) { return m.message == WM_MAIN_CONFIRMGROUP; });
  ASSERT_NE(asked, host_->frame.sent.rend());
  EXPECT_EQ(asked->wParam, 1u);
  EXPECT_EQ(asked->lParam, 5);
  EXPECT_EQ(Snapshot(), before);
  host_->frame.groupAnswer = 1;
  EXPECT_EQ(Edit(schedule, 0, FALSE, [](CScheduleEntryDlg& d) { Click(d.SchedulePage(), IDC_ENTRY_PERSONAL); }), IDOK);
  std::vector<StoredEntry> moved = AllEntriesOf(kScheduleType);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].division(), 1u) << "a group entry made personal is a new record of its new division";
}

}  // namespace
