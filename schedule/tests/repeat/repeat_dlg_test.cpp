// The repeat dialog shows a page per kind, checks and expands the rule on OK, and keeps every kind's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/html_help.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/repeat/repeat_dlg.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/holiday/holiday_data.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// Runs the repeat dialog modally and works its controls from a script, then compares the result
// and the `RepeatInfo` it was opened on. A test passes its steps to the fixture's `Run`, which
// finds the dialog by its caption before a step and cancels whatever is still open at the end.
// `info_` outlives a run, so a second run in the same test opens on what the first one stored.
// Message boxes are answered and recorded by a responder, which lets a refused OK be checked by
// its text. Dates are compared as plain texts.
constexpr char kCaption[] = "繰り返しの設定";
constexpr char kRangeError[] = "開始日と終了日の設定に矛盾があります。\n日付を修正してください。";
constexpr char kNoDates[] = "繰り返しで指定された条件に該当する日が指定期間中に有りません。";

std::string Text(const RecordDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::vector<std::string> Texts(const std::vector<RecordDate>& dates) {
  std::vector<std::string> texts;
  for (const RecordDate& date : dates) texts.push_back(Text(date));
  return texts;
}

// The repeat dialog's window and the page of a kind's window.
struct Shown {
  // Both handles are looked up again before a step runs. `page` is 0 while the selected kind has
  // no page.
  HWND dialog;
  HWND page;
};

class RepeatDlgTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    // The holiday rules and year records have to be loaded before a dialog is made, as it expands
    // its rule with them on OK.
    holidays_.LoadRules();
    holidays_.LoadYearRecords();
    // Allowed by default so that the daily to-do can be selected; one test turns it off.
    info_.dailyToDoAllowed = TRUE;
  }

  // Runs the dialog on `info_` with the steps (each after the input of the one before); the
  // dialog is cancelled afterwards when it is still open.
  INT_PTR Run(std::vector<std::function<void(Shown&)>> steps) {
    // The script holds this by reference, which works because `DoModal` returns before `Run` does.
    Shown shown{};
    std::vector<std::function<void()>> script;
    for (auto& step : steps)
      script.push_back([this, &shown, step] {
        shown.dialog = FindDialog(kCaption);
        // Once a step has closed the dialog, the later ones do nothing, and their checks are not
        // run either.
        if (shown.dialog == 0 || !IsWindowVisible(shown.dialog)) return;
        // Read before the step runs, so a step that selects another kind still has the former page
        // in `shown.page`. That is why the tests click a kind in one step and use its page in the
        // next.
        shown.page = dialog_->CurrentPage() != nullptr ? dialog_->CurrentPage()->m_hWnd : 0;
        step(shown);
      });
    // Without this closing step a dialog left open would keep `DoModal` from returning. It also
    // explains the IDCANCEL result of runs whose steps never close the dialog.
    script.push_back([] {
      if (HWND d = FindDialog(kCaption); d != 0 && IsWindowVisible(d)) ClickControl(d, IDCANCEL);
    });
    ModalScript modal(std::move(script));
    // The script has to be set up first, since `DoModal` blocks. The dialog works on `info_`
    // itself through the pointer and stays in the member, so the steps can ask it for its pages.
    dialog_ = std::make_unique<CRepeatDlg>(&host_->frame, &info_, 1, holidays_);
    return dialog_->DoModal();
  }

  // The kinds' buttons have consecutive ids in the order of the kind numbers, so the kind is
  // simply added to the first id.
  static void Kind(const Shown& s, uint16_t kind) { ClickControl(s.dialog, int(IDC_REPEAT_KIND + kind)); }
  static void Range(const Shown& s, const char* start, const char* end) {
    TypeInto(s.dialog, IDC_REPEAT_START, start);
    TypeInto(s.dialog, IDC_REPEAT_END, end);
  }
  // Meant for the monthly and yearly kinds only: any other kind would be cast to the monthly page
  // class. The day must be in the list, as `LineOfDay` gives -1 for one that is not.
  void TickDay(uint16_t kind, int day) {
    CDayPickListBox& days = kind == kRepeatYearly ? static_cast<CRepeatYearlyPage&>(dialog_->Page(kind)).Days()
                                                  : static_cast<CRepeatMonthlyPage&>(dialog_->Page(kind)).Days();
    days.SetSel(days.LineOfDay(day), TRUE);
  }

  // Declared before the dialog, as is `info_`, so that both are still there when the dialog is
  // destroyed.
  CHolidayData holidays_;
  RepeatInfo info_;
  std::unique_ptr<CRepeatDlg> dialog_;
  std::unique_ptr<RecordingViewHost> host_ = std::make_unique<RecordingViewHost>(600, 450);
  // Its record of boxes grows over the whole test, so a check for one run compares with the count
  // taken before it.
  ScriptedResponder boxes_;
};

TEST_F(RepeatDlgTest, EachKindShowsItsPageBesideTheOptions) {
  struct Case {
    uint16_t kind;
    const char* snapshot;
    const char* unit;
  };
  const Case cases[] = {
      {kRepeatDaily, "repeat_daily", "日毎"},       {kRepeatWeekly, "repeat_weekly", "週毎"},
      {kRepeatNthWeekday, "repeat_nth_weekday", "ヶ月毎"}, {kRepeatMonthly, "repeat_monthly", "ヶ月毎"},
      {kRepeatYearly, "repeat_yearly", "年毎"},
  };
  info_.repeatOn = TRUE;
  std::vector<std::function<void(Shown&)>> steps;
  for (const Case& c : cases) {
    steps.push_back([&, c](Shown& s) { Kind(s, c.kind); });
    steps.push_back([&, c](Shown& s) {
      SCOPED_TRACE(c.snapshot);
      ASSERT_EQ(s.page, dialog_->Page(c.kind).m_hWnd);
      EXPECT_TRUE(IsWindowVisible(s.page));
      // The pages all exist as windows at the same time and only the selected one is visible, so
      // the others are checked for being hidden.
      for (uint16_t other = 0; other < kRuleKindCount; ++other)
        if (other != c.kind) EXPECT_FALSE(IsWindowVisible(dialog_->Page(other).m_hWnd));
      RECT frame, page;
      GetWindowRect(GetDlgItem(s.dialog, IDC_REPEAT_KINDS_FRAME), &frame);
      GetWindowRect(s.page, &page);
      EXPECT_EQ(page.left, frame.right);
      EXPECT_EQ(ControlText(s.page, IDC_REPEAT_UNIT), c.unit);
      // A rule nobody has set yet starts with interval 1 and with holidays left out.
      EXPECT_EQ(ControlText(s.page, IDC_REPEAT_INTERVAL), "1");
      EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_HOLIDAYS_LEFT_OUT), BST_CHECKED);
      SnapshotWindow(s.dialog, c.snapshot);
    });
  }
  // The daily to-do has no settings page. Selecting and checking fit in one step here because the
  // dialog is asked directly and `s.page` is not used.
  steps.push_back([&](Shown& s) {
    Kind(s, kRepeatDailyToDo);
    EXPECT_EQ(dialog_->CurrentPage(), nullptr);
    for (uint16_t kind = 0; kind < kRuleKindCount; ++kind) EXPECT_FALSE(IsWindowVisible(dialog_->Page(kind).m_hWnd));
  });
  EXPECT_EQ(Run(steps), IDCANCEL);
}

// The upper limit depends on the kind: 31 days, 7 weeks, 11 months or 9 years. Typing 45 on the
// daily page therefore leaves 31. A 0 is let through here and refused only on OK, while "-3"
// becomes 1 and "007" ends as 11 on the monthly page.
TEST_F(RepeatDlgTest, TheIntervalStaysInItsRangeAsItIsTyped) {
  struct Case {
    uint16_t kind;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {kRepeatDaily, "45", "31"}, {kRepeatDaily, "0", "0"},   {kRepeatDaily, "-3", "1"},
      {kRepeatWeekly, "9", "7"},  {kRepeatNthWeekday, "12", "11"}, {kRepeatMonthly, "5", "5"}, {kRepeatMonthly, "007", "11"},
      {kRepeatYearly, "10", "9"},
  };
  info_.repeatOn = TRUE;
  std::vector<std::function<void(Shown&)>> steps;
  for (const Case& c : cases) {
    steps.push_back([&, c](Shown& s) { Kind(s, c.kind); });
    steps.push_back([&, c](Shown& s) {
      TypeInto(s.page, IDC_REPEAT_INTERVAL, c.typed);
      EXPECT_EQ(ControlText(s.page, IDC_REPEAT_INTERVAL), c.shown) << c.kind << " " << c.typed;
    });
  }
  Run(steps);
}

// The checks run in order. The case without an interval has no weekday ticked either, yet gets the
// interval message, so the interval is checked before the rule is expanded. The last case passes
// range and interval and fails because no date comes out.
TEST_F(RepeatDlgTest, OkRefusesABadRangeOrIntervalAndARuleWithoutDates) {
  struct Case {
    const char* what;
    const char* start;
    const char* end;
    uint16_t kind;
    const char* interval;
    std::string message;
  };
  const Case cases[] = {
      {"an empty start", "", "1988.1.30", kRepeatDaily, "1", kRangeError},
      {"a start after the end", "2024.6.30", "2024.6.1", kRepeatDaily, "1", kRangeError},
      {"an empty end", "2024.6.1", "", kRepeatDaily, "1", kRangeError},
      {"interval 0", "2024.6.1", "2024.6.30", kRepeatDaily, "0", "1～31の整数を入力して下さい｡"},
      {"no interval", "2024.6.1", "2024.6.30", kRepeatWeekly, "", "1～7の整数を入力して下さい｡"},
      {"no weekday ticked", "2024.6.1", "2024.6.30", kRepeatWeekly, "1", kNoDates},
  };
  info_.repeatOn = TRUE;
  const RepeatInfo before = info_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t asked = boxes_.asked().size();
    bool open = false, enabled = false, focusOnOk = false;
    // OK is refused, so the dialog stays open and the script's closing step ends the run with
    // IDCANCEL.
    EXPECT_EQ(Run({[&](Shown& s) { Kind(s, c.kind); },
                   [&](Shown& s) {
                     Range(s, c.start, c.end);
                     TypeInto(s.page, IDC_REPEAT_INTERVAL, c.interval);
                     ClickControl(s.dialog, IDOK);
                     open = IsWindowVisible(s.dialog);
                     // A message box disables its owner while it is open; the dialog must be
                     // usable again afterwards, with the focus back on OK.
                     enabled = IsWindowEnabled(s.dialog);
                     focusOnOk = GetFocus() == GetDlgItem(s.dialog, IDOK);
                   }}),
              IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(focusOnOk);
    // Exactly one box per refusal. The assertion also guards the `back()` calls that follow.
    ASSERT_EQ(boxes_.asked().size(), asked + 1);
    EXPECT_EQ(boxes_.asked().back().text, c.message);
    EXPECT_EQ(boxes_.asked().back().caption, "エラー");
    EXPECT_EQ(boxes_.asked().back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    // `info_` is passed on from case to case, so a refused OK must leave it as it was, with no
    // dates stored.
    EXPECT_EQ(info_.noRepeat, before.noRepeat);
    EXPECT_TRUE(info_.dates.empty());
  }
}

TEST_F(RepeatDlgTest, OkStoresTheShownKindWithItsDatesAndKeepsTheOtherKindsAsTheyWere) {
  // Weekly every two weeks on Mondays from a Wednesday: weeks count from the start.
  EXPECT_EQ(Run({[&](Shown& s) {
                   CheckDlgButton(s.dialog, IDC_REPEAT_ON, BST_CHECKED);
                   ClickControl(s.dialog, IDC_REPEAT_ON);
                   CheckDlgButton(s.dialog, IDC_REPEAT_ON, BST_CHECKED);
                   // `CheckDlgButton` only sets the mark and notifies nobody, so the click message
                   // is sent by hand for the dialog to enable its options.
                   SendMessageA(s.dialog, WM_COMMAND, MAKEWPARAM(IDC_REPEAT_ON, BN_CLICKED), 0);
                 },
                 [&](Shown& s) { Kind(s, kRepeatMonthly); },
                 [&](Shown& s) { TickDay(kRepeatMonthly, 15); },
                 [&](Shown& s) { Kind(s, kRepeatWeekly); },
                 [&](Shown& s) {
                   Range(s, "2024.6.5", "2024.7.31");
                   TypeInto(s.page, IDC_REPEAT_INTERVAL, "2");
                   CheckDlgButton(s.page, IDC_MONDAY, BST_CHECKED);
                   // Setting one radio button this way does not clear the others in its group, so
                   // the default choice is cleared by hand first.
                   CheckDlgButton(s.page, IDC_HOLIDAYS_LEFT_OUT, BST_UNCHECKED);
                   CheckDlgButton(s.page, IDC_HOLIDAYS_KEPT, BST_CHECKED);
                 },
                 [&](Shown& s) { Kind(s, kRepeatMonthly); },
                 [&](Shown& s) {
                   // The monthly page kept its day; back on the weekly page, its settings too.
                   EXPECT_EQ(static_cast<CRepeatMonthlyPage&>(dialog_->Page(kRepeatMonthly)).Days().GetSelMask(),
                             1u << 14);
                   Kind(s, kRepeatWeekly);
                 },
                 [&](Shown& s) {
                   EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_MONDAY), BST_CHECKED);
                   EXPECT_EQ(ControlText(s.page, IDC_REPEAT_INTERVAL), "2");
                   ClickControl(s.dialog, IDOK);
                 }}),
            IDOK);
  EXPECT_TRUE(boxes_.asked().empty());
  EXPECT_EQ(info_.noRepeat, 0);
  EXPECT_TRUE(info_.repeatOn);
  EXPECT_EQ(info_.kind, kRepeatWeekly);
  EXPECT_EQ(info_.interval, 2);
  EXPECT_EQ(Text(info_.rangeStart), "2024-06-05");
  EXPECT_EQ(Text(info_.rangeEnd), "2024-07-31");
  const RepeatRule weekly = info_.rules[kRepeatWeekly];
  // Weekday bits start with Sunday at bit 0, which makes Monday bit 1.
  EXPECT_EQ(uint16_t(weekly.WeeklyWeekdays()), 1u << 1);
  EXPECT_EQ(uint16_t(weekly.holidayHandling), kKeepHolidays);
  const uint32_t monthlyDays = info_.rules[kRepeatMonthly].MonthlyDays();
  EXPECT_EQ(monthlyDays, 0u);  // only the shown kind is stored
  // Weeks are counted in sevens from Wednesday June 5. Monday the 10th falls in the first week,
  // the 17th in the skipped second and the 24th in the third. After July 22 the next date would be
  // August 5, past the end.
  EXPECT_EQ(Texts(info_.dates), (std::vector<std::string>{"2024-06-10", "2024-06-24", "2024-07-08", "2024-07-22"}));
}

TEST_F(RepeatDlgTest, TheYearlyPageKeepsEachMonthsDaysAndFebruaryHasIts29th) {
  info_.repeatOn = TRUE;
  HWND tabs = 0;
  auto clickMonth = [&](int month) {
    // Months count from 0, so 1 is February. The tab's rectangle is asked for at each click and
    // its middle is clicked. `tabs` is filled in by the second step, so this cannot be used
    // earlier.
    RECT tab{};
    SendMessageA(tabs, TCM_GETITEMRECT, WPARAM(month), LPARAM(&tab));
    ClickWindow(tabs, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  };
  CRepeatYearlyPage* yearly = nullptr;
  EXPECT_EQ(Run({[&](Shown& s) { Kind(s, kRepeatYearly); },
                 [&](Shown& s) {
                   yearly = static_cast<CRepeatYearlyPage*>(dialog_->CurrentPage());
                   tabs = GetDlgItem(s.page, IDC_REPEAT_MONTHS);
                   clickMonth(1);
                 },
                 [&](Shown& s) {
                   EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
                   // The page belongs to no particular year, so February always offers the 29th
                   // but never the 30th.
                   EXPECT_GE(yearly->Days().LineOfDay(29), 0);
                   EXPECT_EQ(yearly->Days().LineOfDay(30), -1);
                   TickDay(kRepeatYearly, 29);
                   clickMonth(2);
                 },
                 [&](Shown& s) {
                   // Each month has its own ticks: March starts empty although the 29th was just
                   // ticked in February, and going back brings that tick up again. Day n is bit n
                   // - 1, so the 29th is bit 28.
                   EXPECT_EQ(yearly->Days().GetSelMask(), 0u);
                   EXPECT_GE(yearly->Days().LineOfDay(31), 0);
                   clickMonth(1);
                 },
                 [&](Shown& s) {
                   EXPECT_EQ(yearly->Days().GetSelMask(), 1u << 28);
                   SnapshotWindow(s.dialog, "repeat_yearly_february");
                   Range(s, "2001.1.1", "2004.12.31");
                   CheckDlgButton(s.page, IDC_HOLIDAYS_LEFT_OUT, BST_UNCHECKED);
                   CheckDlgButton(s.page, IDC_HOLIDAYS_KEPT, BST_CHECKED);
                   ClickControl(s.dialog, IDOK);
                 }}),
            IDOK);
  // Only 2004 is a leap year in this range. In 2001 to 2003 the date is dropped and not moved to a
  // neighbouring day.
  EXPECT_EQ(Texts(info_.dates), std::vector<std::string>{"2004-02-29"});
  const uint32_t february = info_.rules[kRepeatYearly].YearlyDays(1);
  EXPECT_EQ(february, 1u << 28);
}

TEST_F(RepeatDlgTest, TheDailyToDoOnlyWhereTheEntryAllowsIt) {
  // A stored daily to-do opened where the entry does not allow one: the daily page instead.
  info_.noRepeat = 0;
  info_.repeatOn = TRUE;
  info_.kind = kRepeatDailyToDo;
  info_.dailyToDoAllowed = FALSE;
  bool enabled = true;
  // Both variables start with values the checks below would reject, 99 being no kind at all, so
  // the checks fail if the step never ran.
  uint16_t selected = 99;
  Run({[&](Shown& s) {
    enabled = IsWindowEnabled(GetDlgItem(s.dialog, IDC_REPEAT_KIND + kRepeatDailyToDo));
    selected = dialog_->SelectedKind();
  }});
  EXPECT_FALSE(enabled);
  EXPECT_EQ(selected, kRepeatDaily);

  // The first run was cancelled and left the stored kind alone, so the same entry now opens on the
  // daily to-do.
  info_.dailyToDoAllowed = TRUE;
  EXPECT_EQ(Run({[&](Shown& s) {
                   EXPECT_EQ(dialog_->SelectedKind(), kRepeatDailyToDo);
                   Range(s, "2024.6.1", "2024.6.3");
                   ClickControl(s.dialog, IDOK);
                 }}),
            IDOK);
  EXPECT_EQ(info_.kind, kRepeatDailyToDo);
  // A daily to-do gives one date for each day of the range, both ends included. June 1 and 2, 2024
  // are a weekend and are not left out.
  EXPECT_EQ(Texts(info_.dates), (std::vector<std::string>{"2024-06-01", "2024-06-02", "2024-06-03"}));

  // Repeating turned off: disabled, and OK makes the entry a single one.
  EXPECT_EQ(Run({[&](Shown& s) {
                   CheckDlgButton(s.dialog, IDC_REPEAT_ON, BST_UNCHECKED);
                   SendMessageA(s.dialog, WM_COMMAND, MAKEWPARAM(IDC_REPEAT_ON, BN_CLICKED), 0);
                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(s.dialog, IDC_REPEAT_START)));
                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(s.dialog, IDC_REPEAT_KIND + kRepeatWeekly)));
                   ClickControl(s.dialog, IDOK);
                 }}),
            IDOK);
  // Turning the repeat off is stored in both fields, which have opposite senses: `noRepeat`
  // becomes 1 and `repeatOn` false.
  EXPECT_EQ(info_.noRepeat, 1);
  EXPECT_FALSE(info_.repeatOn);
}

TEST_F(RepeatDlgTest, AStoredRuleOpensOnItsPage) {
  info_.noRepeat = 0;
  info_.repeatOn = TRUE;
  info_.kind = kRepeatNthWeekday;
  info_.interval = 3;
  info_.rangeStart = {2024, 1, 1};
  info_.rangeEnd = {2024, 12, 31};
  info_.rules[kRepeatNthWeekday].holidayHandling = kToNextWorkingDay;
  // Weeks are a bit mask with the first week at bit 0 and a separate bit for the last week,
  // whichever number that has in a month.
  info_.rules[kRepeatNthWeekday].SetNthWeeks(1u | kLastWeekBit);
  info_.rules[kRepeatNthWeekday].SetNthWeekdays(1u << 5);  // Friday
  Run({[&](Shown& s) {
    EXPECT_EQ(dialog_->SelectedKind(), kRepeatNthWeekday);
    EXPECT_EQ(ControlText(s.dialog, IDC_REPEAT_START), "2024.1.1");
    EXPECT_EQ(ControlText(s.page, IDC_REPEAT_INTERVAL), "3");
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_FIRST_WEEK), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_FIRST_WEEK + 1), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_LAST_WEEK), BST_CHECKED);
    // The weekday boxes are numbered from Monday, unlike the mask, which starts with Sunday.
    // Friday is bit 5 in the rule but box `IDC_MONDAY + 4`.
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_MONDAY + 4), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_SUNDAY), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_HOLIDAYS_TO_NEXT), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(s.page, IDC_HOLIDAYS_LEFT_OUT), BST_UNCHECKED);
  }});
}

TEST_F(RepeatDlgTest, HelpFollowsTheSelectedKind) {
  HelpFileApp help(scratch_.path());
  RecordingHelpViewer viewer;
  // One answer for each of the three viewer calls expected below.
  viewer.Answer({host_->frame.m_hWnd, host_->frame.m_hWnd, host_->frame.m_hWnd});
  HWND interval = 0;
  info_.repeatOn = TRUE;
  Run({[&](Shown& s) { Kind(s, kRepeatWeekly); },
       [&](Shown& s) {
         ClickControl(s.dialog, int(IDC_HELP_BUTTON));
         interval = GetDlgItem(s.page, IDC_REPEAT_INTERVAL);
         // Builds the message data Windows sends for F1 on a control and sends it to the edit
         // field itself, so the viewer must be called with that field as its caller.
         HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, int(IDC_REPEAT_INTERVAL), HANDLE(interval), 0, {0, 0}};
         SendMessageA(interval, WM_HELP, 0, LPARAM(&info));
       }});
  ASSERT_EQ(viewer.calls().size(), 3u);
  EXPECT_EQ(viewer.calls()[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(viewer.calls()[0].data, 5060u);
  EXPECT_EQ(viewer.calls()[2].caller, interval);
  // The data of this call is a list of control id and topic id pairs; the interval field has to be
  // in it with topic 340.
  const std::vector<std::pair<DWORD, DWORD>> pairs = TopicPairs(viewer.calls()[2].data);
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair<DWORD, DWORD>(IDC_REPEAT_INTERVAL, 340)), pairs.end());
}

}  // namespace

namespace {

TEST_F(RepeatDlgTest, EscapeOnAPageCancelsTheDialog) {
  info_.repeatOn = TRUE;
  const RepeatInfo before = info_;
  EXPECT_EQ(Run({[&](Shown& s) { Kind(s, kRepeatMonthly); },
                 [&](Shown& s) {
                   // The focus is put inside the page, a window of its own within the dialog, so
                   // Escape has to take effect from there.
                   SetFocus(GetDlgItem(s.page, IDC_REPEAT_INTERVAL));
                   PressKeyAsUser(VK_ESCAPE);
                 }}),
            IDCANCEL);
  EXPECT_EQ(info_.noRepeat, before.noRepeat);
  // The monthly kind was clicked, but a selection reaches `info_` only through OK, so the old kind
  // is still stored.
  EXPECT_EQ(info_.kind, before.kind);
}

}  // namespace
