// The main program as a user starts it: its own process in folders of its own, the frame it
// shows, its end on WM_CLOSE with what it leaves behind, and a second start while it runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "data/library_frame.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::string FrameClass() {
  char name[64] = {};
  GetAppWndCalssName(0, 0, name);
  return name;
}

class MainProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program and the test find each other's windows in one session.
    static const std::string session = RuntimeFolder();
    setenv("VRN_RUNTIME_DIR", session.c_str(), 1);
    scratch_ = std::make_unique<ScratchFolder>();
    // Without a folder for the pictures of screens, one of the test's own.
    if (std::getenv("VRN_SNAPSHOT_DIR") == nullptr) setenv("VRN_SNAPSHOT_DIR", scratch_->path().c_str(), 1);
  }
  void TearDown() override { scratch_.reset(); }

  // Makes a saved data file in the scratch folder, as an earlier session left it.
  std::string MakeDataFile(const std::string& name) {
    std::string path = scratch_->Path(NativePath(name.c_str()));
    EXPECT_TRUE(InitDBFile(0));
    EXPECT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
    EXPECT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
    EXPECT_TRUE(SaveDBFile(99, SystemPath(path).c_str(), 0, 0, 0));
    CloseDBFile(99, 1, 0, 0, 0);
    TerminateDBFile();
    return path;
  }

  // The frame of the running program, once it has shown its first screen: the program keeps a
  // picture of that screen in the snapshot folder.
  HWND WaitForFirstScreen() {
    std::filesystem::remove(FirstScreenPicture());
    HWND frame = 0;
    bool shown = WaitFor(
        [&] {
          frame = FindWindowA(FrameClass().c_str(), nullptr);
          return frame != 0 && std::filesystem::exists(FirstScreenPicture());
        },
        seconds(30));
    return shown ? frame : 0;
  }

  static std::string FirstScreenPicture() {
    const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
    return std::string(folder != nullptr ? folder : ".") + "/vornap4_first_screen.png";
  }

  std::unique_ptr<ScratchFolder> scratch_;
};

TEST_F(MainProgramTest, StartsOnTheDataFileShowsItsFrameAndEndsCleanlyOnClose) {
  // 予 and 表 end in the byte of "\": the name must still be taken whole.
  const std::string path = MakeDataFile("予定表.VR4");
  ChildProcess program("vornap4", {path});
  ASSERT_TRUE(program.started());
  // The first screen, kept as a picture in the snapshot folder, is there to look at.
  HWND frame = WaitForFirstScreen();
  ASSERT_NE(frame, 0u) << "no frame appeared";

  ASSERT_TRUE(PostMessageA(frame, WM_CLOSE, 0, 0));
  EXPECT_EQ(program.Wait(30000), 0);
  EXPECT_FALSE(IsWindow(frame));

  // What the program leaves: the preferences name the file it had open, and the file opens.
  ASSERT_TRUE(InitDBFile(0));
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  EXPECT_STREQ(prefs->dataFileName, "予定表");
  EXPECT_EQ(NativePath(prefs->dataFolder), scratch_->path() + "/");
  EXPECT_EQ(NativePath(prefs->recentFiles[0]), path);
  EXPECT_GT(prefs->windowRect[2] - prefs->windowRect[0], 0);
  EXPECT_GT(prefs->windowRect[3] - prefs->windowRect[1], 0);
  EXPECT_EQ(OpenDBFile(99, SystemPath(path).c_str(), 1, 0, 0, 0), 1);
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
}

TEST_F(MainProgramTest, ASecondStartLeavesTheFirstRunningAndEnds) {
  const std::string path = MakeDataFile("予定.VR4");
  ChildProcess first("vornap4", {path});
  HWND frame = WaitForFirstScreen();
  ASSERT_NE(frame, 0u);

  ChildProcess second("vornap4", {});
  ASSERT_TRUE(second.started());
  // The second tries three times, a second apart, then gives way to the first.
  int status = second.Wait(30000);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(IsWindow(frame));

  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.Wait(30000), 0);
}

}  // namespace
