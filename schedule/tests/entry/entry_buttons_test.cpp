// The alarm and repeat buttons of the pages: the alarm settings offer days only where the entry
// has no time and their OK shows in the summary; the repeat dialog's rule becomes the master and
// occurrences that OK stores; links keep the repeat dialog shut, and so does a finished to-do;
// a repeat keeps the link list shut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/entry/entry_ids.h"
#include "schedule/records/link_list.h"
#include "schedule/repeat/repeat_dlg.h"
#include "schedule/repeat/repeat_pages.h"
#include "schedule/tests/entry/entry_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/schedule_records.h"

namespace {

// The page of the repeat dialog that shows its holiday options.
HWND RepeatPage(HWND dialog) {
  // Walks the dialog's direct children and asks each visible one for the control, so the result is
  // the page window and not the dialog. A hidden page is passed over even if it holds the control.
  // Returns 0 when nothing matches, which the caller has to check.
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::IsWindowVisible(child) && ::GetDlgItem(child, IDC_HOLIDAYS_KEPT) != 0) return child;
  return 0;
}

class EntryButtons : public EntryDialogTest {};

TEST_F(EntryButtons, TheAlarmSettingsOfferTheUnitsTheEntryAllowsAndTheSummaryFollows) {
  // tab is the kind number the dialog's constructor takes, 1 for a schedule and 2 for a period
  // schedule, not the zero-based index of the tab control. units is compared in list order.
  struct AlarmCase {
    int tab;
    bool timed;
    std::vector<std::string> units;
    const char* summary;
  };
  const AlarmCase cases[] = {
      {1, true, {"分", "時", "日"}, "ｱﾗｰﾑあり 15分前"},
      {1, false, {"日"}, "ｱﾗｰﾑあり 15日前"},
      {2, false, {"日"}, "ｱﾗｰﾑあり 15日前"},
  };
  for (const AlarmCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " " << c.timed);
    CScheduleEntryDlg dialog(c.tab, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    // Declared outside the callbacks because the alarm step fills it and the comparison comes
    // after the entry dialog has closed.
    std::vector<std::string> units;
    Run(dialog, [&](CScheduleEntryDlg& d) {
      CEntryPage& page = *d.CurrentPage();
      // A new schedule from 10:00 to 11:00 opens with its time turned on, so one click makes the
      // untimed case. The period case needs no click.
      if (c.tab == 1 && !c.timed) Click(page, IDC_ENTRY_TIME_CHECK);
      // The script has to exist before the button is clicked: the alarm settings are modal, so the
      // click returns only after this step has closed them.
      ModalScript alarm({[&] {
        HWND box = FindDialog("ｱﾗｰﾑの設定");
        ASSERT_NE(box, 0u);
        units = ComboLines(box, IDC_ALARM_UNIT);
        CheckDlgButton(box, IDC_ALARM_ON, BST_CHECKED);
        // No unit is chosen, so the summary shows the one the box opened with: 15 becomes 15分前 for
        // the timed schedule and 15日前 where days are the only unit.
        TypeInto(box, IDC_ALARM_AMOUNT, "15");
        if (c.tab == 1 && c.timed) SnapshotWindow(box, "entry_alarm_settings");
        ClickControl(box, IDOK);
      }});
      Click(page, IDC_ENTRY_ALARM);
      EXPECT_TRUE(alarm.Done());
      EXPECT_EQ(TextOf(page, IDC_ENTRY_ALARM_TEXT), c.summary);
      ClickControl(d.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(units, c.units);
  }
}

TEST_F(EntryButtons, TheRepeatDialogsRuleIsStoredAsTheMasterAndItsOccurrences) {
  CScheduleEntryDlg dialog(kScheduleType, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
  EXPECT_EQ(Run(dialog,
                [&](CScheduleEntryDlg& d) {
                  CEntryPage& page = d.SchedulePage();
                  Type(page, IDC_ENTRY_SUBJECT, "点検");
                  // Three steps, run one after another inside the modal repeat dialog: turn the
                  // repeat on, choose its kind, then fill in the range and the rule page that the
                  // kind shows.
                  ModalScript repeat({[&] {
                                        HWND box = FindDialog("繰り返しの設定");
                                        ASSERT_NE(box, 0u);
                                        // CheckDlgButton changes the mark without notifying the
                                        // dialog, so the BN_CLICKED command that a user's click
                                        // would cause is sent by hand.
                                        CheckDlgButton(box, IDC_REPEAT_ON, BST_CHECKED);
                                        ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_REPEAT_ON, BN_CLICKED), 0);
                                      },
                                      [&] {
                                        HWND box = FindDialog("繰り返しの設定");
                                        // The kind buttons have consecutive ids, so the base id
                                        // plus the kind's value gives the button.
                                        ClickControl(box, int(IDC_REPEAT_KIND + kRepeatDaily));
                                      },
                                      [&] {
                                        HWND box = FindDialog("繰り返しの設定");
                                        TypeInto(box, IDC_REPEAT_START, "2024.6.3");
                                        TypeInto(box, IDC_REPEAT_END, "2024.6.5");
                                        HWND rule = RepeatPage(box);
                                        ASSERT_NE(rule, 0u);
                                        // CheckDlgButton does not clear the other button of a
                                        // pair, so both are set explicitly. With holidays kept,
                                        // every day of the range counts.
                                        CheckDlgButton(rule, IDC_HOLIDAYS_LEFT_OUT, BST_UNCHECKED);
                                        CheckDlgButton(rule, IDC_HOLIDAYS_KEPT, BST_CHECKED);
                                        ClickControl(box, IDOK);
                                      }});
                  Click(page, IDC_ENTRY_REPEAT);
                  EXPECT_TRUE(repeat.Done());
                  EXPECT_EQ(TextOf(page, IDC_ENTRY_REPEAT_TEXT), "繰り返しあり");
                  Confirm(d);
                }),
            IDOK);
  std::vector<StoredEntry> masters = AllEntriesOf(kRepeatType);
  ASSERT_EQ(masters.size(), 1u);
  EXPECT_EQ(masters[0].As<RepeatRecord>()->repeatKind, kRepeatDaily);
  // Daily from June 3 to June 5 gives the 3rd, 4th and 5th, each stored as a schedule of its own
  // beside the one master.
  EXPECT_EQ(AllEntriesOf(kScheduleType).size(), 3u);
  ExpectRepeatsAndLinksAgree("after the repeat dialog");
}

TEST_F(EntryButtons, LinksAndAFinishedToDoKeepTheRepeatDialogShut) {
  // linked selects what blocks the repeat: a link added to the entry when true, the finished box
  // of the to-do page when false.
  struct ShutCase {
    int tab;
    bool linked;
    const char* message;
  };
  const ShutCase cases[] = {
      {1, true, "リンクの設定がされているため、繰り返しの設定はできません。"},
      {3, false, "終了されているので繰り返しの設定は行えません。"},
  };
  for (const ShutCase& c : cases) {
    SCOPED_TRACE(c.tab);
    // boxes_ keeps collecting over both cases, so the check is made against the count at the start
    // of this one.
    const size_t before = boxes_.asked().size();
    CScheduleEntryDlg dialog(c.tab, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    Run(dialog, [&](CScheduleEntryDlg& d) {
      if (c.linked) {
        LinkRecord link{};
        link.targetType = kDocumentLink;
        d.Links().Add(link);
      } else {
        Click(d.ToDoPage(), IDC_TODO_FINISHED);
      }
      // No ModalScript is needed here, since the refusal means that no repeat dialog opens to be
      // answered.
      Click(*d.CurrentPage(), IDC_ENTRY_REPEAT);
      EXPECT_EQ(FindDialog("繰り返しの設定"), 0u);
      ClickControl(d.m_hWnd, IDCANCEL);
    });
    ASSERT_EQ(boxes_.asked().size(), before + 1);
    EXPECT_EQ(boxes_.asked().back().text, c.message);
    // The dialog object outlives its window, so its repeat settings can still be read after Run.
    EXPECT_FALSE(dialog.Repeat().repeatOn);
  }
}

}  // namespace

namespace {

TEST_F(EntryButtons, ARepeatKeepsTheLinkListShutAndWithoutOneItOpens) {
  for (bool repeating : {true, false}) {
    SCOPED_TRACE(repeating);
    const size_t before = boxes_.asked().size();
    CScheduleEntryDlg dialog(kScheduleType, 0, CTime(2024, 6, 3, 10, 0, 0), CTime(2024, 6, 3, 11, 0, 0));
    bool listed = false;
    Run(dialog, [&](CScheduleEntryDlg& d) {
      // The flag is set directly, without going through the repeat dialog, because the link
      // button's check is what is tested.
      d.Repeat().repeatOn = repeating ? 1 : 0;
      // In the repeating round no list opens, so a missing window is a valid outcome here and is
      // recorded instead of asserted.
      ModalScript list({[&] {
        HWND box = FindDialog("ﾘﾝｸの一覧");
        listed = box != 0;
        if (box != 0) ClickControl(box, IDCANCEL);
      }});
      Click(*d.CurrentPage(), IDC_ENTRY_LINK);
      EXPECT_EQ(TextOf(*d.CurrentPage(), IDC_ENTRY_LINK_TEXT), "ﾘﾝｸなし");
      ClickControl(d.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(listed, !repeating);
    EXPECT_EQ(boxes_.asked().size(), before + (repeating ? 1 : 0));
    // back() needs at least one recorded message, so it is read only in the round that expects
    // one.
    if (repeating) EXPECT_EQ(boxes_.asked().back().text, "繰り返しが設定されているため、リンクの設定はできません。");
  }
}

}  // namespace
