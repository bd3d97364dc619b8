/*
 * Runs MessageBoxPlus against scripted answers and checks which windows take input while the box
 * is up. MainWindow supplies the thread object and its main window, from which the window to
 * disable is found. WatchingResponder samples the windows while the box is being answered, because
 * the frame is enabled again once the call returns.
 */
#include <gtest/gtest.h>

#include "platform/afx/cwinapp.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/test_windows.h"
#include "util/vrnutl.h"

namespace {

// Notes, at each box, whether the watched windows took input.
class WatchingResponder : public ScriptedResponder {
 public:
  explicit WatchingResponder(std::vector<HWND> watched) : watched_(std::move(watched)) {}
  // Samples before the base class answers; results append box after box, each in the order of
  // watched_.
  int Answer(const MessageBoxRequest& request) override {
    for (HWND window : watched_) enabled_during_box.push_back(IsWindowEnabled(window) != FALSE);
    return ScriptedResponder::Answer(request);
  }
  std::vector<bool> enabled_during_box;

 private:
  std::vector<HWND> watched_;
};

// m_pMainWnd points into the object itself, so a copy would still refer to the original's window.
struct MainWindow : CWinThread {
  explicit MainWindow(HWND window) {
    main.m_hWnd = window;
    m_pMainWnd = &main;
  }
  CWnd main;
};

TEST(MessageBoxPlusTest, DisablesTheTopLevelWindowAboveTheMainWindowWhileUp) {
  TestWindows windows;
  HWND frame = windows.TopLevel();
  HWND pane = windows.Child(frame, 100);
  HWND inner = windows.Child(pane, 101);
  MainWindow thread(inner);
  WatchingResponder boxes({frame, pane});
  boxes.Script({IDNO});

  EXPECT_EQ(MessageBoxPlus(pane, "よろしいですか？", "警告", MB_YESNO | MB_ICONQUESTION), IDNO);

  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].owner, pane);
  EXPECT_EQ(boxes.asked()[0].text, "よろしいですか？");
  EXPECT_EQ(boxes.asked()[0].caption, "警告");
  EXPECT_EQ(boxes.asked()[0].type, MB_YESNO | MB_ICONQUESTION);
  // The climb from inner passes pane and ends at frame. Pane still reads true because
  // IsWindowEnabled reports a window's own state, not its parent's.
  EXPECT_EQ(boxes.enabled_during_box, (std::vector<bool>{false, true}));
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST(MessageBoxPlusTest, FollowsOwnersUpToTheTopmostOne) {
  TestWindows windows;
  HWND frame = windows.TopLevel();
  HWND tool = windows.TopLevel(frame);
  MainWindow thread(tool);
  WatchingResponder boxes({frame, tool});

  EXPECT_EQ(MessageBoxPlus(0, "text", "caption", MB_OK), IDOK);

  EXPECT_EQ(boxes.enabled_during_box, (std::vector<bool>{false, true}));
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST(MessageBoxPlusTest, IsAPlainBoxWithoutThreadObjectOrMainWindow) {
  TestWindows windows;
  HWND frame = windows.TopLevel();
  WatchingResponder boxes({frame});
  boxes.Script({IDCANCEL, IDOK});

  EXPECT_EQ(MessageBoxPlus(frame, "a", "b", MB_OKCANCEL), IDCANCEL);
  // The first call ran with no thread object; this one has a thread but no main window. Neither
  // disables frame.
  CWinThread thread;
  EXPECT_EQ(MessageBoxPlus(frame, "a", "b", MB_OKCANCEL), IDOK);

  EXPECT_EQ(boxes.asked().size(), 2u);
  EXPECT_EQ(boxes.enabled_during_box, (std::vector<bool>{true, true}));
}

TEST(MessageBoxPlusTest, LeavesAWindowDisabledThatWasDisabledBefore) {
  TestWindows windows;
  HWND frame = windows.TopLevel();
  MainWindow thread(frame);
  WatchingResponder boxes({frame});
  EnableWindow(frame, FALSE);  // a modal dialog of the frame is up

  MessageBoxPlus(frame, "a", "b", MB_OK);

  EXPECT_EQ(boxes.asked().size(), 1u);
  // Enabling unconditionally after the box would let input reach the frame beneath its modal
  // dialog.
  EXPECT_FALSE(IsWindowEnabled(frame));
}

}  // namespace
