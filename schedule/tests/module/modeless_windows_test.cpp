// The stamp window as the frame's commands make, show, hide and close it: one window only,
// owned by the host frame, drawing the module's own stamps, gone when another data file opens.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int kPaletteId = 2639;

struct Search {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectStampWindows(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  if (GetWindow(window, GW_OWNER) == search->owner && GetDlgItem(window, kPaletteId) != 0) search->found.push_back(window);
  return TRUE;
}

class ModelessWindowsTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>();
    module_->Start();
    module_->ShowScheduleView(0);
  }
  void TearDown() override {
    module_.reset();
    NewDataFileTest::TearDown();
  }
  std::vector<HWND> StampWindows() {
    Search search{module_->host(), {}};
    EnumWindows(CollectStampWindows, LPARAM(&search));
    return search.found;
  }
  std::unique_ptr<HostedModule> module_;
};

TEST_F(ModelessWindowsTest, TheStampWindowIsMadeOnceShownHiddenAndClosedWithTheDataFile) {
  EXPECT_TRUE(StampWindows().empty());
  module_->Command(kShowStampWindowCommand);  // none to show yet
  EXPECT_TRUE(StampWindows().empty());

  module_->Command(kStampWindowCommand);
  ProcessQtEvents();
  std::vector<HWND> windows = StampWindows();
  ASSERT_EQ(windows.size(), 1u);
  HWND stamps = windows[0];
  EXPECT_TRUE(IsWindowVisible(stamps));
  EXPECT_GT(SendMessageA(GetDlgItem(stamps, kPaletteId), LB_GETCOUNT, 0, 0), 0);
  UpdateWindow(stamps);
  ProcessQtEvents();
  // The palette draws the module's own stamp bitmaps, though it paints outside the module's
  // exports.
  WindowImage palette = RenderWindow(GetDlgItem(stamps, kPaletteId));
  ASSERT_FALSE(palette.empty());
  EXPECT_GT(palette.CountOther({0, 0, palette.width - 20, palette.height}, RGB(255, 255, 255)), 1000);
  SnapshotWindow(stamps, "schedule_stamp_window_from_frame");

  module_->Command(kStampWindowCommand);
  EXPECT_EQ(StampWindows(), windows);
  module_->Command(kHideStampWindowCommand);
  EXPECT_FALSE(IsWindowVisible(stamps));
  module_->Command(kShowStampWindowCommand);
  EXPECT_TRUE(IsWindowVisible(stamps));
  // A disabled window is not shown again.
  module_->Command(kHideStampWindowCommand);
  EnableWindow(stamps, FALSE);
  module_->Command(kShowStampWindowCommand);
  EXPECT_FALSE(IsWindowVisible(stamps));
  EnableWindow(stamps, TRUE);

  // Closed by the user, it is made anew by the next command.
  SendMessageA(stamps, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(stamps));
  module_->Command(kStampWindowCommand);
  ASSERT_EQ(StampWindows().size(), 1u);

  module_->Command(kFileOpenCommand);
  EXPECT_TRUE(StampWindows().empty());
}

}  // namespace
