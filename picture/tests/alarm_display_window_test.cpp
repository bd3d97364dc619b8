// The alarm window in the caller's process: its texts, its clip panel (shown for our clip,
// gone without a clip or for one it cannot play), its sound, and one WM_ALARM_CLOSED to the
// owner each window was given, also when two windows are open at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "picture/common/alarm_display_window.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wave_bytes.h"
#include "tools/clips/alarm_clip.h"

namespace {

// Counts the notices by owner window, so a test with two owners can tell them apart; an owner that
// was never told reads as 0, because operator[] makes a zero entry.
std::map<HWND, int>& ClosedNotices() {
  static std::map<HWND, int> notices;
  return notices;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ALARM_CLOSED_NOTICE) {
    ++ClosedNotices()[window];
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeOwner() {
  WNDCLASSA existing;
  // The class outlives the test that registered it, so later calls, including the second owner
  // within one test, find it here and skip the registration.
  if (!GetClassInfoA(0, "AlarmDisplayTestOwner", &existing)) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "AlarmDisplayTestOwner";
    RegisterClassA(&wc);
  }
  return CreateWindowExA(0, "AlarmDisplayTestOwner", "owner", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

void Pump() {
  MSG msg;
  // Takes what is queued and returns without waiting for more. Tests call it before they read
  // ClosedNotices, so that a notice still in the queue has reached OwnerProc by then.
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// What the shown window looked like, and what a test does with it before it is closed.
struct Shown {
  HWND window = 0;
  bool panelVisible = false;
  int clientWidth = 0;
  int clientHeight = 0;
  std::string title, timeText, message, caption;
  bool topmost = false;
};
// Run by OnShown after it has recorded the window and before it presses OK; empty means nothing
// more is done.
std::function<void(HWND)> g_whileShown;
std::vector<Shown> g_shown;

std::string ItemText(HWND window, int id) {
  char text[512] = {};
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

// The hook that stands in for the user: it records the window, runs the test's action, then
// presses OK, so ShowAlarmWindow can come back by itself. All values are read before the action,
// which may change the window or open another.
void OnShown(HWND window) {
  Shown shown;
  shown.window = window;
  // Visible only if the parent is shown as well, so true also says the window itself was already
  // up; a panel that no longer exists reads as hidden.
  shown.panelVisible = IsWindowVisible(GetDlgItem(window, IDC_ALARM_CLIP_PANEL)) != 0;
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  shown.clientWidth = client.right;
  shown.clientHeight = client.bottom;
  shown.title = ItemText(window, IDC_ALARM_TITLE);
  shown.timeText = ItemText(window, IDC_ALARM_TIME);
  shown.message = ItemText(window, IDC_ALARM_MESSAGE);
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  shown.caption = caption;
  shown.topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  // Stored before the action runs: a window opened by the action comes after its outer window,
  // which keeps index 0.
  g_shown.push_back(shown);
  // A copy: the action may set the next one while it runs.
  std::function<void(HWND)> action = g_whileShown;
  if (action) action(window);
  // Sent, not posted: OK has been handled when this returns.
  SendMessageA(window, WM_COMMAND, IDOK, 0);
}

class AlarmDisplayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAlarmWindowShownHook(OnShown);
    // The hook's records and the notice counts are globals that outlive a fixture, so each test
    // starts by emptying them.
    g_shown.clear();
    g_whileShown = nullptr;
    ClosedNotices().clear();
    owner_ = MakeOwner();
    std::vector<uint8_t> clip = AlarmClockClipAvi();
    // The window is given the path in the form SystemPath makes, while the file is written through
    // the scratch path itself.
    clip_ = SystemPath(scratch_.Path("NALERM01.AVI"));
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("NALERM01.AVI"), std::string(clip.begin(), clip.end())));
  }
  void TearDown() override {
    SetAlarmWindowShownHook(nullptr);
    // The action may hold references to locals of the finished test, so it must not stay callable.
    g_whileShown = nullptr;
    DestroyWindow(owner_);
  }
  // Leaves wavFile unset; the sound test fills it in itself.
  AlarmWindowTexts Texts(const std::string& avi) {
    AlarmWindowTexts texts;
    texts.aviFile = avi;
    texts.title = "会議";
    texts.timeText = "06/10 09:30";
    texts.message = "定例の打ち合わせ\r\n第二会議室";
    return texts;
  }

  ScratchFolder scratch_;
  HWND owner_ = 0;
  std::string clip_;
};

TEST_F(AlarmDisplayWindowTest, OurClipShowsInThePanelBesideTheTexts) {
  // Polls at most 40 times, 10 ms apart, so about 0.4 s, and takes the snapshot whether or not the
  // clip has begun.
  g_whileShown = [](HWND window) {
    // The clip has begun once the playback timer has run.
    for (int i = 0; i < 40 && !SendDlgItemMessageA(window, IDC_ALARM_CLIP, ACM_ISPLAYING, 0, 0); ++i) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    SnapshotWindow(window, "alarm_display_with_clip");
  };
  EXPECT_TRUE(ShowAlarmWindow(owner_, Texts(clip_)));
  ASSERT_EQ(g_shown.size(), 1u);
  const Shown& shown = g_shown[0];
  EXPECT_TRUE(shown.panelVisible);
  EXPECT_EQ(shown.clientWidth, kAlarmWindowWidth);
  EXPECT_EQ(shown.clientHeight, kAlarmWindowHeight);
  EXPECT_EQ(shown.caption, "ｱﾗｰﾑ");
  EXPECT_EQ(shown.title, "会議");
  EXPECT_EQ(shown.timeText, "06/10 09:30");
  EXPECT_EQ(shown.message, "定例の打ち合わせ\r\n第二会議室");
  EXPECT_TRUE(shown.topmost);
  Pump();
  EXPECT_EQ(ClosedNotices()[owner_], 1);
  EXPECT_FALSE(IsWindow(shown.window));
}

TEST_F(AlarmDisplayWindowTest, WithoutAClipItPlaysThePanelGoesAndTheWindowNarrows) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("broken.avi"), "RIFF\x10\0\0\0AVI LIST"));
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("pictures.avi"), std::string(4096, '\x7F')));
  g_whileShown = [](HWND window) { SnapshotWindow(window, "alarm_display_without_clip"); };
  // No name, a missing file, a file with a broken header, 4,096 bytes with no header at all, and a
  // folder in place of a file.
  const std::string cases[] = {"", SystemPath(scratch_.Path("missing.avi")), SystemPath(scratch_.Path("broken.avi")),
                               SystemPath(scratch_.Path("pictures.avi")), SystemPath(scratch_.path())};
  for (const std::string& avi : cases) {
    g_shown.clear();
    ShowAlarmWindow(owner_, Texts(avi));
    ASSERT_EQ(g_shown.size(), 1u) << avi;
    EXPECT_FALSE(g_shown[0].panelVisible) << avi;
    EXPECT_EQ(g_shown[0].clientWidth, kAlarmWindowWidth - kAlarmClipPanelWidth) << avi;
    EXPECT_EQ(g_shown[0].title, "会議") << avi;
  }
  Pump();
  // The counts are not cleared between the cases: five windows for one owner, one notice each.
  EXPECT_EQ(ClosedNotices()[owner_], 5);
}

TEST_F(AlarmDisplayWindowTest, TheSoundPlaysOnceAndStopsWithTheWindow) {
  RecordingSoundOutput output;
  WaveShape shape;
  // Far longer than the wait below, which is at most 100 times 10 ms, so the sound cannot run out
  // by itself before OK comes.
  shape.frames = 8000 * 180;  // three minutes
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("bell \"loud\".wav"), MakeWaveBytes(shape)));
  AlarmWindowTexts texts = Texts("");
  texts.wavFile = SystemPath(scratch_.Path("bell \"loud\".wav"));  // quotes in its name
  g_whileShown = [&](HWND) {
    for (int i = 0; i < 100 && output.started().empty(); ++i) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  ShowAlarmWindow(owner_, texts);
  ASSERT_EQ(output.started().size(), 1u);
  EXPECT_FALSE(output.started()[0].loop);
  // OK stopped the sound that was still playing.
  EXPECT_EQ(output.stopped(), std::vector<int>{output.started()[0].voice});
}

// Each window tells the owner it was given, not the owner of the latest display.
TEST_F(AlarmDisplayWindowTest, TwoWindowsOpenAtOnceEachTellTheirOwnOwner) {
  HWND second = MakeOwner();
  HWND inner = 0;
  // Runs for the outer window, whose OK waits until the inner display is over: outer recorded,
  // inner recorded and closed, outer closed. Clearing g_whileShown keeps the inner window from
  // opening a third.
  g_whileShown = [&](HWND window) {
    if (inner != 0) return;
    inner = window;
    g_whileShown = nullptr;
    ShowAlarmWindow(second, Texts(clip_));  // the same clip in two windows at once
  };
  ShowAlarmWindow(owner_, Texts(clip_));
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_TRUE(g_shown[0].panelVisible);
  EXPECT_TRUE(g_shown[1].panelVisible);
  Pump();
  EXPECT_EQ(ClosedNotices()[owner_], 1);
  EXPECT_EQ(ClosedNotices()[second], 1);
  // TearDown destroys only owner_.
  DestroyWindow(second);
}

}  // namespace
