// The program on a real X server (Xvfb), with a window manager (openbox) and without one, used
// from the keyboard as a person would, the keys coming from the X server (xdotool): the menu
// bar by F10 and the arrows and by Alt and an access key, the frame's shortcuts Ctrl+J, Ctrl+2
// and Ctrl+S while the schedule module's panels have the keyboard, and Alt+F4 to end. What it
// leaves is checked: the dialogs the keys opened, the screen saved in the data file, the exit
// status. Pictures of the screen go to the snapshot folder. Skipped where the X tools are not
// installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/library_frame.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"
#include "testsupport/x_session.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::string FrameClass() {
  char name[64] = {};
  GetAppWndCalssName(0, 0, name);
  return name;
}

long long ModifiedAt(const std::string& path) {
  struct stat info{};
  if (stat(path.c_str(), &info) != 0) return 0;
  return (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
}

class DesktopSessionTest : public testing::TestWithParam<bool> {
 protected:
  bool WithWindowManager() const { return GetParam(); }

  void SetUp() override {
    x_ = std::make_unique<XSession>(WithWindowManager());
    if (!x_->started()) GTEST_SKIP() << x_->why();
    for (const char* tool : {"xdotool", "xprop"}) {
      if (!ProgramInstalled(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    static const std::string session = RuntimeFolder();
    variables_.Set("VRN_RUNTIME_DIR", session.c_str());
    scratch_ = std::make_unique<ScratchFolder>();
    if (std::getenv("VRN_SNAPSHOT_DIR") == nullptr) variables_.Set("VRN_SNAPSHOT_DIR", scratch_->path().c_str());
    // The program runs on the X server; the test itself stays offscreen.
    variables_.Set("DISPLAY", x_->display().c_str());
    variables_.Set("QT_QPA_PLATFORM", "xcb");
  }

  void TearDown() override {
    program_.reset();
    scratch_.reset();
    x_.reset();
  }

  std::string MakeDataFile(const std::string& name) {
    std::string path = scratch_->Path(name);
    EXPECT_TRUE(InitDBFile(0));
    EXPECT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
    EXPECT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
    EXPECT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
    CloseDBFile(99, 1, 0, 0, 0);
    TerminateDBFile();
    return path;
  }

  // Keys as the X server delivers them to the window with the keyboard (xdotool's names).
  void Keys(const std::string& keys) { ASSERT_EQ(x_->Run("xdotool key --delay 150 " + keys), 0) << keys; }

  // The picture of the whole screen, kept in the snapshot folder.
  void Screenshot(const std::string& name) {
    if (!ProgramInstalled("import")) return;
    std::string file = std::string(std::getenv("VRN_SNAPSHOT_DIR")) + "/desktop_session_" +
                       (WithWindowManager() ? "openbox_" : "bare_") + name + ".png";
    x_->Run("import -window root '" + file + "'");
  }

  // The jump dialog opens on what was typed, is pictured and closes on Escape.
  void ExpectJumpDialogAfter(const std::string& keys, const std::string& picture) {
    SCOPED_TRACE(picture);
    Keys(keys);
    HWND dialog = 0;
    ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowA(nullptr, "ｼﾞｬﾝﾌﾟ")) != 0; }, seconds(15)))
        << "no jump dialog";
    std::this_thread::sleep_for(milliseconds(500));
    Screenshot(picture);
    Keys("Escape");
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }, seconds(15))) << "the dialog stayed";
  }

  std::unique_ptr<XSession> x_;
  ScopedVariables variables_;
  std::unique_ptr<ScratchFolder> scratch_;
  std::unique_ptr<ChildProcess> program_;
};

TEST_P(DesktopSessionTest, MenuKeysAndShortcutsWorkFromTheKeyboardAndAltF4Ends) {
  const std::string path = MakeDataFile("keys.VR4");
  std::filesystem::remove(std::string(std::getenv("VRN_SNAPSHOT_DIR")) + "/vornap4_first_screen.png");
  program_ = std::make_unique<ChildProcess>("vornap4", std::vector<std::string>{path});
  ASSERT_TRUE(program_->started());
  HWND frame = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        frame = FindWindowA(FrameClass().c_str(), nullptr);
        return frame != 0 &&
               std::filesystem::exists(std::string(std::getenv("VRN_SNAPSHOT_DIR")) + "/vornap4_first_screen.png");
      },
      seconds(60)))
      << "no frame appeared";
  // The frame takes the keyboard once its first screen has come up.
  std::this_thread::sleep_for(seconds(2));
  std::string pid = std::to_string(program_->pid());
  ASSERT_EQ(x_->Run("xdotool search --sync --onlyvisible --pid " + pid + " . windowfocus --sync"), 0);
  Screenshot("initial");

  // The initial screen's bar: ﾌｧｲﾙ, 表示, ...; ｼﾞｬﾝﾌﾟ(&J) is an item of 表示.
  ExpectJumpDialogAfter("F10 Right Down j", "f10_view_jump");
  Keys("ctrl+2");
  std::this_thread::sleep_for(seconds(2));
  Screenshot("todo");
  ExpectJumpDialogAfter("alt+v j", "alt_v_jump");
  ExpectJumpDialogAfter("ctrl+j", "ctrl_j");
  // Alt alone selects the bar, Escape leaves it: the shortcut after it works again.
  Keys("alt Escape");
  long long before = ModifiedAt(path);
  Keys("ctrl+s");
  EXPECT_TRUE(WaitFor([&] { return ModifiedAt(path) != before; }, seconds(15))) << "Ctrl+S did not save";
  Keys("alt+F4");
  EXPECT_EQ(program_->Wait(30000), 0);
  EXPECT_FALSE(IsWindow(frame));

  // The file Ctrl+S saved holds the screen Ctrl+2 chose.
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(99, SystemPath(path).c_str(), 1, 0, 0, 0), 1);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->activeFunction, 2);
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, DesktopSessionTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
