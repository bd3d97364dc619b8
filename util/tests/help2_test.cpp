/*
 * Checks the WinHelp declared in util/vrnutl2.h, which hands the caller's file name to HTML Help
 * as it stands and reports a missing file in a box owned by the main window. The fixture supplies
 * a scratch path, a viewer that records calls and answers with scripted window handles, and test
 * windows. A scripted responder answers the message boxes, so a test can check both what was
 * opened and what was reported.
 */
#include <gtest/gtest.h>

#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "platform/afx/cwinapp.h"
#include "util/tests/recording_help_viewer.h"
#include "util/tests/test_windows.h"
#include "util/vrnutl2.h"

namespace {

// Notes, at each box, whether the frame took input.
class WatchingResponder : public ScriptedResponder {
 public:
  explicit WatchingResponder(HWND frame) : frame_(frame) {}
  // The state must be sampled here, while the box is being answered: once WinHelp has returned,
  // the frame is enabled again and the disabling could no longer be seen.
  int Answer(const MessageBoxRequest& request) override {
    frame_enabled.push_back(IsWindowEnabled(frame_) != FALSE);
    return ScriptedResponder::Answer(request);
  }
  std::vector<bool> frame_enabled;

 private:
  HWND frame_;
};

class WinHelp2Test : public testing::Test {
 protected:
  ScratchFolder scratch;
  // Initialised from scratch, so scratch must stay declared above it. No file stands at this path
  // until a test writes one.
  std::string path = SystemPath(scratch.Path("raveder3.hlp"));
  RecordingHelpViewer viewer;
  TestWindows windows;
};

TEST_F(WinHelp2Test, UsesTheCallersPathUnmapped) {
  ASSERT_TRUE(WriteWholeFile(scratch.Path("raveder3.hlp"), "help"));
  HWND frame = windows.TopLevel();
  ScriptedResponder boxes;
  viewer.Answer({frame, frame});

  EXPECT_TRUE(WinHelp(frame, path.c_str(), HELP_KEY, 0));
  HWND control = windows.Child(frame, 7);
  EXPECT_TRUE(WinHelp(control, path.c_str(), HELP_WM_HELP, 0));

  ASSERT_EQ(viewer.calls().size(), 2u);
  EXPECT_EQ(viewer.calls()[0].file, path);
  EXPECT_EQ(viewer.calls()[0].command, HH_DISPLAY_INDEX);
  EXPECT_EQ(viewer.calls()[1].file, path + "::/CSHELP.txt");
  EXPECT_TRUE(boxes.asked().empty());
}

TEST_F(WinHelp2Test, AMissingFileIsReportedWithTheMainWindowDisabled) {
  HWND frame = windows.TopLevel();
  CWnd main;
  main.m_hWnd = frame;
  CWinThread thread;
  thread.m_pMainWnd = &main;
  WatchingResponder boxes(frame);

  for (UINT command : {HELP_CONTEXT, HELP_CONTENTS, HELP_FINDER, HELP_KEY, HELP_HELPONHELP}) {
    EXPECT_FALSE(WinHelp(frame, path.c_str(), command, 0));
  }

  EXPECT_TRUE(viewer.calls().empty());
  ASSERT_EQ(boxes.asked().size(), 5u);
  for (const MessageBoxRequest& box : boxes.asked()) {
    EXPECT_EQ(box.owner, frame);
    EXPECT_EQ(box.text, "この項目に対応するヘルプトピックはありません。");
    EXPECT_EQ(box.caption, "ヘルプ");
    EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
  }
  EXPECT_EQ(boxes.frame_enabled, std::vector<bool>(5, false));
  EXPECT_TRUE(IsWindowEnabled(frame));
}

}  // namespace
