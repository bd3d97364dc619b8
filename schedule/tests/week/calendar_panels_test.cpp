// The week and month panels as the frame shows them: the views placed under the title band,
// the navigation buttons around the band's centre with their tips and drawn arrows, the
// display toggles at the right end that hide and show a kind of entry when clicked, and the
// day screen's buttons drawn with the same pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/core/zeroed_record.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/tests/week/calendar_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/schedule_records.h"
#include "util/holiday/holiday_record.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr COLORREF kBand = RGB(0, 0, 0x80);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

struct Placed {
  UINT id;
  int offset;  // from the band's centre
  int width;
  const char* tip;
};

class CalendarPanelsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    ShowEveryEntryKind(*static_cast<DataPrefs*>(GetDataPrefsPtr()));
    SetMayHolidays(SchedApp().m_holidays, {{5, "こどもの日"}});
    StoredEntry period = WriteEntry(kPeriodScheduleType, {2024, 5, 10}, "週末をまたぐ全国営業推進会議と懇親会");
    period.As<PeriodScheduleRecord>()->endDate = {2024, 5, 13};
    RewriteDBRecord(kPeriodScheduleType, period.data(), period.size());
    WriteEntry(kScheduleType, {2024, 5, 8}, "取引先の株式会社ヤマトシステム開発様と打ち合わせ", {10, 0}, {11, 0});
    module_->SetCurrentDate(2024, 5, 8);
  }
  void TearDown() override {
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
  CMainWnd& Frame() { return *SchedApp().Frame(); }
  // A button's rectangle in its panel's client coordinates.
  static RECT ChildRect(HWND panel, UINT id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(panel, int(id)), &rect);
    MapWindowPoints(0, panel, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  static void Click(HWND button) {
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  }
  void CheckButtons(HWND panel, const WindowImage& image, const Placed (&buttons)[5], CToolTipCtrl& tips) {
    RECT client;
    GetClientRect(panel, &client);
    const int centre = client.right / 2;
    for (const Placed& button : buttons) {
      RECT rect = ChildRect(panel, button.id);
      EXPECT_EQ(rect.left, centre + button.offset) << button.id;
      EXPECT_EQ(rect.top, 6) << button.id;
      EXPECT_EQ(rect.right - rect.left, button.width) << button.id;
      EXPECT_EQ(rect.bottom - rect.top, 17) << button.id;
      // An arrow or the today mark in white on the band.
      EXPECT_GT(image.Count(rect, kWhite), 8) << button.id;
      EXPECT_GT(image.Count(rect, kBand), 50) << button.id;
      CString tip;
      tips.GetText(tip, CWnd::FromHandle(GetDlgItem(panel, int(button.id))));
      EXPECT_EQ(std::string(static_cast<const char*>(tip)), button.tip) << button.id;
    }
    // The toggles end at the right edge, side by side, their bottoms at 32.
    int right = client.right;
    for (UINT id : {32836u, 32835u, 32834u}) {
      RECT rect = ChildRect(panel, id);
      EXPECT_EQ(rect.right, right) << id;
      EXPECT_EQ(rect.bottom, 32) << id;
      right = rect.left;
    }
    EXPECT_EQ(image.At(client.right / 4, 2), kBand);
  }

  std::unique_ptr<HostedModule> module_;
};

TEST_F(CalendarPanelsTest, TheWeekPanelHoldsItsViewButtonsAndToggles) {
  module_->ShowScheduleView(1);
  CWeekPanel& panel = Frame().WeekPanel();
  ASSERT_TRUE(panel.IsWindowVisible());
  RECT client;
  panel.GetClientRect(&client);
  RECT view = ChildRect(panel.m_hWnd, 1013);
  EXPECT_EQ(view.top, 34);
  EXPECT_EQ(view.right, client.right);
  EXPECT_EQ(view.bottom, client.bottom);
  // The week of Wednesday 8 May 2024 with its seven panes.
  EXPECT_EQ(panel.View().DayDate(0).GetTime(), CTime(2024, 5, 5, 0, 0, 0).GetTime());
  for (int id = 1; id <= 7; ++id) EXPECT_NE(GetDlgItem(panel.View().m_hWnd, id), HWND(0)) << id;
  EXPECT_EQ(panel.View().GetCount(), 1);

  WindowImage image = SnapshotWindow(panel.m_hWnd, "schedule_week_panel");
  const Placed buttons[5] = {{32828, -42, 20, "前月"}, {32827, -22, 12, "前週"}, {32943, -10, 19, "当週"},
                             {32831, 9, 12, "翌週"}, {32832, 21, 20, "翌月"}};
  CheckButtons(panel.m_hWnd, image, buttons, panel.ToolTip());
  // The title names the week's first and last day: a jump opens from it.
  EXPECT_GT(panel.GetCaptionRect().right, 60);

  // The period toggle hides the bars and shows its box unticked; a second click shows them.
  HWND periods = GetDlgItem(panel.m_hWnd, 32835);
  RECT tick = ChildRect(panel.m_hWnd, 32835);
  int tickedWhite = image.Count(tick, kWhite);
  Click(periods);
  const int32_t shown = static_cast<DataPrefs*>(GetDataPrefsPtr())->longs118[1];
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(panel.View().GetCount(), 0);
  EXPECT_LT(RenderWindow(panel.m_hWnd).Count(tick, kWhite), tickedWhite);
  Click(periods);
  EXPECT_EQ(panel.View().GetCount(), 1);

  // Hidden, the panel lets its panes go; the week screen makes them anew.
  module_->ShowScheduleView(2);
  EXPECT_EQ(GetDlgItem(panel.View().m_hWnd, 1), HWND(0));
  module_->ShowScheduleView(1);
  EXPECT_NE(GetDlgItem(panel.View().m_hWnd, 1), HWND(0));
}

TEST_F(CalendarPanelsTest, TheMonthPanelHoldsItsViewButtonsAndToggles) {
  module_->ShowScheduleView(2);
  CMonthPanel& panel = Frame().MonthPanel();
  ASSERT_TRUE(panel.IsWindowVisible());
  RECT view = ChildRect(panel.m_hWnd, 1013);
  EXPECT_EQ(view.top, 34);
  EXPECT_EQ(panel.View().Anchor().GetTime(), CTime(2024, 5, 1, 0, 0, 0).GetTime());
  for (int id = 1; id <= 42; ++id) EXPECT_NE(GetDlgItem(panel.View().m_hWnd, id), HWND(0)) << id;

  WindowImage image = SnapshotWindow(panel.m_hWnd, "schedule_month_panel");
  const Placed buttons[5] = {{32829, -42, 20, "前年"}, {32828, -22, 12, "前月"}, {32943, -10, 19, "当月"},
                             {32832, 9, 12, "翌月"}, {32833, 21, 20, "翌年"}};
  CheckButtons(panel.m_hWnd, image, buttons, panel.ToolTip());

  // The next-month button goes through the frame: the current date and the view move on.
  Click(GetDlgItem(panel.m_hWnd, 32832));
  EXPECT_EQ(panel.View().Anchor().GetTime(), CTime(2024, 6, 1, 0, 0, 0).GetTime());
  EXPECT_EQ(module_->CurrentDate(), CTime(2024, 6, 8, 0, 0, 0).GetTime());
}

TEST_F(CalendarPanelsTest, TheDayPanelsButtonsShowTheSamePictures) {
  module_->ShowScheduleView(0);
  HWND panel = module_->VisiblePanel();
  ASSERT_NE(panel, HWND(0));
  WindowImage image = SnapshotWindow(panel, "schedule_day_panel_buttons");
  for (UINT id : {32828u, 32827u, 32826u, 32943u, 32830u, 32831u, 32832u}) {
    RECT rect = ChildRect(panel, id);
    EXPECT_GT(image.Count(rect, kWhite), 8) << id;
  }
  // Three heads on the month buttons, one on the day buttons.
  EXPECT_GT(image.Count(ChildRect(panel, 32828), kWhite), 2 * image.Count(ChildRect(panel, 32826), kWhite));
}

}  // namespace
