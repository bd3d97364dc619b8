// The entry dialog in each of its modes: the tab it opens on and what its pages show for a new
// entry, a stored entry, a repeat master, an entry moved to another kind and one made from the
// link dialog; a tab switch carries the common fields and makes an alarm one of the day; the
// pages refuse what cannot be stored, each with its message, and keep the dialog open; Escape
// and Enter typed on a page act on the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/records/link_list.h"
#include "schedule/tests/entry/entry_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "util/records/repeat_rule.h"

namespace {

// A secret schedule of June 3 from 14:00 to 15:30. The values differ from what the dialog's
// constructor is given, so the tests can tell stored fields from defaults.
StoredEntry Schedule(const char* subject) {
  StoredEntry entry(kScheduleType, subject);
  ScheduleRecord* r = entry.As<ScheduleRecord>();
  r->division = 2;
  r->date = {2024, 6, 3};
  r->startTime = {14, 0};
  r->endTime = {15, 30};
  r->secret = 1;
  return entry;
}

// Both due dates are June 5, because a to-do can have a time only when it covers one day. Priority
// 0 is the one the page shows as urgent.
StoredEntry ToDo(const char* subject) {
  StoredEntry entry(kTodoType, subject);
  ToDoRecord* r = entry.As<ToDoRecord>();
  r->division = 1;
  r->dueFrom = {2024, 6, 5};
  r->dueTo = {2024, 6, 5};
  r->startTime = {9, 0};
  r->endTime = {9, 30};
  r->priority = 0;
  std::strcpy(r->person, "鈴木");
  r->stateDate = {2024, 6, 5};
  return entry;
}

// Builds a repeat master for schedules or for to-dos, with kind as its rule. A schedule master
// leaves the second date at zeros, while a to-do master sets it to the first date. Priority 3
// shows as C on the to-do page.
StoredEntry Master(uint16_t entryKind, uint16_t kind, const char* subject) {
  StoredEntry master(kRepeatType, subject);
  RepeatRecord* m = master.As<RepeatRecord>();
  m->entryKind = entryKind;
  m->division = 1;
  m->firstDate = {2024, 6, 3};
  m->secondDate = entryKind == kRepeatOfSchedules ? RecordDate{0, 0, 0} : RecordDate{2024, 6, 3};
  m->startTime = {8, 30};
  m->endTime = {9, 0};
  m->repeatKind = kind;
  m->interval = 1;
  m->priority = 3;
  // Set so that the daily to-do case proves something: the page must show the box unmarked and
  // disabled even though the record has the flag.
  m->hideWhenOverdue = 1;
  return master;
}

// type counts from 1, with 4 for a repeat master. initialTab also counts from 1, and 0 leaves the
// choice to the record's kind. expectedTab counts from 0, so initialTab 2 leads to expectedTab 1.
// A null snapshot or more skips that step.
struct ModeCase {
  const char* name;
  int type;
  StoredEntry record;
  int initialTab;
  bool fromLinkDialog;
  int expectedTab;
  std::string date1;
  std::string subject;
  bool addEnabled;
  const char* snapshot;
  std::function<void(CScheduleEntryDlg&)> more = nullptr;
};

class EntryDialogModes : public EntryDialogTest {};

TEST_F(EntryDialogModes, EachModeOpensOnItsTabWithTheRecordsFields) {
  const std::vector<ModeCase> cases = {
      {"new schedule", 1, StoredEntry(), 0, false, 0, "2024.6.3", "", true, "entry_new_schedule"},
      {"new period", 2, StoredEntry(), 0, false, 1, "2024.6.3", "", true, "entry_new_period"},
      {"new to-do", 3, StoredEntry(), 0, false, 2, "2024.6.3", "", true, "entry_new_todo"},
      {"stored schedule", 1, Schedule("打合せ"), 0, false, 0, "2024.6.3", "打合せ", true, "entry_edit_schedule",
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.SchedulePage();
         // Division 2 in the record is the company button; the personal one must then be off.
         EXPECT_TRUE(Checked(p, IDC_ENTRY_COMPANY));
         EXPECT_FALSE(Checked(p, IDC_ENTRY_PERSONAL));
         EXPECT_TRUE(Checked(p, IDC_ENTRY_SECRET));
         EXPECT_TRUE(Checked(p, IDC_ENTRY_TIME_CHECK));
         EXPECT_EQ(TextOf(p, IDC_ENTRY_START_HOUR) + ":" + TextOf(p, IDC_ENTRY_START_MINUTE) + "-" +
                       TextOf(p, IDC_ENTRY_END_HOUR) + ":" + TextOf(p, IDC_ENTRY_END_MINUTE),
                   "14:00-15:30");
         int first = 0, last = 0;
         // The hour bar counts half hours from midnight, and both ends are included. 14:00 is cell
         // 28; the entry ends at 15:30, so its last cell is 30, which runs from 15:00 to 15:30.
         ASSERT_TRUE(d.SchedulePage().HourBar().GetSelectedSpan(&first, &last));
         EXPECT_EQ(first, 28);
         EXPECT_EQ(last, 30);
         EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p.m_hWnd, IDC_ENTRY_DATE2)));
         // The other pages took the dates of the record.
         EXPECT_EQ(TextOf(d.PeriodPage(), IDC_ENTRY_DATE2), "2024.6.3");
       }},
      {"stored to-do", 3, ToDo("請求書"), 0, false, 2, "2024.6.5", "請求書", true, "entry_edit_todo",
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.ToDoPage();
         EXPECT_TRUE(Checked(p, IDC_TODO_URGENT));
         EXPECT_FALSE(Checked(p, IDC_TODO_PRIORITY_A));
         EXPECT_EQ(TextOf(p, IDC_TODO_PERSON), "鈴木");
         EXPECT_TRUE(Enabled(p, IDC_ENTRY_TIME_CHECK)) << "a one-day to-do may have a time";
         EXPECT_TRUE(Checked(p, IDC_ENTRY_TIME_CHECK));
         EXPECT_EQ(TextOf(p, IDC_ENTRY_START_HOUR), "09");
         // The finish date can be edited only once the to-do is marked as finished, and this one
         // is not.
         EXPECT_FALSE(Enabled(p, IDC_TODO_FINISH_DATE));
       }},
      {"master of schedules", 4, Master(kRepeatOfSchedules, kRepeatWeekly, "週報"), 0, false, 0, "2024.6.3", "週報",
       true, nullptr,
       [](CScheduleEntryDlg& d) {
         EXPECT_EQ(TextOf(d.SchedulePage(), IDC_ENTRY_START_HOUR) + ":" + TextOf(d.SchedulePage(), IDC_ENTRY_START_MINUTE),
                   "08:30");
         // The entry itself is shown on the schedule page, while the master's rule goes into the
         // dialog's repeat settings.
         EXPECT_TRUE(d.Repeat().repeatOn) << "the rule of the master";
         EXPECT_EQ(d.Repeat().kind, kRepeatWeekly);
       }},
      {"daily to-do master", 4, Master(kRepeatOfToDos, kRepeatDailyToDo, "日報"), 0, false, 2, "2024.6.3", "日報", true,
       "entry_daily_todo",
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.ToDoPage();
         EXPECT_TRUE(Checked(p, IDC_TODO_PRIORITY_C));
         // A daily to-do has no single finished state, so these four controls are disabled. The
         // finish date is an edit and not a check box, which is why it is left out of the second
         // check.
         for (int id : {IDC_TODO_FINISHED, IDC_TODO_FINISH_DATE, IDC_TODO_HIDE_FINISHED, IDC_TODO_HIDE_OVERDUE}) {
           EXPECT_FALSE(Enabled(p, id)) << id;
           EXPECT_FALSE(id != IDC_TODO_FINISH_DATE && Checked(p, id)) << id;
         }
       }},
      {"schedule moved to the period list", 1, Schedule("研修"), 2, false, 1, "2024.6.3", "研修", true,
       "entry_moved_to_period",
       [](CScheduleEntryDlg& d) {
         CEntryPage& p = d.PeriodPage();
         EXPECT_TRUE(Checked(p, IDC_ENTRY_COMPANY)) << "the common fields come along";
         EXPECT_TRUE(Checked(p, IDC_ENTRY_SECRET));
         // The schedule has one date, so the period it turns into begins and ends on June 3.
         EXPECT_EQ(TextOf(p, IDC_ENTRY_DATE2), "2024.6.3");
       }},
      {"from the link dialog", 3, StoredEntry(), 0, true, 2, "2024.6.3", "", false, nullptr},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new entry passes a null handle; a stored one passes its record in a global block. The test
    // owns the block and frees it only after Run, since the dialog is given the handle and not the
    // record.
    HGLOBAL block = c.record.empty() ? HGLOBAL(0) : BlockOf(c.record);
    // Declared before the dialog, which gets its address in the link case, so it outlives the
    // dialog.
    LinkRecord link{};
    CScheduleEntryDlg dialog(c.type, block, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 10, 0, 0),
                             c.fromLinkDialog ? &link : nullptr, c.initialTab, FALSE, c.fromLinkDialog);
    Run(dialog, [&](CScheduleEntryDlg& d) {
      CString caption;
      d.GetWindowText(caption);
      EXPECT_EQ(Text(caption), "ｽｹｼﾞｭｰﾙ登録");
      // Listed in tab order, so that expectedTab can serve as the index.
      CEntryPage* pages[] = {&d.SchedulePage(), &d.PeriodPage(), &d.ToDoPage()};
      ASSERT_EQ(d.CurrentPage(), pages[c.expectedTab]);
      CEntryPage& page = *pages[c.expectedTab];
      EXPECT_TRUE(::IsWindowVisible(page.m_hWnd));
      for (int i = 0; i < 3; ++i)
        if (i != c.expectedTab) EXPECT_FALSE(::IsWindowVisible(pages[i]->m_hWnd));
      EXPECT_EQ(TextOf(page, IDC_ENTRY_DATE1), c.date1);
      EXPECT_EQ(TextOf(page, IDC_ENTRY_SUBJECT), c.subject);
      // An entry made from the link dialog cannot be followed by another one, nor have links or a
      // repeat of its own, so all three buttons are off in that case alone.
      EXPECT_EQ(Enabled(d, IDC_ENTRY_ADD), c.addEnabled);
      EXPECT_EQ(Enabled(page, IDC_ENTRY_LINK), !c.fromLinkDialog);
      EXPECT_EQ(Enabled(page, IDC_ENTRY_REPEAT), !c.fromLinkDialog);
      EXPECT_EQ(TextOf(page, IDC_ENTRY_ALARM_TEXT), "ｱﾗｰﾑなし");
      EXPECT_EQ(TextOf(page, IDC_ENTRY_LINK_TEXT), "ﾘﾝｸなし");
      // Of these types, 4 alone is a repeat master and so has a rule from the start.
      EXPECT_EQ(TextOf(page, IDC_ENTRY_REPEAT_TEXT), c.type == 4 ? "繰り返しあり" : "繰り返しなし");
      if (c.more) c.more(d);
      if (c.snapshot != nullptr) SnapshotWindow(d.m_hWnd, c.snapshot);
      ClickControl(d.m_hWnd, IDCANCEL);
    });
    if (block != 0) GlobalFree(block);
  }
}

}  // namespace

namespace {

// tab is the kind number from 1 to 3. fill starts from a new entry that is valid except for what
// it changes, so the message belongs to that one change.
struct RefusalCase {
  const char* name;
  int tab;
  std::function<void(CScheduleEntryDlg&)> fill;
  const char* message;
};

class EntryDialogRefusals : public EntryDialogTest {};

TEST_F(EntryDialogRefusals, WhatCannotBeStoredIsRefusedWithItsMessageAndTheDialogStays) {
  const std::vector<RefusalCase> cases = {
      {"no date", 1, [](CScheduleEntryDlg& d) { Type(d.SchedulePage(), IDC_ENTRY_DATE1, ""); },
       "日付の設定に矛盾があります。\n日付を修正してください。"},
      {"start equals end", 1,
       [](CScheduleEntryDlg& d) {
         // All four edits are typed so that both times are exactly 10:00; an entry of zero length
         // is refused like one that ends before it starts.
         Type(d.SchedulePage(), IDC_ENTRY_START_HOUR, "10");
         Type(d.SchedulePage(), IDC_ENTRY_START_MINUTE, "00");
         Type(d.SchedulePage(), IDC_ENTRY_END_HOUR, "10");
         Type(d.SchedulePage(), IDC_ENTRY_END_MINUTE, "00");
       },
       "開始時間と終了時間の設定に矛盾があります。\n時間指定を修正してください。"},
      {"hour 24", 1, [](CScheduleEntryDlg& d) { Type(d.SchedulePage(), IDC_ENTRY_END_HOUR, "24"); },
       "開始時間と終了時間の設定に矛盾があります。\n時間指定を修正してください。"},
      {"no time and an alarm in minutes", 1,
       [](CScheduleEntryDlg& d) {
         Click(d.SchedulePage(), IDC_ENTRY_TIME_CHECK);
         // Set behind the alarm dialog's back, after the time is turned off. On OK the minutes are
         // refused, whereas a tab switch turns such an alarm into one of the day.
         d.Alarm().Set(1, kAlarmMinutes, 10, "");
       },
       "時間指定を行わない場合、アラームの単位は日を設定してください。"},
      {"a daily to-do on the schedule page", 1,
       [](CScheduleEntryDlg& d) {
         // The repeat settings are changed directly, so that the kind that belongs to to-dos
         // reaches the schedule page's check.
         d.Repeat().repeatOn = TRUE;
         d.Repeat().kind = kRepeatDailyToDo;
       },
       "ｽｹｼﾞｭｰﾙでは毎日のTo-Doの登録はできません。"},
      {"a period ending before it starts", 2,
       [](CScheduleEntryDlg& d) {
         Type(d.PeriodPage(), IDC_ENTRY_DATE1, "2024.5.10");
         Type(d.PeriodPage(), IDC_ENTRY_DATE2, "2024.5.8");
       },
       "開始日と終了日の設定に矛盾があります。\n日付を修正してください。"},
      {"a to-do due before it starts", 3, [](CScheduleEntryDlg& d) { Type(d.ToDoPage(), IDC_ENTRY_DATE2, "2024.6.1"); },
       "開始日と終了日の設定に矛盾があります。\n期限を修正してください。"},
      {"finished without a finish date", 3,
       [](CScheduleEntryDlg& d) {
         // Marking the to-do as finished fills in a date by itself, so the edit has to be emptied
         // afterwards to reach the refusal.
         Click(d.ToDoPage(), IDC_TODO_FINISHED);
         EXPECT_FALSE(TextOf(d.ToDoPage(), IDC_TODO_FINISH_DATE).empty()) << "today is filled in";
         Type(d.ToDoPage(), IDC_TODO_FINISH_DATE, "");
       },
       "終了日の設定に矛盾があります。\n終了日を修正してください。"},
      {"a daily to-do over two days", 3,
       [](CScheduleEntryDlg& d) {
         // The entry starts on June 3, so a due date of June 4 makes two days, one more than a
         // daily to-do may cover.
         Type(d.ToDoPage(), IDC_ENTRY_DATE2, "2024.6.4");
         d.Repeat().repeatOn = TRUE;
         d.Repeat().kind = kRepeatDailyToDo;
       },
       "毎日のTo-Doで設定できる期限は１日です。\n期限を修正してください。"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The message boxes of all cases gather in boxes_, so the count before the case shows that its
    // refusal asked exactly once.
    const size_t before = boxes_.asked().size();
    CScheduleEntryDlg dialog(c.tab, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    bool stayed = false;
    EXPECT_EQ(Run(dialog,
                  [&](CScheduleEntryDlg& d) {
                    c.fill(d);
                    ClickControl(d.m_hWnd, IDOK);
                    // Looked at between OK and Cancel: the window must still be there, and no kind
                    // may be reported as changed.
                    stayed = ::IsWindowVisible(d.m_hWnd) && d.ChangedKinds() == 0;
                    ClickControl(d.m_hWnd, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes_.asked().size(), before + 1);
    EXPECT_EQ(boxes_.asked().back().text, c.message);
    EXPECT_EQ(boxes_.asked().back().caption, "エラー");
    // The type numbers run without a gap from schedules to repeat masters, so the loop covers each
    // kind. Nothing may have been stored, not even under a kind other than the page's.
    for (int16_t type = kScheduleType; type <= kRepeatType; ++type) EXPECT_TRUE(AllEntriesOf(type).empty());
  }
}

TEST_F(EntryDialogRefusals, TabsCarryTheCommonFieldsAndAnAlarmBeforeATimeBecomesOneOfTheDay) {
  CScheduleEntryDlg dialog(kScheduleType, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
  Run(dialog, [&](CScheduleEntryDlg& d) {
    // An alarm 30 minutes ahead needs a time of day. The sound path is set as well, to show that
    // the switch changes only the unit and the amount.
    d.Alarm().Set(1, kAlarmMinutes, 30, "/sounds/chime.wav");
    Type(d.SchedulePage(), IDC_ENTRY_SUBJECT, "棚卸し");
    Click(d.SchedulePage(), IDC_ENTRY_SECRET);
    HWND tabs = ::GetDlgItem(d.m_hWnd, IDC_ENTRY_TABS);
    ::SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the notification is sent
    // by hand; without it the dialog would not change its page.
    NMHDR change{tabs, UINT_PTR(IDC_ENTRY_TABS), TCN_SELCHANGE};
    ::SendMessageA(d.m_hWnd, WM_NOTIFY, IDC_ENTRY_TABS, LPARAM(&change));
    ASSERT_EQ(d.CurrentPage(), &d.PeriodPage());
    EXPECT_EQ(TextOf(d.PeriodPage(), IDC_ENTRY_SUBJECT), "棚卸し");
    EXPECT_TRUE(Checked(d.PeriodPage(), IDC_ENTRY_SECRET));
    // A period schedule has no time, so 30 minutes before becomes 0 days before, which the summary
    // shows as 当日.
    EXPECT_EQ(d.Alarm().GetUnit(), kAlarmDays);
    EXPECT_EQ(d.Alarm().GetAmount(), 0);
    EXPECT_EQ(Text(d.Alarm().GetSoundPath()), "/sounds/chime.wav");
    EXPECT_EQ(TextOf(d.PeriodPage(), IDC_ENTRY_ALARM_TEXT), "ｱﾗｰﾑあり 当日");
    SnapshotWindow(d.m_hWnd, "entry_period_after_switch");
    // "Add" saves and starts a new entry in the same dialog.
    ClickControl(d.m_hWnd, IDC_ENTRY_ADD);
    // The entry is already stored while the dialog is open. The page and the alarm are then back
    // to those of a new entry.
    EXPECT_EQ(AllEntriesOf(kPeriodScheduleType).size(), 1u);
    EXPECT_EQ(TextOf(d.PeriodPage(), IDC_ENTRY_SUBJECT), "");
    EXPECT_EQ(TextOf(d.PeriodPage(), IDC_ENTRY_ALARM_TEXT), "ｱﾗｰﾑなし");
    EXPECT_FALSE(d.Alarm().IsOn());
    ClickControl(d.m_hWnd, IDCANCEL);
  });
  // Cancel closes the dialog without adding the empty new entry and without taking back the one
  // that Add saved.
  EXPECT_EQ(AllEntriesOf(kPeriodScheduleType).size(), 1u);
}

}  // namespace

namespace {

class EntryTimeEdits : public EntryDialogTest {};

// On the schedule page and on the to-do page (its time turned on).
TEST_F(EntryTimeEdits, AFullTimeEditMovesTheFocusOnAndTheSpinServesTheFocusedEdit) {
  // next is the control that gets the focus when edit holds two digits. The chain runs from start
  // hour to start minute, end hour and end minute, and then leaves the time fields for a control
  // that differs by page.
  struct MoveCase {
    int tab;
    int edit;
    int next;
  };
  const MoveCase cases[] = {
      {1, IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE}, {1, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR},
      {1, IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE},     {1, IDC_ENTRY_END_MINUTE, IDC_ENTRY_CATEGORY},
      {3, IDC_ENTRY_START_HOUR, IDC_ENTRY_START_MINUTE}, {3, IDC_ENTRY_START_MINUTE, IDC_ENTRY_END_HOUR},
      {3, IDC_ENTRY_END_HOUR, IDC_ENTRY_END_MINUTE},     {3, IDC_ENTRY_END_MINUTE, IDC_TODO_HIDE_FINISHED},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " " << c.edit);
    CScheduleEntryDlg dialog(c.tab, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    Run(dialog, [&](CScheduleEntryDlg& d) {
      CEntryPage& page = *d.CurrentPage();
      // The time edits of the to-do page are used with its time turned on, so the box is clicked
      // only if it is still off; a second click would turn it off again.
      if (c.tab == 3 && !Checked(page, IDC_ENTRY_TIME_CHECK)) Click(page, IDC_ENTRY_TIME_CHECK);
      ::SetFocus(::GetDlgItem(page.m_hWnd, c.edit));
      // One digit may be the first of two, so the focus must not move yet. This is also the moment
      // to look at the spin, while the edit under test still has the focus.
      Type(page, c.edit, "1");
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, c.edit)) << "one digit stays";
      // The hour and the minute of a time share one spin control, which takes the focused edit as
      // its buddy.
      const int spin = c.edit == IDC_ENTRY_START_HOUR || c.edit == IDC_ENTRY_START_MINUTE ? IDC_ENTRY_START_SPIN
                                                                                          : IDC_ENTRY_END_SPIN;
      EXPECT_EQ(HWND(::SendMessageA(::GetDlgItem(page.m_hWnd, spin), UDM_GETBUDDY, 0, 0)),
                ::GetDlgItem(page.m_hWnd, c.edit));
      // Getting a new buddy must not make the spin write its own position into the edit, which
      // would replace the digit just typed.
      EXPECT_EQ(TextOf(page, c.edit), "1") << "the spin leaves the edit's text";
      Type(page, c.edit, "12");
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, c.next));
      ClickControl(d.m_hWnd, IDCANCEL);
    });
  }
}

}  // namespace

namespace {

class EntryDialogKeys : public EntryDialogTest {};

// Escape and Enter typed on a page are the dialog's: Escape cancels with nothing stored, Enter
// saves the entry as OK does, on each kind's page.
TEST_F(EntryDialogKeys, EscapeAndEnterOnAPageActOnTheDialog) {
  // text is the character that the key produces, passed along with the key code as a real key
  // press would have it. result is what DoModal must return.
  struct KeyCase {
    int type;
    UINT key;
    const char* text;
    int focused;
    INT_PTR result;
  };
  const KeyCase cases[] = {
      {1, VK_ESCAPE, "\x1b", IDC_ENTRY_SECRET, IDCANCEL}, {2, VK_ESCAPE, "\x1b", IDC_ENTRY_CATEGORY, IDCANCEL},
      {3, VK_ESCAPE, "\x1b", IDC_TODO_URGENT, IDCANCEL}, {1, VK_RETURN, "\r", IDC_ENTRY_SECRET, IDOK},
      {2, VK_RETURN, "\r", IDC_ENTRY_DATE1, IDOK},       {3, VK_RETURN, "\r", IDC_TODO_PERSON, IDOK},
      // The subject edit keeps Enter for its new lines, but not Escape.
      {1, VK_ESCAPE, "\x1b", IDC_ENTRY_SUBJECT, IDCANCEL},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.type << " key " << c.key);
    CScheduleEntryDlg dialog(c.type, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    bool stayedOpen = false;
    // The script is set up before DoModal, which blocks until the dialog closes. Its steps use
    // dialog by reference, because the pages exist only while the dialog is running.
    ModalScript script({
        [&] {
          CEntryPage& page = *dialog.CurrentPage();
          // The subject is typed first and the focus set afterwards, so that the key goes to the
          // control of the case.
          Type(page, IDC_ENTRY_SUBJECT, "打合せ");
          ::SetFocus(::GetDlgItem(page.m_hWnd, c.focused));
          PressKeyAsUser(c.key, c.text);
        },
        // Runs only when the key left the dialog open.
        [&] {
          // Without this fallback a key that failed to close the dialog would leave DoModal
          // waiting; Cancel ends it, and the flag reports the failure.
          stayedOpen = true;
          ClickControl(dialog.m_hWnd, IDCANCEL);
        },
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_FALSE(stayedOpen);
    // Enter must have saved something and Escape nothing. The result code alone would not show
    // whether the entry was stored.
    EXPECT_EQ(dialog.ChangedKinds() != 0, c.result == IDOK);
  }
}

}  // namespace
