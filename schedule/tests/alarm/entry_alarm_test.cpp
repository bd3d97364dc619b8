// A stored entry's alarm is stored with its fields, moment and sound file, whole or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/files.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/alarm/entry_alarm.h"
#include "schedule/records/repeat_records.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/wave_bytes.h"
#include "testsupport/write_faults.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr char kCaption[] = "ｱﾗｰﾑの設定";
// The files the injected write failures apply to when a repeat's alarm is stored.
const std::vector<std::string> kEntryFiles = {"scjl4", "evnt4", "todo4", "rept4", "link4"};

// What a person does in the dialog; null `sound` leaves the sound as shown.
struct AlarmInput {
  bool on;
  const char* amount;
  const char* unit;
  const char* sound;
};

// Runs the alarm settings against stored entries. Tests write an entry or a repeat, call Edit with
// its key, and read the records back to see what was stored.
class EntryAlarmTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    folder_ = scratch_.path() + "/sounds";
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(folder_ + "/GONG.WAV", MakeWaveBytes({})));
    auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
    std::snprintf(prefs->soundFolder, sizeof prefs->soundFolder, "%s", folder_.c_str());
  }

  // Runs the alarm settings of an entry: `input` and OK, or Cancel without input.
  int Edit(int16_t type, RecKey key, const AlarmInput* input, std::vector<std::string>* units = nullptr) {
    // A missing dialog is no failure here: the step does nothing and the caller judges by the flag
    // Edit returns, which is 0 when nothing was stored.
    ModalScript script({[&] {
      HWND d = FindDialog(kCaption);
      if (d == 0) return;
      if (units != nullptr) {
        HWND combo = GetDlgItem(d, IDC_ALARM_UNIT);
        // The lines are taken before any input, so they are the units offered for the entry as
        // stored.
        for (int i = 0; i < int(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i) {
          char text[16] = "";
          SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
          units->push_back(text);
        }
      }
      if (input == nullptr) {
        ClickControl(d, IDCANCEL);
        return;
      }
      CheckDlgButton(d, IDC_ALARM_ON, input->on ? BST_CHECKED : BST_UNCHECKED);
      TypeInto(d, IDC_ALARM_AMOUNT, input->amount);
      // Only the selection is set, without the CBN_SELCHANGE a person's choice would send, so what
      // counts is what the boxes hold when OK is clicked.
      SendDlgItemMessageA(d, IDC_ALARM_UNIT, CB_SELECTSTRING, WPARAM(-1), LPARAM(input->unit));
      if (input->sound != nullptr)
        SendDlgItemMessageA(d, IDC_ALARM_SOUND, CB_SELECTSTRING, WPARAM(-1), LPARAM(input->sound));
      ClickControl(d, IDOK);
    }});
    return EditEntryAlarm(&host_->frame, type, key);
  }

  // A weekly repeat of schedules at 09:30 on the dates.
  StoredEntry WriteRepeat(const std::vector<RecordDate>& dates) {
    // `dates` must not be empty and must be in ascending order, because its first and last
    // elements become the rule's range. They should lie a week apart to agree with the weekly
    // interval of 1.
    StoredEntry master(kRepeatType, "定例");
    RepeatRecord* rule = master.As<RepeatRecord>();
    rule->entryKind = kRepeatOfSchedules;
    rule->division = 1;
    rule->firstDate = dates.front();
    rule->startTime = {9, 30};
    rule->endTime = {10, 0};
    rule->repeatKind = kRepeatWeekly;
    rule->interval = 1;
    rule->rangeStart = dates.front();
    rule->rangeEnd = dates.back();
    std::vector<StoredEntry> occurrences;
    for (const RecordDate& date : dates) {
      StoredEntry entry(kScheduleType, "定例");
      // Each occurrence carries the same division and times as the rule, so master and occurrences
      // agree from the start.
      entry.As<ScheduleRecord>()->division = 1;
      entry.As<ScheduleRecord>()->date = date;
      entry.As<ScheduleRecord>()->startTime = {9, 30};
      entry.As<ScheduleRecord>()->endTime = {10, 0};
      occurrences.push_back(entry);
    }
    // An expectation rather than an assertion, because a function that returns a value cannot use
    // ASSERT_TRUE.
    EXPECT_TRUE(SaveRepeat(master, false, occurrences, {}));
    return master;
  }

  // How many schedules and masters have their alarm on.
  static int AlarmsOn() {
    // The flags are added up as numbers, so this counts records only while alarmOn is 0 or 1.
    // Three occurrences and their master, all on, give 4.
    int on = 0;
    for (const StoredEntry& e : AllEntriesOf(kScheduleType)) on += e.As<ScheduleRecord>()->alarmOn;
    for (const StoredEntry& e : AllEntriesOf(kRepeatType)) on += e.As<RepeatRecord>()->alarmOn;
    return on;
  }

  std::string SoundPathOf(RecKey key) {
    CAlarmSetting alarm;
    return std::string(alarm.ReadSoundFile(&key));
  }

  std::string folder_;
  std::unique_ptr<RecordingViewHost> host_ = std::make_unique<RecordingViewHost>(400, 300);
  RecordingSoundOutput output_;
  ScriptedResponder boxes_;
};

TEST_F(EntryAlarmTest, TheStoredFieldsAndMomentOfEachKind) {
  struct Case {
    const char* what;
    int16_t type;
    RecordDate date;
    RecordTime start;
    AlarmInput input;
    std::vector<std::string> units;
    int flag;
    uint8_t unit;
    AlarmMoment moment;
    const char* sound;  // in the sound folder; null: none
  };
  // An alarm that is off stores 0xFFFF in every part of its moment, although the unit and amount
  // typed are kept.
  const AlarmMoment off = {{0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}};
  const std::vector<std::string> all = {"分", "時", "日"};
  // The offsets cross boundaries on purpose. 30 minutes before 00:15 on 1 June is 23:45 on 31 May;
  // 2 days before 1 January 2001 is 30 December 2000; a day before 1 March 2000 is 29 February, as
  // 2000 is a leap year. Entries without a time offer days only, and their moment has no time
  // either.
  const Case cases[] = {
      {"a schedule at 00:15, 30 minutes before", kScheduleType, {2001, 6, 1}, {0, 15}, {true, "30", "分", "GONG.WAV"},
       all, kAlarmOfSchedules, kAlarmMinutes, {{2001, 5, 31}, {23, 45}}, "GONG.WAV"},
      {"a schedule without time", kScheduleType, {2001, 1, 1}, kNoRecordTime, {true, "2", "日", " なし"}, {"日"},
       kAlarmOfSchedules, kAlarmDays, {{2000, 12, 30}, kNoRecordTime}, nullptr},
      {"a period, a day before 1 March 2000", kPeriodScheduleType, {2000, 3, 1}, kNoRecordTime,
       {true, "1", "日", "GONG.WAV"}, {"日"}, kAlarmOfPeriods, kAlarmDays, {{2000, 2, 29}, kNoRecordTime}, "GONG.WAV"},
      {"a to-do at 08:00, 3 hours before", kTodoType, {2024, 3, 1}, {8, 0}, {true, "3", "時", " なし"}, all,
       kAlarmOfToDos, kAlarmHours, {{2024, 3, 1}, {5, 0}}, nullptr},
      {"an alarm turned off", kTodoType, {2024, 3, 1}, {8, 0}, {false, "3", "時", " なし"}, all, kAlarmOfToDos,
       kAlarmHours, off, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoredEntry entry = WriteNewEntry(c.type, c.date, c.what);
    ASSERT_FALSE(entry.empty());
    // The new entry is made from a date alone, so the start time is filled in afterwards. Period
    // schedules have none and are left as they are.
    if (c.type == kScheduleType) entry.As<ScheduleRecord>()->startTime = c.start;
    if (c.type == kTodoType) entry.As<ToDoRecord>()->startTime = c.start;
    // Edit is given only the key, so the start time has to be in the store before it runs.
    ASSERT_EQ(RewriteDBRecord(c.type, entry.data(), entry.size()), kRecordDone);
    std::vector<std::string> units;
    EXPECT_EQ(Edit(c.type, entry.key(), &c.input, &units), c.flag);
    EXPECT_EQ(units, c.units);
    // Read again by key: `entry` still holds the record from before the edit.
    StoredEntry stored = StoredEntry::Read(c.type, entry.key());
    ASSERT_FALSE(stored.empty());
    const CAlarmSetting alarm = AlarmOf(stored);
    EXPECT_EQ(alarm.IsOn(), c.input.on ? 1 : 0);
    EXPECT_EQ(alarm.GetUnit(), c.unit);
    EXPECT_EQ(std::to_string(alarm.GetAmount()), c.input.amount);
    EXPECT_EQ(std::string(alarm.GetSoundPath()), c.sound != nullptr ? folder_ + "\\" + c.sound : "");
    // The moment is a field of each record type, so the type picks the struct to look through. The
    // last branch is right for period schedules only, the one remaining type in the cases.
    const AlarmMoment* moment = c.type == kScheduleType     ? &stored.As<ScheduleRecord>()->alarmMoment
                                : c.type == kTodoType       ? &stored.As<ToDoRecord>()->alarmMoment
                                                            : &stored.As<PeriodScheduleRecord>()->alarmMoment;
    // Compares date and time in one go, byte by byte.
    EXPECT_EQ(std::memcmp(moment, &c.moment, sizeof c.moment), 0);
    // Storing the alarm must leave the rest of the entry alone; the subject stands for it.
    EXPECT_EQ(std::string(stored.subject()), c.what);
  }
  // The sound-file records are those of the two entries with a sound.
  EXPECT_EQ(AllRecords(kSoundType).size(), 2u);
}

TEST_F(EntryAlarmTest, CancelChangesNothing) {
  StoredEntry master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}});
  const std::vector<std::string> before = Snapshot();
  // Snapshot does not show alarm fields, as the test of a master's alarm relies on its staying
  // equal after a successful edit. The raw records are compared too, so a changed field would be
  // noticed.
  const auto records = AllRecords(kScheduleType);
  EXPECT_EQ(Edit(kRepeatType, master.key(), nullptr), 0);
  EXPECT_EQ(Edit(kScheduleType, AllEntriesOf(kScheduleType).front().key(), nullptr), 0);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(AllRecords(kScheduleType), records);
  EXPECT_TRUE(AllRecords(kSoundType).empty());
}

TEST_F(EntryAlarmTest, AnOccurrenceLeavesItsRepeatAndTheLastTakesTheMaster) {
  StoredEntry master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}});
  const AlarmInput input{true, "10", "分", nullptr};
  // Both keys are taken before the first edit, which detaches one of the schedules from its
  // repeat.
  std::vector<StoredEntry> occurrences = AllEntriesOf(kScheduleType);
  ASSERT_EQ(occurrences.size(), 2u);
  EXPECT_EQ(Edit(kScheduleType, occurrences[0].key(), &input), kAlarmOfSchedules);
  StoredEntry first = StoredEntry::Read(kScheduleType, occurrences[0].key());
  // An alarm of its own makes the occurrence a single entry: its repeat key is unset and the
  // master finds one occurrence instead of two.
  EXPECT_FALSE(IsRecordKeySet(first.repeatKey()));
  EXPECT_EQ(first.As<ScheduleRecord>()->alarmOn, 1);
  EXPECT_EQ(FindOccurrences(*master.As<RepeatRecord>()).size(), 1u);
  ExpectRepeatsAndLinksAgree("after the first");

  // Now the last occurrence leaves. A master without occurrences may not stay, so it goes, while
  // both schedules remain as single entries.
  EXPECT_EQ(Edit(kScheduleType, occurrences[1].key(), &input), kAlarmOfSchedules);
  EXPECT_TRUE(AllEntriesOf(kRepeatType).empty());
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 2u);
  ExpectRepeatsAndLinksAgree("after the last");
}

TEST_F(EntryAlarmTest, AMasterPassesItsAlarmToEveryOccurrenceOrNoneWhenAWriteFails) {
  const AlarmInput input{true, "1", "日", "GONG.WAV"};
  StoredEntry master = WriteRepeat({{2024, 6, 3}, {2024, 6, 10}, {2024, 6, 17}});
  int failures = 0;
  // Fails the first write, then the second, and so on, so that each write of the edit is the
  // failing one once. The loop ends when an edit succeeds without reaching its fault.
  for (int failing = 1;; ++failing) {
    const std::vector<std::string> before = Snapshot();
    int flag;
    bool fired;
    {
      // The block limits the fault to the edit. Whether it fired has to be read before the brace,
      // where the fault object ends.
      FailingWrite fault(kEntryFiles, failing);
      flag = Edit(kRepeatType, master.key(), &input);
      fired = fault.Fired();
    }
    if (flag == 0) {
      // A failed round leaves all alarms off, so the next one starts from the same state with the
      // fault one write later.
      ++failures;
      // No record took the alarm (their update times are the data library's).
      EXPECT_EQ(Snapshot(), before) << "write " << failing;
      EXPECT_EQ(AlarmsOn(), 0) << "write " << failing;
      continue;
    }
    EXPECT_EQ(flag, kAlarmOfSchedules);
    EXPECT_EQ(Snapshot(), before);  // the same entries, masters and links
    EXPECT_EQ(AlarmsOn(), 4);
    // A success alone does not end the loop: if the fault fired and the edit still succeeded,
    // later writes have not been tried yet.
    if (!fired) break;
  }
  // At least three different writes must have failed and been taken back; otherwise the loop would
  // have shown little.
  EXPECT_GT(failures, 2);
  StoredEntry stored = StoredEntry::Read(kRepeatType, master.key());
  EXPECT_EQ(stored.As<RepeatRecord>()->alarmOn, 1);
  EXPECT_EQ(stored.As<RepeatRecord>()->alarmUnit, kAlarmDays);
  for (const StoredEntry& occurrence : AllEntriesOf(kScheduleType)) {
    const ScheduleRecord* r = occurrence.As<ScheduleRecord>();
    // Unlike an alarm set on one occurrence, an alarm set on the master keeps the occurrences in
    // their repeat.
    EXPECT_TRUE(SameKey(r->repeatKey, master.key()));
    EXPECT_EQ(r->alarmOn, 1);
    // Master and occurrences share one sound record by its key.
    EXPECT_TRUE(SameKey(r->soundKey, stored.As<RepeatRecord>()->soundKey));
    // A day before its own date, at its own time.
    const RecordDate before = RecordDateOfDayNumber(DayNumberOf(r->date) - 1);
    // The alarm is reckoned from each occurrence, not from the master: the one on 3 June gets 2
    // June at 09:30, the one on 10 June gets 9 June.
    const AlarmMoment expected = {before, {9, 30}};
    EXPECT_EQ(std::memcmp(&r->alarmMoment, &expected, sizeof expected), 0);
  }
  EXPECT_EQ(SoundPathOf(stored.As<RepeatRecord>()->soundKey), folder_ + "\\GONG.WAV");
}

}  // namespace

namespace {

TEST_F(EntryAlarmTest, AGroupsEntryChangesOnlyWithItsPassword) {
  StoredEntry entry = WriteNewEntry(kScheduleType, {2024, 6, 3}, "グループ会議");
  // Stored with another division than the 1 the repeats here use, which makes the edit ask the
  // frame first.
  entry.As<ScheduleRecord>()->division = 7;
  ASSERT_EQ(RewriteDBRecord(kScheduleType, entry.data(), entry.size()), kRecordDone);
  const AlarmInput input{true, "10", "分", nullptr};
  // The frame's answer to the request: 0 refuses, 1 grants.
  host_->frame.groupAnswer = 0;
  EXPECT_EQ(Edit(kScheduleType, entry.key(), &input), 0);
  // One request was sent, so the edit ended at the refusal and not for some other reason.
  EXPECT_EQ(host_->frame.Count(0x0405), 1);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, entry.key()).As<ScheduleRecord>()->alarmOn, 0);
  // Same entry and same input as before; only the answer differs, so it alone decides whether the
  // alarm is stored.
  host_->frame.groupAnswer = 1;
  EXPECT_EQ(Edit(kScheduleType, entry.key(), &input), kAlarmOfSchedules);
  EXPECT_EQ(StoredEntry::Read(kScheduleType, entry.key()).As<ScheduleRecord>()->alarmOn, 1);
}

}  // namespace
