/*
 * Checks how messages reach windows: posted, sent from another thread, made from mouse, keyboard
 * and title bar input, or raised by timers. The tests cause an event, let a message loop or Qt's
 * own loop run, and then read the message log or what a handler noted. Input is queued, so its
 * effect shows only after pumping. A handler set with SetMessageHandler sees messages first: a
 * value it returns is the result, while nullopt lets the usual handling go on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/base/last_error.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"

namespace {

class MessageLoopTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

TEST_F(MessageLoopTest, PostedMessagesComeInOrderThenQuit) {
  HWND hwnd = MakeTopLevel();
  for (int i = 0; i < 3; ++i) PostMessageA(hwnd, WM_USER + i, WPARAM(i), 0);
  PostQuitMessage(42);
  std::vector<UINT> seen;
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    seen.push_back(msg.message);
    DispatchMessageA(&msg);
  }
  // GetMessageA returns 0 for WM_QUIT but still fills msg, so the exit code 42 can be read after
  // the loop. The quit was requested after the three posts and does not overtake them.
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, WPARAM(42));
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2}));
  EXPECT_EQ(Logged(WM_USER + 1).size(), 1u);
}

TEST_F(MessageLoopTest, ANestedLoopInsideAHandlerKeepsTheOrder) {
  HWND hwnd = MakeTopLevel();
  std::vector<UINT> handled;
  SetMessageHandler([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message < WM_USER || message > WM_USER + 10) return std::nullopt;
    handled.push_back(message);
    if (message == WM_USER) {
      // A long operation that keeps the program responsive, as the Parts' loops do.
      MSG inner;
      // The handler is entered again from here. While WM_USER is being handled, this loop
      // dispatches WM_USER + 1, then meets WM_USER + 2, posts WM_USER + 3 behind it, dispatches it
      // and stops. WM_USER + 3 is left for the outer loop, which gives the order 0, 1, 2, 3.
      while (PeekMessageA(&inner, 0, 0, 0, PM_REMOVE)) {
        if (inner.message == WM_USER + 2) {
          PostMessageA(h, WM_USER + 3, 0, 0);
          DispatchMessageA(&inner);
          break;
        }
        DispatchMessageA(&inner);
      }
    }
    return 0;
  });
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostMessageA(hwnd, WM_USER + 1, 0, 0);
  PostMessageA(hwnd, WM_USER + 2, 0, 0);
  PumpMessages();
  EXPECT_EQ(handled, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3}));
}

TEST_F(MessageLoopTest, PeekWithoutRemoveLeavesTheMessageAndFiltersByRange) {
  HWND hwnd = MakeTopLevel();
  PostMessageA(hwnd, WM_USER + 1, 0, 0);
  PostMessageA(hwnd, WM_APP, 0, 0);
  MSG msg;
  // The range WM_APP to WM_APP passes over WM_USER + 1 although that was posted first. PM_NOREMOVE
  // keeps WM_APP queued, so it turns up again below, in posting order.
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_APP, WM_APP, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_APP);
  // A range of 0 to 0 means no filter.
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1);
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_APP);
  EXPECT_FALSE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PostMessageA(0x12345678, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(MessageLoopTest, SendFromAWorkerThreadWaitsForTheWindowsThread) {
  HWND hwnd = MakeTopLevel();
  std::thread::id handledOn;
  SetMessageHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_USER + 7) return std::nullopt;
    handledOn = std::this_thread::get_id();
    // InSendMessage is true only while a message sent by another thread is being handled, hence
    // the opposite check at the end of the test.
    EXPECT_TRUE(InSendMessage());
    return LRESULT(wParam * 2);
  });
  std::atomic<LRESULT> result{0};
  std::thread worker([&] {
    // The worker blocks here until the window's thread has run the handler, which returns 21 * 2 =
    // 42.
    result = SendMessageA(hwnd, WM_USER + 7, 21, 0);
    PostMessageA(hwnd, WM_USER + 8, 0, 0);
  });
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, 0, 0, 0));  // wakes for the post that follows the send
  EXPECT_EQ(msg.message, WM_USER + 8);
  // Joining before GetMessageA would deadlock: the worker waits for this thread to handle its
  // message, and this thread handles it only while it is in the message call.
  worker.join();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(handledOn, std::this_thread::get_id());
  EXPECT_FALSE(InSendMessage());
}

TEST_F(MessageLoopTest, PostedMessagesAreDeliveredInsideAnyQtLoop) {
  HWND hwnd = MakeTopLevel();
  PostMessageA(hwnd, WM_USER + 9, 0, 0);
  ProcessQtEvents();  // no GetMessageA on the stack: a Qt dialog's loop, for example
  EXPECT_EQ(Logged(WM_USER + 9).size(), 1u);
}

TEST_F(MessageLoopTest, MouseInputArrivesAsPostedMessagesWithClientCoordinates) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 50, 60, 100, 80);
  MessageLog().clear();
  ClickWindow(child, 7, 9);
  EXPECT_EQ(Logged(WM_LBUTTONDOWN).size(), 0u);  // queued, not yet dispatched
  MSG msg;
  // The filter picks the button press out of whatever else is queued.
  ASSERT_TRUE(PeekMessageA(&msg, 0, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), 7);
  EXPECT_EQ(GET_Y_LPARAM(msg.lParam), 9);
  EXPECT_EQ(msg.wParam & MK_LBUTTON, MK_LBUTTON);
  DispatchMessageA(&msg);
  PumpMessages();
  ASSERT_EQ(Logged(WM_LBUTTONUP).size(), 1u);
  // The wParam gives the buttons still down after the event, so the released button is no longer
  // in it.
  EXPECT_EQ(Logged(WM_LBUTTONUP)[0].wParam & MK_LBUTTON, 0u);
  MessageLog().clear();
  DoubleClickWindow(child, 1, 1);
  PumpMessages();
  EXPECT_EQ(Logged(WM_LBUTTONDBLCLK).size(), 1u);  // the class asks for double clicks
}

// A list box keeps the modifier keys to Qt, so no key message says that Ctrl or Alt is down;
// the click that comes with them does.
TEST_F(MessageLoopTest, KeysHeldWithAClickShowInGetKeyStateWhileAListBoxHasTheFocus) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 50, 60, 100, 80);
  // For a child window the menu argument carries the control id, here 2.
  HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 160, 10, 100, 80, top, HMENU(2), 0, nullptr);
  ASSERT_NE(list, 0u);
  struct Held {
    bool control, alt;
  };
  std::vector<Held> seen;
  SetMessageHandler([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // GetKeyState is negative while the key is down. One entry is added for each click released on
    // the child, so three cases leave three entries.
    if (h == child && message == WM_LBUTTONUP) seen.push_back({GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0});
    return std::nullopt;
  });
  const struct {
    UINT key;
    // Key 0 is a plain click, which shows that neither modifier stays down from the cases before.
    Held expected;
  } kCases[] = {{VK_CONTROL, {true, false}}, {VK_MENU, {false, true}}, {0, {false, false}}};
  for (const auto& c : kCases) {
    SetFocus(list);
    PumpMessages();
    if (c.key != 0) HoldKeyAsUser(c.key, true);
    ClickAsUser(child, 5, 5);
    // The click is handled before the key is released; otherwise the handler would look at the
    // keys too late.
    PumpMessages();
    if (c.key != 0) HoldKeyAsUser(c.key, false);
    PumpMessages();
    ASSERT_FALSE(seen.empty()) << c.key;
    EXPECT_EQ(seen.back().control, c.expected.control) << c.key;
    EXPECT_EQ(seen.back().alt, c.expected.alt) << c.key;
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MessageLoopTest, ARightClickOnAChildAsksItsParentForAContextMenu) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 50, 60, 100, 80);
  MessageLog().clear();
  ClickWindow(child, 5, 5, MouseButton::Right);
  PumpMessages();
  std::vector<LoggedMessage> menus = Logged(WM_CONTEXTMENU);
  ASSERT_EQ(menus.size(), 2u);  // the child's DefWindowProcA passes it to the parent
  EXPECT_EQ(menus[1].hwnd, top);
  EXPECT_EQ(HWND(menus[1].wParam), child);
  POINT p{5, 5};
  // WM_CONTEXTMENU carries screen coordinates, so the clicked client point is converted before
  // comparing.
  ClientToScreen(child, &p);
  EXPECT_EQ(GET_X_LPARAM(menus[1].lParam), p.x);
}

TEST_F(MessageLoopTest, KeysBecomeKeyDownCharAndKeyUp) {
  HWND hwnd = MakeTopLevel();
  SetFocus(hwnd);
  MessageLog().clear();
  PressKey(hwnd, 'A', "a");
  PumpMessages();
  std::vector<UINT> keys;
  for (const LoggedMessage& m : MessageLog()) {
    // Other messages are logged as well; only those in the keyboard range count for the order.
    if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) keys.push_back(m.message);
  }
  EXPECT_EQ(keys, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  // WM_KEYDOWN names the key, 'A' whatever the case typed, while WM_CHAR carries the character
  // 'a'.
  EXPECT_EQ(Logged(WM_KEYDOWN)[0].wParam, WPARAM('A'));
  EXPECT_EQ(Logged(WM_CHAR)[0].wParam, WPARAM('a'));
  MessageLog().clear();
  PressKey(hwnd, VK_RETURN, "\r");
  PumpMessages();
  EXPECT_EQ(Logged(WM_KEYDOWN)[0].wParam, WPARAM(VK_RETURN));
  EXPECT_EQ(Logged(WM_CHAR)[0].wParam, WPARAM('\r'));
}

TEST_F(MessageLoopTest, JapaneseInputArrivesAsCodePage932Bytes) {
  HWND hwnd = MakeTopLevel();
  CommitInputText(hwnd, "\xE3\x81\x82");  // あ in UTF-8
  PumpMessages();
  std::vector<LoggedMessage> chars = Logged(WM_CHAR);
  // あ takes two bytes in code page 932, and each WM_CHAR carries one of them, lead byte first.
  ASSERT_EQ(chars.size(), 2u);
  std::string bytes{char(chars[0].wParam), char(chars[1].wParam)};
  EXPECT_EQ(bytes, "あ");
}

TEST_F(MessageLoopTest, TimersPostWmTimerUntilKilled) {
  HWND hwnd = MakeTopLevel();
  ASSERT_EQ(SetTimer(hwnd, 5, 1, nullptr), 5u);
  MSG msg;
  int ticks = 0;
  while (ticks < 3 && GetMessageA(&msg, 0, 0, 0)) {
    if (msg.message == WM_TIMER) {
      EXPECT_EQ(msg.wParam, 5u);
      ++ticks;
    }
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(Logged(WM_TIMER).size(), 3u);
  // A timer that fires while its WM_TIMER waits does not queue another.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ProcessQtEvents();
  ProcessQtEvents();
  int waiting = 0;
  while (PeekMessageA(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE)) ++waiting;
  // The 20 ms pause spans many 1 ms periods, yet at most one tick may wait. None is accepted too,
  // so the check does not hang on exact timing.
  EXPECT_LE(waiting, 1);
  EXPECT_TRUE(KillTimer(hwnd, 5));
  // The first call removed the timer, so there is nothing left to kill.
  EXPECT_FALSE(KillTimer(hwnd, 5));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ProcessQtEvents();
  EXPECT_FALSE(PeekMessageA(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// A timer callback is a plain function pointer and cannot capture locals, so the count lives here
// and the test resets it first.
int callbackTicks = 0;
void TimerCallback(HWND, UINT message, UINT_PTR, DWORD) {
  if (message == WM_TIMER) ++callbackTicks;
}

TEST_F(MessageLoopTest, ATimerWithACallbackCallsIt) {
  callbackTicks = 0;
  // Without a window the requested id 0 is not used: the system chooses one, and KillTimer needs
  // that returned id. The callback runs from DispatchMessageA, so the loop has to dispatch.
  UINT_PTR id = SetTimer(0, 0, 1, TimerCallback);
  ASSERT_NE(id, 0u);
  MSG msg;
  while (callbackTicks < 2 && GetMessageA(&msg, 0, 0, 0)) DispatchMessageA(&msg);
  EXPECT_EQ(callbackTicks, 2);
  KillTimer(0, id);
}

TEST_F(MessageLoopTest, DestroyingAWindowStopsItsTimers) {
  HWND hwnd = MakeTopLevel();
  SetTimer(hwnd, 1, 1, nullptr);
  DestroyWindow(hwnd);
  // KillTimer fails because the timer went with its window.
  EXPECT_FALSE(KillTimer(hwnd, 1));
}

TEST_F(MessageLoopTest, ClosingFromTheTitleBarSendsWmCloseWhichMayRefuse) {
  HWND hwnd = MakeTopLevel();
  bool refuse = true;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Returning 0 uses up WM_CLOSE, so the default handling, which destroys the window, never
    // runs.
    if (message == WM_CLOSE && refuse) return 0;
    return std::nullopt;
  });
  CloseFromTitleBar(hwnd);
  EXPECT_TRUE(IsWindow(hwnd));
  refuse = false;
  CloseFromTitleBar(hwnd);
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace

namespace {

TEST(HelpKey, FOneOnAChildAsksItsParentForHelp) {
  HWND top = MakeTopLevel(200, 100);
  HWND child = MakeChild(top, 77, 0, 0, 50, 50);
  SetFocus(child);
  MessageLog().clear();
  PressKey(child, VK_F1);
  PumpMessages();
  std::vector<LoggedMessage> help = Logged(WM_HELP);
  ASSERT_EQ(help.size(), 2u);  // the child's DefWindowProcA passes it to its parent
  EXPECT_EQ(help[1].hwnd, top);
  // Both messages carry the same HELPINFO pointer. It is compared but not read, as the structure
  // need not outlive the message.
  EXPECT_EQ(reinterpret_cast<HELPINFO*>(help[1].lParam), reinterpret_cast<HELPINFO*>(help[0].lParam));
  ResetTestWindows();
}

}  // namespace

TEST_F(MessageLoopTest, AScriptStepRunsOnlyAfterWhatTheStepBeforePostedWasHandled) {
  HWND hwnd = MakeTopLevel();
  // No count can be -1, so a check step that never ran cannot pass for one that saw nothing.
  int handledBeforeCheck = -1;
  bool done = false;
  // A step posts input, the next step looks at its effect, inside a modal loop of ours.
  ModalScript script({[&] {
                        for (int i = 0; i < 5; ++i) PostMessageA(hwnd, WM_USER + 3, 0, 0);
                      },
                      [&] { handledBeforeCheck = int(Logged(WM_USER + 3).size()); },
                      [&] {
                        done = true;
                        // GetMessageA blocks on an empty queue, so without this post the loop
                        // might never get back to testing done.
                        PostMessageA(hwnd, WM_NULL, 0, 0);  // wakes the loop
                      }});
  MSG msg;
  while (!done && GetMessageA(&msg, 0, 0, 0)) DispatchMessageA(&msg);
  EXPECT_EQ(handledBeforeCheck, 5);
}
