/*
 * Exercises windows within one process against the Win32 rules callers depend on: the order of
 * messages, lifetime, geometry, focus, stored values and borders. The tests make windows through
 * the shared helpers, provoke a change, and then read either the window's state or the message
 * log, which the helpers share among all test windows. Some clear that log just before the step
 * they examine, so that messages from the setup are not counted. Where a handler is installed with
 * SetMessageHandler, a returned value is the answer to the message and nullopt leaves it to the
 * usual handling. Border tests also render the parent and look at single pixels.
 */
#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

#include <cstring>

namespace {

class WindowTest : public testing::Test {
 protected:
  // Lets a test leave its windows standing, and runs even when an ASSERT ends the test early.
  void TearDown() override { ResetTestWindows(); }
};

// Picks one window's messages out of the shared log in the order they came. It also works for a
// window already destroyed, since the log is searched by handle and the window is not asked.
std::vector<UINT> MessagesOf(HWND hwnd) {
  std::vector<UINT> result;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.hwnd == hwnd) result.push_back(m.message);
  }
  return result;
}

TEST_F(WindowTest, CreationSendsCreateSizeMoveAndShowInOrder) {
  CREATESTRUCTA seen{};
  std::string seenName;
  SetMessageHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      seen = *reinterpret_cast<CREATESTRUCTA*>(lParam);
      // The struct copy above holds just a pointer to the name, which need not outlive the
      // message, so the text itself is copied while the handler runs.
      seenName = seen.lpszName;
    }
    return std::nullopt;
  });
  int param = 7;
  HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, TestWindowClass(), "題名", WS_POPUP | WS_VISIBLE,
                              30, 40, 150, 60, 0, 0, 0, &param);
  ASSERT_NE(hwnd, 0u);
  std::vector<UINT> order = MessagesOf(hwnd);
  std::vector<UINT> expected = {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
  // Guards the begin() + 5 below. Only the first five messages are compared, as others may follow
  // once the window is visible.
  ASSERT_GE(order.size(), expected.size());
  EXPECT_EQ(std::vector<UINT>(order.begin(), order.begin() + 5), expected);
  EXPECT_EQ(seen.lpCreateParams, &param);
  EXPECT_EQ(seen.cx, 150);
  EXPECT_EQ(seen.cy, 60);
  EXPECT_EQ(seenName, "題名");
  // WM_SIZE packs the width into the low word of lParam and the height into the high word.
  EXPECT_EQ(LOWORD(Logged(WM_SIZE).front().lParam), 150);
  EXPECT_EQ(HIWORD(Logged(WM_SIZE).front().lParam), 60);
  char title[32];
  EXPECT_EQ(GetWindowTextA(hwnd, title, sizeof title), int(std::strlen("題名")));
  EXPECT_STREQ(title, "題名");
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, LONG(WS_EX_TOOLWINDOW));
  DestroyWindow(hwnd);
}

TEST_F(WindowTest, ARefusedCreateDestroysTheWindowAndReturnsNull) {
  // CreateWindowExA returns 0 for a refused window, so the handler is the one place where its
  // handle can be learned.
  HWND refused = 0;
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      refused = hwnd;
      return -1;
    }
    return std::nullopt;
  });
  EXPECT_EQ(CreateWindowExA(0, TestWindowClass(), "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0u);
  ASSERT_NE(refused, 0u);
  EXPECT_FALSE(IsWindow(refused));
  // The window existed when WM_CREATE was refused, so it must be taken down in the regular way,
  // with WM_NCDESTROY as its last message.
  EXPECT_EQ(MessagesOf(refused).back(), WM_NCDESTROY);
}

TEST_F(WindowTest, UnknownClassAndChildWithoutParentFail) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
  EXPECT_EQ(CreateWindowExA(0, TestWindowClass(), "", WS_CHILD, 0, 0, 1, 1, 0, 0, 0, nullptr), 0u);
  WNDCLASSA again{};
  again.lpfnWndProc = DefWindowProcA;
  // The test class is registered as "VrnTestWindow", so this spelling collides with it.
  again.lpszClassName = "vrntestwindow";  // names compare without case
  EXPECT_EQ(RegisterClassA(&again), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
}

TEST_F(WindowTest, DestroySendsDestroyToParentFirstAndNcDestroyToChildrenFirst) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 101, 0, 0, 10, 10);
  HWND grandchild = MakeChild(child, 102, 0, 0, 5, 5);
  EXPECT_EQ(GetDlgItem(top, 101), child);
  EXPECT_EQ(GetDlgCtrlID(grandchild), 102);
  EXPECT_EQ(GetParent(grandchild), child);
  EXPECT_TRUE(IsChild(top, grandchild));
  MessageLog().clear();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) order.push_back({m.hwnd, m.message});
  }
  // WM_DESTROY travels down from the top while WM_NCDESTROY comes back up from the innermost
  // window, so a parent gets its last message after its children have had theirs.
  std::vector<std::pair<HWND, UINT>> expected = {
      {top, WM_DESTROY},         {child, WM_DESTROY},  {grandchild, WM_DESTROY},
      {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(SendMessageA(child, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowTest, DestroyingOwnerDestroysOwnedPopups) {
  HWND owner = MakeTopLevel();
  // Without WS_CHILD the window given in the parent's place becomes the owner. GetParent reports
  // that owner for a popup, although the popup is not its child.
  HWND owned = CreateWindowExA(0, TestWindowClass(), "", WS_POPUP, 0, 0, 10, 10, owner, 0, 0, nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_EQ(GetParent(owned), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
}

TEST_F(WindowTest, AWindowMayDestroyItselfAndItsParentInsideItsOwnHandler) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 1, 0, 0, 50, 50);
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == child && message == WM_LBUTTONDOWN) {
      // Destroying the parent takes the child along while the child's handler is still on the
      // stack. From here on hwnd is a dead handle, and the code that called the handler must cope
      // with that too.
      DestroyWindow(top);
      EXPECT_FALSE(IsWindow(hwnd));
      return 0;
    }
    return std::nullopt;
  });
  // A real click: Qt delivers it to the child's widget, which is deleted under its own handler.
  ClickWindow(child, 5, 5);
  // The button's release comes after the window is gone, so pumping must not deliver it to anyone.
  PumpMessages();
  EXPECT_FALSE(IsWindow(top));
  EXPECT_EQ(Logged(WM_LBUTTONUP).size(), 0u);  // dropped with the window
  ProcessQtEvents();
}

LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Kept at namespace scope because a window procedure is a plain function pointer and cannot carry
// captured state.
WNDPROC previousProc = nullptr;
int subclassSaw = 0;

// Alters both the argument on the way in and the result on the way out, so a test can tell that
// the call went through here and on to the previous procedure. Other messages pass unchanged.
LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER + 5) {
    ++subclassSaw;
    return CallWindowProcA(previousProc, hwnd, message, wParam + 1, lParam) * 10;
  }
  return CallWindowProcA(previousProc, hwnd, message, wParam, lParam);
}

TEST_F(WindowTest, SubclassingPassesMessagesOnToThePreviousProcedure) {
  // The counter outlives the test, so a repeated run in one process needs it cleared.
  subclassSaw = 0;
  HWND hwnd = MakeTopLevel();
  SetMessageHandler([](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER + 5) return LRESULT(wParam);
    return std::nullopt;
  });
  previousProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  // SubclassProc calls through this pointer for each message, so going on with null would crash.
  ASSERT_NE(previousProc, nullptr);
  // 4 becomes 5 on the way in, the handler returns 5, and the result is multiplied to 50.
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 5, 4, 0), 50);
  EXPECT_EQ(subclassSaw, 1);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)), &SubclassProc);
  // A procedure does not fit 32 bits: the narrow forms refuse it.
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_WNDPROC), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  // Put back so that the messages of the window's destruction go straight to its own procedure.
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
}

TEST_F(WindowTest, WindowLongsKeepUserDataIdStyleAndExtraBytes) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 300, 0, 0, 10, 10);
  int object = 0;
  // Setting returns the value held before, here 0 for a fresh window. A full pointer has to
  // survive, hence the Ptr form.
  EXPECT_EQ(SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object)), 0);
  EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtrA(child, GWLP_USERDATA)), &object);
  SetWindowLongA(child, GWL_USERDATA, -5);
  EXPECT_EQ(GetWindowLongA(child, GWL_USERDATA), -5);
  EXPECT_EQ(GetWindowLongA(child, GWL_ID), 300);
  EXPECT_EQ(SetWindowLongA(child, 4, 77), 0);  // the class has 16 extra bytes
  EXPECT_EQ(GetWindowLongA(child, 4), 77);
  // The value takes four bytes, so offset 13 would end at 17 of 16; 12 is the last offset that
  // fits. The 0 returned looks like the success above, and the error code is what separates them.
  EXPECT_EQ(SetWindowLongA(child, 13, 1), 0);  // would run past the extra bytes
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  LONG style = GetWindowLongA(child, GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_VISIBLE);
  // The old bits are kept in the new value, because setting the style replaces it as a whole.
  SetWindowLongA(child, GWL_STYLE, style | WS_BORDER);
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_BORDER);
  EXPECT_EQ(HWND(GetWindowLongPtrA(child, GWLP_HWNDPARENT)), top);
}

TEST_F(WindowTest, GeometryMessagesComeForHiddenWindowsToo) {
  HWND top = MakeTopLevel(300, 200);
  // The final 0 leaves out WS_VISIBLE, so the child starts hidden.
  HWND child = MakeChild(top, 1, 10, 20, 50, 40, 0);
  MessageLog().clear();
  ASSERT_TRUE(MoveWindow(child, 15, 25, 60, 30, TRUE));
  ASSERT_EQ(Logged(WM_SIZE).size(), 1u);
  EXPECT_EQ(Logged(WM_SIZE)[0].lParam, MAKELPARAM(60, 30));
  ASSERT_EQ(Logged(WM_MOVE).size(), 1u);
  EXPECT_EQ(Logged(WM_MOVE)[0].lParam, MAKELPARAM(15, 25));
  RECT client;
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 60);
  EXPECT_EQ(client.bottom, 30);
  MessageLog().clear();
  // SWP_NOMOVE makes the zero position ignored. The width goes from 60 to 80, so one WM_SIZE comes
  // and no WM_MOVE.
  SetWindowPos(child, 0, 0, 0, 80, 30, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Logged(WM_MOVE).size(), 0u);
  EXPECT_EQ(Logged(WM_SIZE).size(), 1u);
  EXPECT_FALSE(IsWindowVisible(child));
  // ShowWindow returns whether the window was visible before, not whether the call worked, so
  // FALSE is right for showing a hidden window.
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(child));  // its parent is hidden
}

TEST_F(WindowTest, CoordinatesConvertBetweenClientAreasAndTheScreen) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 10, 20, 50, 40);
  POINT origin{0, 0};
  // Where the top window lands on the screen is not known in advance, so later screen positions
  // are checked relative to this point.
  ClientToScreen(top, &origin);
  POINT p{3, 4};
  ClientToScreen(child, &p);
  // The child lies at (10, 20) in its parent, so its point (3, 4) is 13 right of and 24 below the
  // parent's origin.
  EXPECT_EQ(p.x, origin.x + 13);
  EXPECT_EQ(p.y, origin.y + 24);
  ScreenToClient(child, &p);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
  POINT points[2] = {{0, 0}, {5, 5}};
  // Both points shift by the child's place: (0, 0) becomes (10, 20) and (5, 5) becomes (15, 25).
  MapWindowPoints(child, top, points, 2);
  EXPECT_EQ(points[0].x, 10);
  EXPECT_EQ(points[1].y, 25);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, origin.x + 10);
  EXPECT_EQ(r.bottom - r.top, 40);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{15, 25}), child);
  // A point that lies in the parent but in no child gives the parent itself and not 0.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{100, 100}), top);
}

TEST_F(WindowTest, FocusMovesWithKillFocusBeforeSetFocus) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, 0, 0, 10, 10);
  HWND b = MakeChild(top, 2, 20, 0, 10, 10);
  SetFocus(a);
  MessageLog().clear();
  EXPECT_EQ(SetFocus(b), a);
  // Exactly two messages may come. In each, wParam names the other window: the loser learns who
  // gets the focus and the winner who had it.
  ASSERT_EQ(MessageLog().size(), 2u);
  EXPECT_EQ(MessageLog()[0].hwnd, a);
  EXPECT_EQ(MessageLog()[0].message, WM_KILLFOCUS);
  EXPECT_EQ(HWND(MessageLog()[0].wParam), b);
  EXPECT_EQ(MessageLog()[1].hwnd, b);
  EXPECT_EQ(MessageLog()[1].message, WM_SETFOCUS);
  EXPECT_EQ(HWND(MessageLog()[1].wParam), a);
  EXPECT_EQ(GetFocus(), b);
  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), top);  // the focus goes to the parent of a destroyed focus window
}

TEST_F(WindowTest, EnablingSendsEnableAndReportsThePreviousState) {
  HWND top = MakeTopLevel();
  // EnableWindow returns whether the window was disabled before the call: FALSE the first time,
  // TRUE when it is enabled again. Both calls change the state, so both send WM_ENABLE.
  EXPECT_FALSE(EnableWindow(top, FALSE));
  EXPECT_FALSE(IsWindowEnabled(top));
  EXPECT_TRUE(GetWindowLongA(top, GWL_STYLE) & WS_DISABLED);
  EXPECT_TRUE(EnableWindow(top, TRUE));
  ASSERT_EQ(Logged(WM_ENABLE).size(), 2u);
  EXPECT_EQ(Logged(WM_ENABLE)[0].wParam, WPARAM(FALSE));
}

TEST_F(WindowTest, FindWindowMatchesClassAndTitle) {
  HWND top = MakeTopLevel();
  SetWindowTextA(top, "予定表");
  EXPECT_EQ(FindWindowA(TestWindowClass(), "予定表"), top);
  // A null class name matches windows of any class.
  EXPECT_EQ(FindWindowA(nullptr, "予定表"), top);
  EXPECT_EQ(FindWindowA(TestWindowClass(), "別"), 0u);
  // The length is in bytes, not characters, and leaves out the closing zero.
  EXPECT_EQ(GetWindowTextLengthA(top), int(std::strlen("予定表")));
  char name[64];
  EXPECT_GT(GetClassNameA(top, name, sizeof name), 0);
  EXPECT_STREQ(name, "VrnTestWindow");
}

TEST_F(WindowTest, HandlesAreThirtyTwoBitAndNeverReused) {
  HWND a = MakeTopLevel();
  // The first window is destroyed before the second is made, which is when handing out its number
  // again would be possible. An old handle kept by a caller must not come to mean a new window.
  DestroyWindow(a);
  HWND b = MakeTopLevel();
  EXPECT_NE(a, b);
  EXPECT_NE(a, 0u);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_TRUE(IsWindow(b));
}

TEST_F(WindowTest, PropertiesAttachToAWindow) {
  HWND top = MakeTopLevel();
  EXPECT_TRUE(SetPropA(top, "Key", 1234));
  EXPECT_EQ(GetPropA(top, "Key"), 1234u);
  // Removing returns the value it takes away; after that the name reads as 0, like one never set.
  EXPECT_EQ(RemovePropA(top, "Key"), 1234u);
  EXPECT_EQ(GetPropA(top, "Key"), 0u);
}

}  // namespace

namespace {

class BorderTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

// The border is taken from inside the window's outer size, once on each side: a 100 by 50 child
// has a client area of 98 by 48 with WS_BORDER and 96 by 46 with WS_EX_CLIENTEDGE.
TEST_F(BorderTest, BorderedChildrenHaveASmallerClientAreaAndDrawTheirBorder) {
  struct Case {
    DWORD style, exStyle;
    int border;
  };
  HWND top = MakeTopLevel(300, 200);
  for (Case k : {Case{WS_BORDER, 0, 1}, Case{0, WS_EX_CLIENTEDGE, 2}, Case{0, WS_EX_STATICEDGE, 1}, Case{0, 0, 0}}) {
    MessageLog().clear();
    HWND child = CreateWindowExA(k.exStyle, TestWindowClass(), "", WS_CHILD | WS_VISIBLE | k.style, 20, 30,
                                 100, 50, top, HMENU(9), 0, nullptr);
    RECT client, window, parentOrigin{0, 0, 0, 0};
    GetClientRect(child, &client);
    GetWindowRect(child, &window);
    // The cast lets the call fill the first two fields of the RECT, left and top, which lie where
    // a POINT has x and y.
    ClientToScreen(top, reinterpret_cast<POINT*>(&parentOrigin));
    EXPECT_EQ(client.right, 100 - 2 * k.border);
    EXPECT_EQ(client.bottom, 50 - 2 * k.border);
    EXPECT_EQ(window.left - parentOrigin.left, 20);
    EXPECT_EQ(window.right - window.left, 100);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x - window.left, k.border);
    ASSERT_FALSE(Logged(WM_SIZE).empty());
    // WM_SIZE reports the client area, so the border is subtracted, while WM_MOVE reports the
    // place the window was given, whatever its border.
    EXPECT_EQ(Logged(WM_SIZE).back().lParam, MAKELPARAM(100 - 2 * k.border, 50 - 2 * k.border));
    EXPECT_EQ(Logged(WM_MOVE).back().lParam, MAKELPARAM(20, 30));
    WindowImage image = RenderWindow(top);
    // This pixel of the parent's picture is the child's outer corner: border colour when there is
    // one, otherwise the white background.
    COLORREF corner = image.At(20, 30);
    if (k.border > 0) {
      EXPECT_NE(corner, RGB(255, 255, 255)) << k.style << " " << k.exStyle;
    } else {
      EXPECT_EQ(corner, RGB(255, 255, 255));
    }
    MoveWindow(child, 0, 0, 60, 40, TRUE);
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 60 - 2 * k.border);
    // The child now sits at (0, 0), so a white pixel there shows that its border is hidden
    // together with it.
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(RenderWindow(top).At(0, 0), RGB(255, 255, 255));
    // Each case needs the parent empty again, or the old child would show in the next picture.
    DestroyWindow(child);
  }
}

TEST_F(BorderTest, AnEdgeGivenWithAFrameChangeTakesItsRoomAndIsDrawnUntilTakenAway) {
  HWND top = MakeTopLevel(300, 200);
  // A list with a scroll bar has a frame from the start, with no border in it yet.
  HWND child = CreateWindowExA(0, TestWindowClass(), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 20, 30, 100, 50, top,
                               HMENU(9), 0, nullptr);
  // Without the bar the client area takes the full 100 again, which gives a frame with nothing in
  // it to start from.
  ShowScrollBar(child, SB_VERT, FALSE);
  RECT client;
  GetClientRect(child, &client);
  ASSERT_EQ(client.right, 100);
  EXPECT_EQ(RenderWindow(top).At(20, 30), RGB(255, 255, 255));
  // The style alone changes nothing until the frame change.
  SetWindowLongA(child, GWL_EXSTYLE, LONG(GetWindowLongA(child, GWL_EXSTYLE) | WS_EX_CLIENTEDGE));
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 100);
  MessageLog().clear();
  // Position, size and order are all marked as ignored, so the zeros have no effect and
  // SWP_FRAMECHANGED alone makes the client area be worked out anew.
  SetWindowPos(child, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  GetClientRect(child, &client);
  // An edge of 2 on each side leaves 100 - 4 = 96 by 50 - 4 = 46. WM_SIZE comes although the outer
  // size stays, because the client area has changed.
  EXPECT_EQ(client.right, 96);
  EXPECT_EQ(client.bottom, 46);
  ASSERT_FALSE(Logged(WM_SIZE).empty());
  EXPECT_EQ(Logged(WM_SIZE).back().lParam, MAKELPARAM(96, 46));
  RECT window;
  GetWindowRect(child, &window);
  EXPECT_EQ(window.right - window.left, 100);  // the window keeps its place and size
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  EXPECT_EQ(origin.x - window.left, 2);
  EXPECT_NE(RenderWindow(top).At(20, 30), RGB(255, 255, 255));
  // Taking the edge away needs the same two steps, the style first and then the frame change,
  // after which the corner must be white with nothing of the edge left behind.
  SetWindowLongA(child, GWL_EXSTYLE, LONG(GetWindowLongA(child, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE));
  SetWindowPos(child, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 100);
  EXPECT_EQ(RenderWindow(top).At(20, 30), RGB(255, 255, 255));
  DestroyWindow(child);
}

}  // namespace
