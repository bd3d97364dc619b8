// The entry, alarm and repeat-list commands of the loaded module: the entry dialog opens on the
// kind's tab and saves what is typed, a change rewrites the selected line's record under its
// key and selects the to-dos it made, the alarm settings store the selected entry's alarm, and
// the list of repeating schedules is one window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/records/repeat_records.h"
#include "schedule/repeat/repeat_list_dlg.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "util/records/repeat_rule.h"

namespace {

// Command ids that the tests send through HostedModule::Command. New, change and alarm each have
// one id for the schedule side and another for to-dos.
constexpr UINT kNewEntry = 32823;
constexpr UINT kChangeEntry = 32824;
constexpr UINT kNewToDo = 32893;
constexpr UINT kChangeToDo = 32894;
constexpr UINT kEntryAlarm = 32825;
constexpr UINT kToDoAlarm = 32895;
constexpr UINT kRepeatList = 32842;
constexpr UINT kOpenFile = 32779;
constexpr UINT kCurrentToDos = 32942;
constexpr int kToDoListId = 1013;

// The page on the dialog's selected tab.
HWND ShownPage(HWND dialog) {
  // Each entry page has a subject edit under the same id, so visibility is what tells the selected
  // page from the others. The tab control is a child too, but has no such edit.
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::IsWindowVisible(child) && ::GetDlgItem(child, IDC_ENTRY_SUBJECT) != 0) return child;
  }
  return 0;
}

// A case with a lineType changes an existing record of that type; one without makes a new entry.
// tab is the zero-based index that TCM_GETCURSEL returns, so a to-do is 2 here. A null snapshot
// takes none.
struct CommandCase {
  const char* name;
  UINT command;
  int16_t lineType;  // the selected line's record; 0 for none
  int tab;
  std::string subject;  // shown when the dialog opens
  const char* snapshot;
};

// Runs the commands in a loaded module over a new, empty data file. The module is shared by all
// cases of one test, so records and settings written by an earlier case are still there for the
// next.
class EntryCommands : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // Loaded after the base class has set up the data file. A failed load ends SetUp with a fatal
    // failure, and the test body does not run.
    module_ = std::make_unique<HostedModule>();
    ASSERT_TRUE(module_->loaded());
    module_->Start();
    module_->SetCurrentDate(2024, 9, 2);
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    // Released before the base class tears down the data file, the reverse of the order in SetUp,
    // so the module does not outlive the data it works on.
    module_.reset();
    NewDataFileTest::TearDown();
  }

  std::unique_ptr<HostedModule> module_;
  // Built with the fixture, before SetUp starts the module, so it is in place for any message box
  // the module shows.
  ScriptedResponder boxes_;
};

TEST_F(EntryCommands, EachCommandOpensTheDialogOnItsKindAndSavesWhatIsTyped) {
  const std::vector<CommandCase> cases = {
      {"new schedule", kNewEntry, 0, 0, "", "entry_program_new_schedule"},
      {"new to-do", kNewToDo, 0, 2, "", "entry_program_new_todo"},
      {"change a schedule", kChangeEntry, kScheduleType, 0, "定例会", nullptr},
      {"change a to-do", kChangeToDo, kTodoType, 2, "報告書", nullptr},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoredEntry line;
    if (c.lineType != 0) {
      // The record is stored first and then put on a list line, which is selected and given the
      // focus. The command below carries no list handle, so selection and focus are what point it
      // to the record.
      line = WriteEntry(c.lineType, {2024, 9, 2}, c.subject.c_str(), {10, 0}, {11, 0});
      HWND list = module_->AddRecordList(module_->VisiblePanel());
      module_->AddLine(list, LineOf(line), line);
      ::SendMessageA(list, LB_SETCURSEL, 0, 0);
      ::SetFocus(list);
    }
    // Counted after the line's record is written, so a change must leave the number as it is. The
    // new schedule goes from 0 to 1; the later change writes its own line first, starts at 2 and
    // must end at 2.
    const size_t before = AllEntriesOf(c.lineType != 0 ? c.lineType : (c.tab == 2 ? kTodoType : kScheduleType)).size();
    bool opened = false;
    // Set up before the command is sent, because the command runs the modal dialog and does not
    // return until this step closes it.
    ModalScript script({[&] {
      HWND dialog = FindDialog("ｽｹｼﾞｭｰﾙ登録");
      ASSERT_NE(dialog, 0u);
      opened = true;
      EXPECT_EQ(::SendMessageA(::GetDlgItem(dialog, IDC_ENTRY_TABS), TCM_GETCURSEL, 0, 0), c.tab);
      HWND page = ShownPage(dialog);
      ASSERT_NE(page, 0u);
      EXPECT_EQ(ControlText(page, IDC_ENTRY_SUBJECT), c.subject);
      // The typed subject contains the case's name, which makes it unique among the records left
      // by earlier cases and lets the search below find the right one.
      TypeInto(page, IDC_ENTRY_SUBJECT, std::string(c.name) + "の要件");
      // The current date is September 2, so typing the 3rd shows that the saved date comes from
      // the page and not from the default.
      if (c.lineType == 0) TypeInto(page, IDC_ENTRY_DATE1, "2024.9.3");
      if (c.snapshot != nullptr) SnapshotWindow(dialog, c.snapshot);
      ClickControl(dialog, IDOK);
    }});
    module_->Command(c.command);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(opened);
    const int16_t type = c.lineType != 0 ? c.lineType : (c.tab == 2 ? kTodoType : kScheduleType);
    std::vector<StoredEntry> entries = AllEntriesOf(type);
    const std::string subject = std::string(c.name) + "の要件";
    auto saved = std::find_if(entries.begin(), entries.end(), [&](const StoredEntry& e) { return subject == e.subject(); });
    // Checked before saved is dereferenced below; a missing record ends the test here.
    ASSERT_NE(saved, entries.end());
    if (c.lineType != 0) {
      EXPECT_EQ(entries.size(), before) << "changed, not added";
      // The same key proves that the stored record was rewritten and not deleted and added again,
      // which the count alone would not show.
      EXPECT_TRUE(SameKey(saved->key(), line.key()));
    } else {
      EXPECT_EQ(entries.size(), before + 1);
      EXPECT_EQ(saved->firstDate().day, 3);
    }
  }
  EXPECT_TRUE(boxes_.asked().empty());
}

// The year screens offer a period: from the current date to a week on, or to the month's end
// from the 22nd, in the year planner's summary; the day alone otherwise; a schedule for a window
// of the week view.
TEST_F(EntryCommands, TheNewEntryCommandOnTheYearScreensOffersTheirPeriod) {
  // type is the kind the entry is expected to be saved as. first and last are both compared for a
  // period schedule; a schedule has a single date, so first alone is used.
  struct YearCase {
    const char* name;
    int view;    // 3 year planner, 4 year calendar
    int format;  // 1 detail, 2 summary
    int day;     // of March 2024
    bool fromWeekView;
    int16_t type;
    RecordDate first, last;
  };
  // The week counts both ends: from the 10th it runs to the 16th, and from the 25th to the 31st,
  // the month's last day. The detail format and the year calendar give one day, so first equals
  // last.
  const YearCase cases[] = {
      {"summary on the 25th", 3, 2, 25, false, kPeriodScheduleType, {2024, 3, 25}, {2024, 3, 31}},
      {"summary on the 10th", 3, 2, 10, false, kPeriodScheduleType, {2024, 3, 10}, {2024, 3, 16}},
      {"detail", 3, 1, 10, false, kPeriodScheduleType, {2024, 3, 10}, {2024, 3, 10}},
      {"year calendar", 4, 2, 25, false, kPeriodScheduleType, {2024, 3, 25}, {2024, 3, 25}},
      {"from the week view", 3, 2, 25, true, kScheduleType, {2024, 3, 25}, {2024, 3, 25}},
  };
  for (const YearCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    // The view and its format are written to the settings before the command, which is sent while
    // these values are current.
    WritePrefs(prefs, screen_prefs::kScheduleView, c.view);
    WritePrefs(prefs, screen_prefs::kYearPlannerFormat, c.format);
    module_->SetCurrentDate(2024, 3, c.day);
    const std::string subject = std::string(c.name) + "の予定";
    ModalScript script({[&] {
      HWND dialog = FindDialog("ｽｹｼﾞｭｰﾙ登録");
      ASSERT_NE(dialog, 0u);
      HWND page = ShownPage(dialog);
      ASSERT_NE(page, 0u);
      TypeInto(page, IDC_ENTRY_SUBJECT, subject);
      ClickControl(dialog, IDOK);
    }});
    // Passing a window of the week panel as the command's lParam makes the new entry a schedule,
    // although the settings still name the year planner.
    const HWND weekView = ::GetDlgItem(module_->weekPanel(), 1013);
    module_->Command(kNewEntry, c.fromWeekView ? LPARAM(weekView) : 0);
    EXPECT_TRUE(script.Done());
    // Only records of the expected type are searched, so an entry saved as the wrong kind is
    // reported as not found.
    std::vector<StoredEntry> entries = AllEntriesOf(c.type);
    auto saved = std::find_if(entries.begin(), entries.end(), [&](const StoredEntry& e) { return subject == e.subject(); });
    ASSERT_NE(saved, entries.end());
    if (c.type == kPeriodScheduleType) {
      EXPECT_EQ(saved->As<PeriodScheduleRecord>()->startDate, c.first);
      EXPECT_EQ(saved->As<PeriodScheduleRecord>()->endDate, c.last);
    } else {
      EXPECT_EQ(saved->As<ScheduleRecord>()->date, c.first);
    }
  }
}

// What the alarm settings are given: the alarm turned on so long before, or Cancel.
struct AlarmAnswer {
  const char* amount;  // null: Cancel
  const char* unit;
};

// In these cases the host is told 1 for a schedule, 2 for a period schedule and 4 for a to-do, and
// nothing after Cancel. moment is the point in time the record must hold afterwards.
struct AlarmCommandCase {
  const char* name;
  UINT command;
  int16_t type;
  AlarmAnswer answer;
  std::vector<WPARAM> updates;  // what the host is told
  AlarmMoment moment;
  bool lineSelected;  // afterwards
};

TEST_F(EntryCommands, TheAlarmCommandsStoreTheSelectedEntrysAlarm) {
  // A record without an alarm holds 0xFFFF in every field of the moment, which is what Cancel has
  // to leave behind.
  const AlarmMoment none = {{0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF}};
  // Moments are counted back from September 2, 10:00: 10 minutes give 9:50, 1 hour gives 9:00. The
  // period schedule has no time of day, so 2 days give August 31 with kNoRecordTime.
  const std::vector<AlarmCommandCase> cases = {
      {"a schedule, 10 minutes before", kEntryAlarm, kScheduleType, {"10", "分"}, {1}, {{2024, 9, 2}, {9, 50}}, true},
      {"a period schedule, 2 days before", kEntryAlarm, kPeriodScheduleType, {"2", "日"}, {2},
       {{2024, 8, 31}, kNoRecordTime}, true},
      {"a to-do from the to-do panel, 1 hour before", kToDoAlarm, kTodoType, {"1", "時"}, {4}, {{2024, 9, 2}, {9, 0}},
       false},
      {"cancelled", kEntryAlarm, kScheduleType, {nullptr, nullptr}, {}, none, true},
  };
  for (const AlarmCommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoredEntry line = WriteEntry(c.type, {2024, 9, 2}, c.name, {10, 0}, {11, 0});
    ASSERT_FALSE(line.empty());
    HWND list = module_->AddRecordList(module_->VisiblePanel());
    module_->AddLine(list, LineOf(line), line);
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    ::SetFocus(list);
    // The module lives through all cases, so the notices of the previous one are cleared before
    // this command.
    module_->alarmUpdates.clear();
    bool opened = false;
    ModalScript script({[&] {
      HWND dialog = FindDialog("ｱﾗｰﾑの設定");
      ASSERT_NE(dialog, 0u);
      opened = true;
      if (c.answer.amount == nullptr) {
        ClickControl(dialog, IDCANCEL);
        return;
      }
      CheckDlgButton(dialog, IDC_ALARM_ON, BST_CHECKED);
      TypeInto(dialog, IDC_ALARM_AMOUNT, c.answer.amount);
      // CB_SELECTSTRING with -1 searches from the top and selects the first unit that begins with
      // this text, so the case does not depend on the order of the units.
      SendDlgItemMessageA(dialog, IDC_ALARM_UNIT, CB_SELECTSTRING, WPARAM(-1), LPARAM(c.answer.unit));
      ClickControl(dialog, IDOK);
    }});
    module_->Command(c.command);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(opened);
    // Read again from the data file by key, because line still holds the record as it was before
    // the command.
    StoredEntry stored = StoredEntry::Read(c.type, line.key());
    ASSERT_FALSE(stored.empty());
    // Each record type keeps its alarm moment at its own place, so the type decides which view of
    // the stored bytes is used.
    const AlarmMoment* moment = c.type == kScheduleType   ? &stored.As<ScheduleRecord>()->alarmMoment
                                : c.type == kTodoType     ? &stored.As<ToDoRecord>()->alarmMoment
                                                          : &stored.As<PeriodScheduleRecord>()->alarmMoment;
    // Compared byte for byte, so unset fields must hold exactly 0xFFFF and not merely some other
    // invalid value.
    EXPECT_EQ(std::memcmp(moment, &c.moment, sizeof c.moment), 0)
        << moment->date.year << "/" << moment->date.month << "/" << moment->date.day << " " << moment->time.hour << ":"
        << moment->time.minute;
    EXPECT_EQ(module_->alarmUpdates, c.updates);
    // The line is the only one, so a kept selection is index 0. After the to-do case the list
    // answers LB_ERR, which means that nothing is selected.
    EXPECT_EQ(::SendMessageA(list, LB_GETCURSEL, 0, 0), c.lineSelected ? 0 : LB_ERR);
    ::DestroyWindow(list);
  }
  // The data file was never saved: each alarm turned on says so, and nothing else is asked.
  ASSERT_EQ(boxes_.asked().size(), 3u);
  for (const auto& box : boxes_.asked()) EXPECT_EQ(box.text, "新規ﾌｧｲﾙの場合、ﾌｧｲﾙを保存しないとｱﾗｰﾑが実行されません。");
}

TEST_F(EntryCommands, AnAlarmOnAnOccurrenceTakesItOutOfItsRepeat) {
  StoredEntry master(kRepeatType, "定例");
  // rule points into master's own record, so the assignments below fill in the master itself.
  RepeatRecord* rule = master.As<RepeatRecord>();
  rule->entryKind = kRepeatOfSchedules;
  rule->division = 1;
  rule->firstDate = rule->rangeStart = {2024, 9, 2};
  rule->rangeEnd = {2024, 9, 9};
  rule->startTime = {9, 30};
  rule->endTime = {10, 0};
  rule->repeatKind = kRepeatWeekly;
  rule->interval = 1;
  std::vector<StoredEntry> occurrences;
  // A weekly rule from September 2 to September 9 has these two days. They are built by hand to
  // match the master's times.
  for (uint16_t day : {2, 9}) {
    StoredEntry entry(kScheduleType, "定例");
    entry.As<ScheduleRecord>()->division = 1;
    entry.As<ScheduleRecord>()->date = {2024, 9, day};
    entry.As<ScheduleRecord>()->startTime = {9, 30};
    entry.As<ScheduleRecord>()->endTime = {10, 0};
    occurrences.push_back(entry);
  }
  ASSERT_TRUE(SaveRepeat(master, false, occurrences, {}));
  std::vector<StoredEntry> schedules = AllEntriesOf(kScheduleType);
  ASSERT_EQ(schedules.size(), 2u);
  // The order in which the records are read back is not relied on; the one on the 2nd is picked by
  // its date. first refers into schedules, which must stay unchanged while it is used.
  const StoredEntry& first = schedules[0].As<ScheduleRecord>()->date.day == 2 ? schedules[0] : schedules[1];
  HWND list = module_->AddRecordList(module_->VisiblePanel());
  module_->AddLine(list, LineOf(first), first);
  ::SendMessageA(list, LB_SETCURSEL, 0, 0);
  ::SetFocus(list);
  ModalScript script({[&] {
    HWND dialog = FindDialog("ｱﾗｰﾑの設定");
    ASSERT_NE(dialog, 0u);
    CheckDlgButton(dialog, IDC_ALARM_ON, BST_CHECKED);
    TypeInto(dialog, IDC_ALARM_AMOUNT, "5");
    ClickControl(dialog, IDOK);
  }});
  // Here the list's handle goes along as lParam, in contrast to the alarm cases above, which send
  // the command without one.
  module_->Command(kEntryAlarm, LPARAM(list));
  EXPECT_TRUE(script.Done());
  for (const StoredEntry& schedule : AllEntriesOf(kScheduleType)) {
    const bool alarmed = schedule.As<ScheduleRecord>()->date.day == 2;
    EXPECT_EQ(schedule.As<ScheduleRecord>()->alarmOn, alarmed ? 1 : 0);
    // The schedule on the 2nd now has an alarm of its own and no repeat key, while the one on the
    // 9th has no alarm and still points to its master.
    EXPECT_EQ(IsRecordKeySet(schedule.repeatKey()), !alarmed) << "the alarmed one leaves its repeat";
  }
  // The master remains, as the occurrence on the 9th still belongs to it.
  EXPECT_EQ(AllEntriesOf(kRepeatType).size(), 1u);
}

TEST_F(EntryCommands, AChangedToDoSelectsTheToDoItMade) {
  WriteEntry(kTodoType, {2024, 9, 2}, "報告書");
  // The settings are written before the command that follows, and the list is looked up after it,
  // so that it is the one on the panel then visible.
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  WritePrefs(prefs, screen_prefs::kActiveFunction, kToDoFunction);
  WritePrefs(prefs, screen_prefs::kToDoView, 4);  // all to-dos
  module_->Command(32789);
  HWND list = ::GetDlgItem(module_->VisiblePanel(), kToDoListId);
  ASSERT_NE(list, 0u);
  // LB_FINDSTRING matches the beginning of a row's text and returns the negative LB_ERR when there
  // is none, so the result is checked before it is used as an index.
  ASSERT_EQ(::SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM("3")) >= 0, true);
  // This list allows several selected rows, so the row is chosen with LB_SETSEL and not with
  // LB_SETCURSEL as in the tests above.
  const int line = int(::SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM("3")));
  ::SendMessageA(list, LB_SETSEL, TRUE, line);
  ::SetFocus(list);
  ModalScript script({[&] {
    HWND dialog = FindDialog("ｽｹｼﾞｭｰﾙ登録");
    ASSERT_NE(dialog, 0u);
    HWND page = ShownPage(dialog);
    ASSERT_NE(page, 0u);
    // Saved as a new to-do, and then one more.
    TypeInto(page, IDC_ENTRY_SUBJECT, "報告書の写し");
    // Add saves and leaves the dialog open on the same page, so page can be typed into again for
    // the second to-do.
    ClickControl(dialog, IDC_ENTRY_ADD);
    TypeInto(page, IDC_ENTRY_SUBJECT, "報告書の二部目");
    ClickControl(dialog, IDOK);
  }});
  module_->Command(kChangeToDo);
  EXPECT_TRUE(script.Done());
  // The original plus the two that were typed: neither Add nor OK rewrote the selected record
  // here.
  ASSERT_EQ(AllEntriesOf(kTodoType).size(), 3u);
  std::vector<std::string> selected;
  const int count = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // LB_GETSEL returns a positive value for a selected row, 0 for an unselected one and LB_ERR on
    // failure; the last two are skipped alike.
    if (::SendMessageA(list, LB_GETSEL, WPARAM(i), 0) <= 0) continue;
    // The item data of a row is a global memory handle to its record. It is locked only for the
    // read and unlocked again, and it is not freed, because the row still refers to it.
    HGLOBAL record = HGLOBAL(::SendMessageA(list, LB_GETITEMDATA, WPARAM(i), 0));
    ASSERT_NE(record, 0u);
    StoredEntry entry = StoredEntry::FromBytes(kTodoType, GlobalLock(record), GlobalSize(record));
    GlobalUnlock(record);
    selected.push_back(entry.subject());
  }
  // Only the to-do saved last, by OK, is selected. The one saved by Add and the original row are
  // not.
  EXPECT_EQ(selected, std::vector<std::string>{"報告書の二部目"});
}

// The master rows the repeat list shows.
int RepeatRows(HWND window) {
  // A window without the list control gives 0 as well, because a message sent to a null window
  // returns 0.
  return int(::SendMessageA(::GetDlgItem(window, IDC_REPEAT_LIST), LVM_GETITEMCOUNT, 0, 0));
}

TEST_F(EntryCommands, TheRepeatListIsOneWindowGoneWithTheDataFile) {
  StoredEntry master(kRepeatType, "月例会");
  RepeatRecord* rule = master.As<RepeatRecord>();
  rule->entryKind = kRepeatOfSchedules;
  rule->division = 1;
  rule->firstDate = rule->rangeStart = {2024, 9, 2};
  rule->rangeEnd = {2024, 10, 2};
  rule->startTime = {15, 0};
  rule->endTime = {16, 0};
  rule->repeatKind = kRepeatMonthly;
  rule->interval = 1;
  StoredEntry occurrence(kScheduleType, "月例会");
  occurrence.As<ScheduleRecord>()->division = 1;
  occurrence.As<ScheduleRecord>()->date = {2024, 9, 2};
  // One occurrence is enough, since the list has a row for each master and not for each
  // occurrence.
  std::vector<StoredEntry> occurrences = {occurrence};
  ASSERT_TRUE(SaveRepeat(master, false, occurrences, {}));

  module_->Command(kRepeatList);
  // This window is modeless: the command returns with it open, so it can be examined directly and
  // needs no ModalScript.
  HWND window = FindDialog("繰り返しｽｹｼﾞｭｰﾙ一覧");
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(::GetWindow(window, GW_OWNER), module_->host());
  EXPECT_EQ(RepeatRows(window), 1);
  SnapshotWindow(window, "schedule_repeat_list_from_frame");
  // A second command activates the same window.
  module_->Command(kRepeatList);
  // The same handle shows that the second command made no new window; FindDialog finding some
  // window would not be enough.
  EXPECT_EQ(FindDialog("繰り返しｽｹｼﾞｭｰﾙ一覧"), window);
  // Another data file: the window showed the one closed.
  module_->Command(kOpenFile);
  // The old handle must be dead, and the command after it must be able to open the list again for
  // the newly opened file.
  EXPECT_FALSE(::IsWindow(window));
  module_->Command(kRepeatList);
  EXPECT_NE(FindDialog("繰り返しｽｹｼﾞｭｰﾙ一覧"), 0u);
}

}  // namespace
