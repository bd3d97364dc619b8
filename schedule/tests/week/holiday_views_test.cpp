// The holiday settings from the month and the week screen: once the dialog closes with OK, the
// screen's own view marks the new holiday with its name, not only the calendars drawn later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/afx/ctime.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/month/month_view.h"
#include "schedule/settings/holiday_ids.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/week/week_view.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// The first window below `parent` that is a view of type View.
template <typename View>
View* FindView(HWND parent) {
  // Depth first: a child is tested before the windows below it, and those before its next sibling.
  for (HWND child = GetWindow(parent, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    // A window with no lasting CWnd object gives null here; the cast keeps it null and the search
    // goes on among its children.
    if (auto* view = dynamic_cast<View*>(CWnd::FromHandlePermanent(child))) return view;
    if (View* inner = FindView<View>(child)) return inner;
  }
  return nullptr;
}

// GetDlgItem looks at direct children only, so each page of the dialog is asked in turn for the
// control. Gives 0 when no page has it.
HWND PageWith(HWND dialog, int control) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT))
    if (GetDlgItem(child, control) != 0) return child;
  return 0;
}

// The marks a view shows for 10 June 2024: holiday and names.
template <typename View, typename DateOf>
std::string JuneTenth(const View& view, int days, DateOf dateOf) {
  // The index that finds the date also picks the marks, so both come from the same cell. A marked
  // day gives "holiday " followed by its names.
  for (int i = 0; i < days; ++i) {
    const CTime date = dateOf(view, i);
    if (date.GetYear() == 2024 && date.GetMonth() == 6 && date.GetDay() == 10)
      return std::string(view.Marks(i).holiday ? "holiday " : "workday ") + static_cast<const char*>(view.Marks(i).names);
  }
  // Matches neither eight-letter prefix, so the tests fail on it rather than take it for a
  // workday.
  return "not shown";
}

struct Screen {
  const char* name;
  int view;
};

class HolidayViewsTest : public NewDataFileTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    module_->SetCurrentDate(2024, 6, 10);
    module_->ShowScheduleView(GetParam().view);
  }
  void TearDown() override {
    // The module goes before the base fixture's teardown, the reverse of the order in SetUp.
    module_.reset();
    NewDataFileTest::TearDown();
  }
  // Looks the view up afresh on every call, so no pointer is kept across the dialog. The month has
  // 42 cells (six weeks of seven days), the week 7.
  std::string Shown() {
    HWND panel = module_->VisiblePanel();
    if (GetParam().view == 2) {
      CMonthView* view = FindView<CMonthView>(panel);
      return view != nullptr ? JuneTenth(*view, 42, [](const CMonthView& v, int i) { return v.CellDate(i); }) : "no view";
    }
    CWeekView* view = FindView<CWeekView>(panel);
    return view != nullptr ? JuneTenth(*view, 7, [](const CWeekView& v, int i) { return v.DayDate(i); }) : "no view";
  }
  std::unique_ptr<HostedModule> module_;
};

TEST_P(HolidayViewsTest, ANewHolidayIsMarkedByTheScreensViewAfterOk) {
  // Proves the day starts out unmarked, so that the marks found later can only come from the
  // dialog. It also stops the test if the view or the day isn't found.
  ASSERT_EQ(Shown().substr(0, 8), "workday ");
  ASSERT_EQ(Shown().find("創立記念日"), std::string::npos);
  ModalScript script({[&] {
    HWND d = FindDialog("休日・祝日・記念日設定");
    ASSERT_NE(d, HWND(0));
    HWND tabs = GetDlgItem(d, IDC_HOLIDAY_TABS);
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the dialog is told by
    // hand, as it would be after a user's click.
    NMHDR change{tabs, UINT_PTR(IDC_HOLIDAY_TABS), UINT(TCN_SELCHANGE)};
    SendMessageA(d, WM_NOTIFY, IDC_HOLIDAY_TABS, LPARAM(&change));
    HWND rules = PageWith(d, IDC_RULE_LIST);
    ClickControl(rules, IDC_RULE_COMMON);
    TypeInto(rules, IDC_RULE_NAME, "創立記念日");
    ClickControl(rules, IDC_RULE_HOLIDAY);
    TypeInto(rules, IDC_RULE_MONTH, "6");
    TypeInto(rules, IDC_RULE_DAY, "10");
    // Adds the rule from the fields filled in above, so it has to come after them. The OK that
    // follows goes to the dialog itself, not to the page.
    ClickControl(rules, IDC_RULE_ADD);
    ClickControl(d, IDOK);
  }});
  module_->Command(kHolidaySettingsCommand);
  ASSERT_TRUE(script.Done());
  // Read before the Pump below: the view must have its new marks by the time the command returns.
  const std::string shown = Shown();
  EXPECT_EQ(shown.substr(0, 8), "holiday ");
  EXPECT_NE(shown.find("創立記念日"), std::string::npos) << shown;
  module_->Pump();
  SnapshotWindow(module_->VisiblePanel(), std::string("schedule_holiday_marked_") + GetParam().name);
}

// The name ends both the test's name and that of its snapshot, so the two screens don't share a
// picture.
INSTANTIATE_TEST_SUITE_P(Screens, HolidayViewsTest, ::testing::Values(Screen{"month", 2}, Screen{"week", 1}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
