// The display-setting commands: what each changes in the data-file preferences, and the enable
// state and check mark the frame reports for it in each schedule view.
#include <gtest/gtest.h>

#include "data/settings/prefs_handles.h"
#include "platform/ui/menus.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"

namespace {

class DisplaySettingsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    menu_ = CreatePopupMenu();
    for (UINT id : {kShowSchedulesCommand, kShowPeriodsCommand, kShowToDosCommand, kYearDetailCommand,
                    kYearSummaryCommand, kFirstListOrderCommand, kFirstListOrderCommand + 2, kOneTimeToDosCommand,
                    kAllToDosCommand, kToDoListCommand, kToDoTableCommand, kShowHiddenToDosCommand,
                    kMonthsBackCommand, kHalfMonthForwardCommand, kJumpCommand}) {
      AppendMenuA(menu_, MF_STRING, id, "item");
    }
  }
  void TearDown() override {
    DestroyMenu(menu_);
    module_.reset();
    NewDataFileTest::TearDown();
  }
  // "enabled" or "grayed", and "+checked".
  std::string State(UINT id) {
    module_->Send(WM_INITMENUPOPUP, WPARAM(menu_), 0);
    UINT state = GetMenuState(menu_, id, MF_BYCOMMAND);
    return std::string((state & MF_GRAYED) != 0 ? "grayed" : "enabled") + ((state & MF_CHECKED) != 0 ? "+checked" : "");
  }

  std::unique_ptr<HostedModule> module_;
  HMENU menu_ = 0;
};

TEST_F(DisplaySettingsTest, ShowSwitchesBelongToTheWeekAndMonthScreens) {
  void* prefs = GetDataPrefsPtr();
  struct Case {
    int view;
    UINT command;
    size_t field;  // the switch the command toggles; 0 for none
    const char* before;
    const char* after;
  };
  const Case kCases[] = {
      {1, kShowSchedulesCommand, 118, "enabled", "enabled+checked"},
      {6, kShowToDosCommand, 126, "enabled", "enabled+checked"},
      {2, kShowPeriodsCommand, 134, "enabled", "enabled+checked"},
      {0, kShowSchedulesCommand, 0, "grayed", "grayed"},
      {3, kShowToDosCommand, 0, "grayed", "grayed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.view) + " " + std::to_string(c.command));
    for (size_t offset = 118; offset <= 138; offset += 4) WritePrefs(prefs, ScreenPrefsField<int32_t>{offset}, 0);
    module_->ShowScheduleView(c.view);
    EXPECT_EQ(State(c.command), c.before);
    module_->Command(c.command);
    EXPECT_EQ(State(c.command), c.after);
    for (size_t offset = 118; offset <= 138; offset += 4) {
      EXPECT_EQ(ReadPrefs(prefs, ScreenPrefsField<int32_t>{offset}), offset == c.field ? 1 : 0) << offset;
    }
  }
}

TEST_F(DisplaySettingsTest, FormatsOrdersAndFiltersAreSetAndChecked) {
  void* prefs = GetDataPrefsPtr();
  module_->ShowScheduleView(3);
  WritePrefs(prefs, screen_prefs::kYearPlannerFormat, 7);  // neither: taken as the detail format
  EXPECT_EQ(State(kYearDetailCommand), "enabled+checked");
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kYearPlannerFormat), 1);
  module_->Command(kYearSummaryCommand);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kYearPlannerFormat), 2);
  EXPECT_EQ(State(kYearSummaryCommand), "enabled+checked");
  EXPECT_EQ(State(kYearDetailCommand), "enabled");
  module_->ShowScheduleView(2);
  EXPECT_EQ(State(kYearSummaryCommand), "grayed+checked");

  WritePrefs(prefs, screen_prefs::kListOrder, 9);  // beyond the orders: the first
  EXPECT_EQ(State(kFirstListOrderCommand), "enabled+checked");
  module_->Command(kFirstListOrderCommand + 2);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kListOrder), 2);
  EXPECT_EQ(State(kFirstListOrderCommand + 2), "enabled+checked");
  EXPECT_EQ(State(kFirstListOrderCommand), "enabled");

  module_->Command(kOneTimeToDosCommand);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoKindFilter), 1);
  EXPECT_EQ(State(kOneTimeToDosCommand), "enabled+checked");
  module_->Command(kAllToDosCommand);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoKindFilter), 0);
  EXPECT_EQ(State(kAllToDosCommand), "enabled+checked");

  module_->Command(kToDoTableCommand);
  EXPECT_EQ(ReadPrefs(prefs, screen_prefs::kToDoForm), 1);
  EXPECT_EQ(State(kToDoTableCommand), "enabled+checked");
  EXPECT_EQ(State(kToDoListCommand), "enabled");
  module_->Command(kShowHiddenToDosCommand);
  EXPECT_EQ(State(kShowHiddenToDosCommand), "enabled+checked");
  module_->Command(kShowHiddenToDosCommand);
  EXPECT_EQ(State(kShowHiddenToDosCommand), "enabled");
}

TEST_F(DisplaySettingsTest, PanelMovesAreOfferedWhereTheirScreenIsShown) {
  void* prefs = GetDataPrefsPtr();
  struct Case {
    int view;
    int monthCount;
    const char* byMonths;
    const char* halfMonth;
  };
  const Case kCases[] = {
      {3, 2, "enabled", "grayed"},
      {3, 1, "grayed", "grayed"},
      {2, 2, "grayed", "enabled"},
      {0, 2, "grayed", "grayed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.view);
    WritePrefs(prefs, screen_prefs::kYearMonthCount, c.monthCount);
    module_->ShowScheduleView(c.view);
    EXPECT_EQ(State(kMonthsBackCommand), c.byMonths);
    EXPECT_EQ(State(kHalfMonthForwardCommand), c.halfMonth);
    EXPECT_EQ(State(kJumpCommand), "enabled");
  }
}

TEST_F(DisplaySettingsTest, AKeyThatReachesTheFrameTakesTheFocusIntoTheScreen) {
  module_->ShowInitialScreen();
  SetFocus(module_->host());
  module_->Send(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(GetFocus(), module_->InitialView());
}

}  // namespace
