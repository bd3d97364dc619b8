// The module built into a program outlives a host window: the next host it is started on gets a
// frame object of its own, whose screens lie in that host and are laid out there.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/window_snapshot.h"
#include "schedule/module/sched_app.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

class NewHostTest : public NewDataFileTest {
 protected:
  void TearDown() override {
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }
};

TEST_F(NewHostTest, EachHostInTurnShowsTheModulesScreensInsideItself) {
  for (int host = 0; host < 2; ++host) {
    SCOPED_TRACE(host);
    // The first host goes as the program's frame goes, the module staying loaded.
    HostedModule module(&WindowProc);
    module.Start();
    module.ShowInitialScreen();
    HWND panel = module.VisiblePanel();
    ASSERT_NE(panel, HWND(0));
    EXPECT_EQ(GetParent(panel), module.host());
    // The initial screen stands in the middle of the host's client area.
    RECT client, shown;
    GetClientRect(module.host(), &client);
    GetWindowRect(panel, &shown);
    POINT middle{(shown.left + shown.right) / 2, 0};
    ScreenToClient(module.host(), &middle);
    EXPECT_NEAR(middle.x, client.right / 2, 30);
    EXPECT_NE(module.InitialView(), HWND(0));
    module.ShowScheduleView(1);
    EXPECT_NE(module.VisiblePanel(), HWND(0));
    if (host == 1) SnapshotWindow(module.host(), "schedule_module_second_host");
  }
}

}  // namespace
