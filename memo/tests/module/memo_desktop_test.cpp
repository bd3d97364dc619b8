// The memo pad on a real X server (Xvfb), with a window manager (openbox) and without one, as a
// person reaches it: a click on the memo pad's function button of the main program's side bar
// switches to it, the memo window shows, and the file saved with Ctrl+S keeps the memo pad as
// the function on screen. Skipped where the X tools are not installed.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "data/library_frame.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "memo/records/memo_record.h"
#include "memo/tests/records/memo_file.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/ibus_program_test.h"

namespace {

using std::chrono::seconds;

// The middle of the memo pad's button on the side bar of a first screen with the five
// standard functions, from the frame's top right corner (the buttons stand in two columns
// under the clock: 初期画面 ｽｹｼﾞｭｰﾙ, To-Do 住所録, ﾒﾓ帳).
constexpr POINT kMemoButtonFromTopRight{-78, 366};

class MemoDesktopTest : public MainProgramDesktopTest {
 protected:
  MemoDesktopTest() : MainProgramDesktopTest("memo_desktop_") {}
};

TEST_P(MemoDesktopTest, AClickOnTheMemoPadsButtonShowsTheMemoWindow) {
  const std::string path = scratch_->Path("memo.VR4");
  ASSERT_TRUE(WriteDataFile(path, [] {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->activeFunction = 0;  // the initial screen
    prefs->memoPanes[0] = 30;
    prefs->memoPanes[1] = 70;
    SetFileDirty(99, 1);
  }));
  variables_.Set("VRN_CLOCK", "2026-06-10 09:00");
  const HWND frame = StartOn(path);
  ASSERT_NE(frame, HWND(0));
  Screenshot("initial_screen");
  const std::string window = CommandOutput("DISPLAY=" + x_->display() + " xdotool search --onlyvisible --pid " +
                                           std::to_string(program_->pid()) + " . | tail -1");
  ASSERT_FALSE(window.empty());
  const WindowPlace place = WindowGeometry(window);
  ASSERT_GT(place.right, place.left);
  const std::string click = "xdotool mousemove " + std::to_string(place.right + kMemoButtonFromTopRight.x) + " " +
                            std::to_string(place.top + kMemoButtonFromTopRight.y) + " click 1";
  ASSERT_EQ(x_->Run(click), 0);
  std::this_thread::sleep_for(seconds(2));
  Screenshot("memo_pad");
  SaveAndQuit(path);

  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(99, SystemPath(path).c_str(), 1, 0, 0, 0), 1);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->activeFunction, 4) << "the memo pad was on screen when the file was saved";
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
}

// A memo chosen with the keyboard in the tree, edited after a click into the editor, and saved
// with Ctrl+S: the file opened again holds the edit.
TEST_P(MemoDesktopTest, AMemoEditedAndSavedWithCtrlSKeepsTheEdit) {
  const std::string path = scratch_->Path("memo.VR4");
  RecKey memo{};
  ASSERT_TRUE(WriteDataFile(path, [&memo] {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->activeFunction = 4;
    prefs->memoPanes[0] = 30;
    prefs->memoPanes[1] = 70;
    const RecKey inbox = MemoFileTest::NewMemo(1, RecKey{}, "受信箱", true);
    memo = MemoFileTest::NewMemo(1, inbox, "打ち合わせ");
    MemoRecord stored = MemoRecord::Read(memo);
    stored.SetByte(kMemoFormAt, 1);  // plain text
    stored.SetText("agenda");
    stored.Rewrite();
    SetFileDirty(99, 1);
  }));
  variables_.Set("VRN_CLOCK", "2026-06-10 09:00");
  const HWND frame = StartOn(path);
  ASSERT_NE(frame, HWND(0));
  const std::string window = CommandOutput("DISPLAY=" + x_->display() + " xdotool search --onlyvisible --pid " +
                                           std::to_string(program_->pid()) + " . | tail -1");
  ASSERT_FALSE(window.empty());
  const WindowPlace place = WindowGeometry(window);
  const int w = place.right - place.left, h = place.bottom - place.top;
  ASSERT_GT(w, 0);
  auto click = [&](double x, double y) {
    const std::string at = std::to_string(place.left + int(w * x)) + " " + std::to_string(place.top + int(h * y));
    ASSERT_EQ(x_->Run("xdotool mousemove " + at + " click 1"), 0);
    std::this_thread::sleep_for(seconds(1));
  };
  // The tree's empty lower part takes the keyboard; from the root (目次) down to the memo:
  // 個人, 受信箱, 打ち合わせ.
  click(0.12, 0.8);
  for (int i = 0; i < 3; ++i) Keys("Down");
  std::this_thread::sleep_for(seconds(1));
  Screenshot("memo_chosen");
  click(0.55, 0.4);
  Keys("ctrl+End");
  ASSERT_EQ(x_->Run("xdotool type --delay 80 ' typed'"), 0);
  std::this_thread::sleep_for(seconds(1));
  Screenshot("memo_typed");
  SaveAndQuit(path);

  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(99, SystemPath(path).c_str(), 1, 0, 0, 0), 1);
  const MemoRecord saved = MemoRecord::Read(memo);
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.Text().find("agenda typed"), std::string_view::npos) << saved.Text();
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MemoDesktopTest, testing::Bool(), WindowManagerName);

}  // namespace
