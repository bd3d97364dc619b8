// What OK of the entry dialog stores: a table of inputs typed into each page (with the alarm
// and repeat rule the dialog holds) and the fields of the records in the data file, the alarm
// moment and a repeat master with its occurrences among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/global_memory.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/tests/entry/entry_test_support.h"
#include "testsupport/schedule_records.h"
#include "testsupport/write_faults.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_rule.h"
#include "util/records/stored_entry.h"

namespace {

bool operator==(const RecordDate& a, const RecordDate& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

// Month and day are not padded, so 3 June 2024 gives "2024-6-3". Expected strings must be written
// the same way, and sorting them as text puts "2024-6-10" before "2024-6-3". A date whose fields
// hold 0xFFFF is not hidden and prints as 65535-65535-65535.
std::string DateText(const RecordDate& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}
// The hour alone decides whether there is a time: 0xFFFF prints as --:--, whatever the minute
// holds. Minutes are not padded either, so five past eight would read 8:5.
std::string MomentText(const AlarmMoment& m) {
  return DateText(m.date) + " " + (m.time.hour == 0xFFFF ? std::string("--:--")
                                                         : std::to_string(m.time.hour) + ":" + std::to_string(m.time.minute));
}

// Weekly on Mondays of June 2024.
void RepeatWeekly(RepeatInfo& repeat) {
  repeat.noRepeat = 0;
  repeat.repeatOn = TRUE;
  repeat.kind = kRepeatWeekly;
  repeat.interval = 1;
  repeat.rangeStart = {2024, 6, 3};
  repeat.rangeEnd = {2024, 6, 30};
  // The dates are given outright rather than worked out from the interval and range. The save
  // writes one schedule for each of them, so four dates here mean four records in the check.
  repeat.dates = {{2024, 6, 3}, {2024, 6, 10}, {2024, 6, 17}, {2024, 6, 24}};
}

// One row of the table. fill runs while the dialog is open and before OK; check runs after the
// dialog has closed and reads the records back from the store. An ASSERT that fails in either one
// leaves just that function, so the loop goes on with the next row.
struct SaveCase {
  const char* name;
  // Serves as the entry kind and as the tab to open, and gives the bit expected from ChangedKinds,
  // so a row must fill the page that belongs to its type.
  int type;  // the tab saved
  std::function<void(CScheduleEntryDlg&)> fill;
  std::function<void()> check;
};

// Built on the first call and kept for the rest of the run. The functions capture nothing, so no
// row carries state over to another.
const std::vector<SaveCase>& Cases() {
  static const std::vector<SaveCase> cases = {
      {"a timed schedule with an alarm ten minutes before", kScheduleType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.SchedulePage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.3");
         Type(p, IDC_ENTRY_START_HOUR, "10");
         Type(p, IDC_ENTRY_START_MINUTE, "0");
         Type(p, IDC_ENTRY_END_HOUR, "11");
         Type(p, IDC_ENTRY_END_MINUTE, "30");
         Type(p, IDC_ENTRY_SUBJECT, "定例会議");
         Click(p, IDC_ENTRY_SECRET);
         // On, unit, amount: the check reads these back as alarmOn 1, kAlarmMinutes and 10. The
         // moment is counted back from the start, so 10:00 less ten minutes is 9:50 on the same
         // day.
         d.Alarm().Set(1, kAlarmMinutes, 10, "");
       },
       [] {
         std::vector<StoredEntry> all = AllEntriesOf(kScheduleType);
         ASSERT_EQ(all.size(), 1u);
         const ScheduleRecord* r = all[0].As<ScheduleRecord>();
         // The record's length varies with its subject: 92 bytes plus the subject's bytes. strlen
         // counts bytes, not characters, so each kanji adds more than one.
         EXPECT_EQ(all[0].size(), 92u + std::strlen("定例会議"));
         // The unary plus turns the field into a promoted temporary. EXPECT_EQ then binds its
         // reference to that value instead of to the field inside the record, and small integers
         // print as numbers.
         EXPECT_EQ(+r->key.word[0], 0u);
         EXPECT_NE(+r->key.word[1], 0u);
         EXPECT_EQ(+r->secret, 1);
         // The row never touches the division, so 1 is what a new entry gets. EntryEditing finds
         // the same value once a group entry has been made personal.
         EXPECT_EQ(+r->division, 1u);
         EXPECT_EQ(DateText(r->date), "2024-6-3");
         EXPECT_EQ(+r->startTime.hour, 10);
         EXPECT_EQ(+r->endTime.hour, 11);
         EXPECT_EQ(+r->endTime.minute, 30);
         EXPECT_FALSE(IsRecordKeySet(r->repeatKey));
         EXPECT_EQ(+r->alarmOn, 1);
         EXPECT_EQ(+r->alarmUnit, kAlarmMinutes);
         EXPECT_EQ(+r->alarmAmount, 10);
         EXPECT_EQ(MomentText(r->alarmMoment), "2024-6-3 9:50");
         EXPECT_STREQ(all[0].subject(), "定例会議");
       }},
      {"a schedule without a time, alarm a day before", kScheduleType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.SchedulePage();
         Type(p, IDC_ENTRY_DATE1, "2001.1.1");
         // This click switches the time off, which the record shows as 0xFFFF in the hours and
         // minutes, not as midnight.
         Click(p, IDC_ENTRY_TIME_CHECK);
         Type(p, IDC_ENTRY_SUBJECT, "元日");
         d.Alarm().Set(1, kAlarmDays, 2, "");
       },
       [] {
         std::vector<StoredEntry> all = AllEntriesOf(kScheduleType);
         ASSERT_EQ(all.size(), 1u);
         const ScheduleRecord* r = all[0].As<ScheduleRecord>();
         EXPECT_EQ(+r->startTime.hour, 0xFFFF);
         EXPECT_EQ(+r->startTime.minute, 0xFFFF);
         EXPECT_EQ(+r->endTime.hour, 0xFFFF);
         // Two days back from 1 January 2001 crosses both the month and the year, giving 30
         // December 2000. With no start time to count from, the alarm moment has a date but no
         // time.
         EXPECT_EQ(MomentText(r->alarmMoment), "2000-12-30 --:--");
       }},
      {"a period with an alarm on the day", kPeriodScheduleType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.PeriodPage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.1");
         Type(p, IDC_ENTRY_DATE2, "2024.6.3");
         Type(p, IDC_ENTRY_SUBJECT, "出張");
         d.Alarm().Set(1, kAlarmDays, 0, "");
       },
       [] {
         std::vector<StoredEntry> all = AllEntriesOf(kPeriodScheduleType);
         ASSERT_EQ(all.size(), 1u);
         const PeriodScheduleRecord* r = all[0].As<PeriodScheduleRecord>();
         EXPECT_EQ(all[0].size(), 100u + std::strlen("出張"));
         EXPECT_EQ(DateText(r->startDate), "2024-6-1");
         EXPECT_EQ(DateText(r->endDate), "2024-6-3");
         EXPECT_EQ(+r->alarmUnit, kAlarmDays);
         EXPECT_EQ(+r->alarmAmount, 0);
         // The alarm of a period counts from its first day: zero days before 1 June is 1 June, not
         // the closing 3 June.
         EXPECT_EQ(MomentText(r->alarmMoment), "2024-6-1 --:--");
       }},
      {"a finished to-do hidden when finished, by a new person", kTodoType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.ToDoPage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.5");
         Type(p, IDC_ENTRY_DATE2, "2024.6.7");
         Click(p, IDC_TODO_PRIORITY_B);
         Type(p, IDC_TODO_PERSON, "山田");
         Click(p, IDC_TODO_FINISHED);
         Type(p, IDC_TODO_FINISH_DATE, "2024.6.6");
         Click(p, IDC_TODO_HIDE_FINISHED);
         Type(p, IDC_ENTRY_SUBJECT, "見積書");
       },
       [] {
         std::vector<StoredEntry> all = AllEntriesOf(kTodoType);
         ASSERT_EQ(all.size(), 1u);
         const ToDoRecord* r = all[0].As<ToDoRecord>();
         EXPECT_EQ(all[0].size(), 146u + std::strlen("見積書"));
         EXPECT_EQ(+r->state, kToDoFinishedHidden);
         // For a finished to-do the state date is the finish date, 6 June, and not either end of
         // the due period. The open to-do in the next row gets its first due day here instead.
         EXPECT_EQ(DateText(r->stateDate), "2024-6-6");
         EXPECT_EQ(DateText(r->dueFrom), "2024-6-5");
         EXPECT_EQ(DateText(r->dueTo), "2024-6-7");
         EXPECT_EQ(+r->startTime.hour, 0xFFFF) << "a period of days has no time";
         EXPECT_EQ(+r->priority, 2);
         EXPECT_EQ(+r->finished, 1);
         EXPECT_EQ(+r->hideWhenFinished, 1);
         EXPECT_STREQ(r->person, "山田");
         EXPECT_EQ(MomentText(r->alarmMoment), "65535-65535-65535 --:--") << "no alarm: every byte 0xFF";
         // A count of 1 shows that the name typed on the page was added to the person list as part
         // of the save. The list is a global memory block still owned by the preferences, so it is
         // locked to read its first name and unlocked, but not freed.
         const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
         ASSERT_EQ(prefs->personCount, 1);
         EXPECT_STREQ(static_cast<const char*>(GlobalLock(prefs->persons)), "山田");
         GlobalUnlock(prefs->persons);
       }},
      {"an open-ended to-do", kTodoType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.ToDoPage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.5");
         Type(p, IDC_ENTRY_DATE2, "");
         Click(p, IDC_TODO_HIDE_OVERDUE);
         Type(p, IDC_ENTRY_SUBJECT, "整理");
       },
       [] {
         std::vector<StoredEntry> all = AllEntriesOf(kTodoType);
         ASSERT_EQ(all.size(), 1u);
         const ToDoRecord* r = all[0].As<ToDoRecord>();
         // An emptied end date is stored as 0xFFFF in its fields, neither as zero nor as a copy of
         // the start date.
         EXPECT_EQ(+r->dueTo.year, 0xFFFF);
         EXPECT_EQ(+r->dueTo.day, 0xFFFF);
         EXPECT_EQ(+r->state, kToDoOpenHiddenWhenOverdue);
         EXPECT_EQ(DateText(r->stateDate), "2024-6-5");
         EXPECT_EQ(+r->priority, 1);
       }},
      {"a weekly schedule: the master and one entry per date", kScheduleType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.SchedulePage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.3");
         Type(p, IDC_ENTRY_START_HOUR, "9");
         Type(p, IDC_ENTRY_START_MINUTE, "15");
         Type(p, IDC_ENTRY_END_HOUR, "10");
         Type(p, IDC_ENTRY_END_MINUTE, "0");
         Type(p, IDC_ENTRY_SUBJECT, "朝会");
         d.Alarm().Set(1, kAlarmHours, 1, "");
         RepeatWeekly(d.Repeat());
       },
       [] {
         std::vector<StoredEntry> masters = AllEntriesOf(kRepeatType);
         ASSERT_EQ(masters.size(), 1u);
         const RepeatRecord* m = masters[0].As<RepeatRecord>();
         EXPECT_EQ(masters[0].size(), 184u + std::strlen("朝会"));
         EXPECT_EQ(+m->entryKind, kRepeatOfSchedules);
         EXPECT_EQ(+m->division, 1u);
         EXPECT_EQ(DateText(m->firstDate), "2024-6-3");
         // A repeat of schedules has no second date and leaves it zero. A repeat of periods keeps
         // the end of its first period there, as the next row checks.
         EXPECT_EQ(+m->secondDate.year, 0);
         EXPECT_EQ(+m->startTime.hour, 9);
         EXPECT_EQ(+m->startTime.minute, 15);
         EXPECT_EQ(+m->repeatKind, kRepeatWeekly);
         EXPECT_EQ(DateText(m->rangeEnd), "2024-6-30");
         EXPECT_EQ(+m->alarmOn, 1);
         EXPECT_EQ(+m->alarmUnit, kAlarmHours);
         EXPECT_STREQ(masters[0].subject(), "朝会");
         std::vector<StoredEntry> all = AllEntriesOf(kScheduleType);
         ASSERT_EQ(all.size(), 4u);
         std::vector<std::string> got;
         for (const StoredEntry& e : all) {
           const ScheduleRecord* r = e.As<ScheduleRecord>();
           // The master's key in each occurrence is what ties it to the repeat; a single schedule
           // leaves this key unset.
           EXPECT_TRUE(SameKey(r->repeatKey, m->key));
           got.push_back(DateText(r->date) + " " + MomentText(r->alarmMoment));
         }
         // Sorting makes the check independent of the order in which the store returns the
         // entries. The order is that of text, which is why 3 June comes last in the expected
         // list. Each alarm is an hour before 9:15 on its own day, not on the day of the first
         // occurrence.
         std::sort(got.begin(), got.end());
         EXPECT_EQ(got, (std::vector<std::string>{"2024-6-10 2024-6-10 8:15", "2024-6-17 2024-6-17 8:15",
                                                 "2024-6-24 2024-6-24 8:15", "2024-6-3 2024-6-3 8:15"}));
         ExpectRepeatsAndLinksAgree("after the save");
       }},
      {"a repeating period keeps its length", kPeriodScheduleType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.PeriodPage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.1");
         Type(p, IDC_ENTRY_DATE2, "2024.6.3");
         Type(p, IDC_ENTRY_SUBJECT, "展示会");
         RepeatInfo& r = d.Repeat();
         r.repeatOn = TRUE;
         r.kind = kRepeatMonthly;
         r.dates = {{2024, 6, 1}, {2024, 7, 1}, {2024, 8, 1}};
       },
       [] {
         std::vector<std::string> got;
         for (const StoredEntry& e : AllEntriesOf(kPeriodScheduleType))
           got.push_back(DateText(e.As<PeriodScheduleRecord>()->startDate) + "/" +
                         DateText(e.As<PeriodScheduleRecord>()->endDate));
         std::sort(got.begin(), got.end());
         // Each start date keeps the two days between the typed dates: 1 to 3 June becomes 1 to 3
         // July and 1 to 3 August.
         EXPECT_EQ(got, (std::vector<std::string>{"2024-6-1/2024-6-3", "2024-7-1/2024-7-3", "2024-8-1/2024-8-3"}));
         ASSERT_EQ(AllEntriesOf(kRepeatType).size(), 1u);
         EXPECT_EQ(DateText(AllEntriesOf(kRepeatType)[0].As<RepeatRecord>()->secondDate), "2024-6-3");
       }},
      {"a daily to-do is its master alone", kTodoType,
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.ToDoPage();
         Type(p, IDC_ENTRY_DATE1, "2024.6.5");
         Type(p, IDC_ENTRY_DATE2, "2024.6.5");
         Type(p, IDC_TODO_PERSON, "佐藤");
         Type(p, IDC_ENTRY_SUBJECT, "日報");
         RepeatInfo& r = d.Repeat();
         r.repeatOn = TRUE;
         r.kind = kRepeatDailyToDo;
         // With no dates there is nothing to write one entry for, so the person and priority can
         // be read back from the master alone.
         r.dates.clear();
       },
       [] {
         EXPECT_TRUE(AllEntriesOf(kTodoType).empty());
         std::vector<StoredEntry> masters = AllEntriesOf(kRepeatType);
         ASSERT_EQ(masters.size(), 1u);
         const RepeatRecord* m = masters[0].As<RepeatRecord>();
         EXPECT_EQ(+m->entryKind, kRepeatOfToDos);
         EXPECT_EQ(+m->repeatKind, kRepeatDailyToDo);
         EXPECT_STREQ(m->person, "佐藤");
         EXPECT_EQ(+m->priority, 1);
       }},
  };
  return cases;
}

class EntrySaving : public EntryDialogTest {};

TEST_F(EntrySaving, EachPageStoresItsFieldsAsTheRecordsOfTheDataFile) {
  for (const SaveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The fixture has already been set up for the test, so it is torn down first and then rebuilt.
    // Each row thus starts on fresh data, and the record counts in the checks hold whatever the
    // row before it stored.
    TearDown();
    SetUp();
    CScheduleEntryDlg dialog(c.type, 0, CTime(2024, 6, 3, 0, 0, 0), CTime(2024, 6, 3, 0, 0, 0), nullptr, c.type);
    INT_PTR result = Run(dialog, [&](CScheduleEntryDlg& d) {
      // The casts give the branches one common pointer type, since pointers to different page
      // classes do not convert to each other. If the wrong page is open, the ASSERT returns before
      // anything is typed or confirmed.
      ASSERT_EQ(d.CurrentPage(), c.type == 1   ? static_cast<CEntryPage*>(&d.SchedulePage())
                                 : c.type == 2 ? static_cast<CEntryPage*>(&d.PeriodPage())
                                               : static_cast<CEntryPage*>(&d.ToDoPage()));
      c.fill(d);
      Confirm(d);
    });
    EXPECT_EQ(result, IDOK);
    // No row should raise a question, so any message box is a failure and its text is reported.
    for (const MessageBoxRequest& box : boxes_.asked()) ADD_FAILURE() << "asked: " << box.text;
    // Type 1 sets bit 0 and type 2 sets bit 1, giving 1 and 2. A repeat reports just the kind of
    // its entries, although its master is stored as well.
    EXPECT_EQ(dialog.ChangedKinds(), WPARAM(1) << (c.type - 1));
    // Exactly one message is expected per save, even for the weekly row, which writes a master and
    // four schedules.
    EXPECT_EQ(host_->frame.Count(0x040A), 1) << "the alarm program is told";
    EXPECT_GE(host_->listener.heard, 1) << "the screens reload";
    c.check();
  }
}

// The person list is part of the data file: a new name marks the file changed even when the
// to-do it came with cannot be stored.
TEST_F(EntrySaving, ANewPersonMarksTheDataFileChangedThoughTheToDoFails) {
  // The empty name is the counter-case: the same to-do fails in the same way, but with no new name
  // the file must stay unmarked. That shows the mark comes from the person list and not from the
  // attempted write.
  for (const char* person : {"", "田中"}) {
    SCOPED_TRACE(person);
    TearDown();
    SetUp();
    // The flag is cleared after SetUp, so a mark found at the end was made by the dialog.
    SetFileDirty(kAllTypes, FALSE);
    CScheduleEntryDlg dialog(kTodoType, 0, CTime(2024, 6, 3, 0, 0, 0), CTime(2024, 6, 3, 0, 0, 0), nullptr, kTodoType);
    // Fails the first write to the to-do file. It is created before the dialog runs and ends with
    // the loop body, so the next round's TearDown and SetUp work without the fault.
    FailingWrite fault({"todo4"}, 1);
    Run(dialog, [&](CScheduleEntryDlg& d) {
      CEntryPage& p = d.ToDoPage();
      Type(p, IDC_ENTRY_DATE1, "2024.6.5");
      Type(p, IDC_TODO_PERSON, person);
      Type(p, IDC_ENTRY_SUBJECT, "見積書");
      Confirm(d);
    });
    EXPECT_TRUE(fault.Fired());
    EXPECT_TRUE(AllEntriesOf(kTodoType).empty());
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    EXPECT_EQ(prefs->personCount, *person != 0 ? 1 : 0);
    // Comparing with FALSE turns the BOOL into a bool, so any nonzero flag counts as marked.
    EXPECT_EQ(GetFileDirty(kAllTypes) != FALSE, *person != 0);
  }
}

}  // namespace
