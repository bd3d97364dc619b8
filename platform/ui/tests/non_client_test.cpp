// Mouse input is hit-tested, activates, sets the cursor and arrives in client or non-client
// form as Win32 delivers it; activation brings the palette and non-client messages.
#include "platform/ui/non_client.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/test_window.h"
#include "testsupport/qt_input.h"

namespace {

// Drives simulated mouse input and direct DefWindowProcA calls at windows from the shared test
// helpers, then checks which messages came, in what order and with what parameters. A test makes
// its windows, may install a handler that answers for one of them, moves or clicks the mouse, and
// pumps the queue where it needs posted messages before it reads the log. The log and the handler
// are shared by the tests, so TearDown resets after each one, and some tests clear the log midway
// to drop what setting up has sent.
class NonClientTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestWindows(); }
};

// The static is initialised on the first call, so the class is registered once however many tests
// ask for it. Its procedure is DefWindowProcA itself, which leaves the cursor of such a window to
// the default handling.
const char* IBeamClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hCursor = LoadCursorA(0, LPCSTR(IDC_IBEAM));
    wc.lpszClassName = "VrnIBeamWindow";
    RegisterClassA(&wc);
    return "VrnIBeamWindow";
  }();
  return name;
}

// Keeps the log's order and its repeats, so callers can compare sequences; messages of other
// windows and other kinds are passed over.
std::vector<UINT> MessagesOf(HWND hwnd, std::initializer_list<UINT> kinds) {
  std::vector<UINT> seen;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.hwnd == hwnd && std::find(kinds.begin(), kinds.end(), m.message) != kinds.end()) seen.push_back(m.message);
  }
  return seen;
}

TEST_F(NonClientTest, APressIsHitTestedActivatesSetsTheCursorAndThenArrives) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 20, 30, 100, 60);
  ClickWindow(child, 10, 12);
  PumpMessages();
  // The press is asked about as it happens and arrives after; the release is asked about too.
  std::vector<UINT> seen = MessagesOf(child, {WM_NCHITTEST, WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN});
  ASSERT_GE(seen.size(), 4u);
  // Just the first three and the last entry are fixed. The hit test for the release falls between
  // them, because the press itself waits in the queue until PumpMessages.
  EXPECT_EQ(std::vector<UINT>(seen.begin(), seen.begin() + 3),
            (std::vector<UINT>{WM_NCHITTEST, WM_MOUSEACTIVATE, WM_SETCURSOR}));
  EXPECT_EQ(seen.back(), WM_LBUTTONDOWN);
  std::vector<LoggedMessage> hit = Logged(WM_NCHITTEST);
  ASSERT_FALSE(hit.empty());
  // The hit test carries screen coordinates, while the button message checked at the end carries
  // the same point in the child's client coordinates.
  POINT screen{10, 12};
  ClientToScreen(child, &screen);
  EXPECT_EQ(GET_X_LPARAM(hit[0].lParam), screen.x);
  EXPECT_EQ(GET_Y_LPARAM(hit[0].lParam), screen.y);
  // The child's default handling asks its parent first, as Win32 does.
  std::vector<LoggedMessage> cursor = Logged(WM_SETCURSOR);
  ASSERT_GE(cursor.size(), 2u);
  EXPECT_EQ(cursor[0].hwnd, child);
  EXPECT_EQ(cursor[1].hwnd, top);
  // The parent is asked on the child's behalf: wParam still names the window under the pointer,
  // not the one receiving the message.
  EXPECT_EQ(HWND(cursor[1].wParam), child);
  EXPECT_EQ(LOWORD(cursor[0].lParam), WORD(HTCLIENT));
  EXPECT_EQ(HIWORD(cursor[0].lParam), WM_LBUTTONDOWN);
  std::vector<LoggedMessage> activate = Logged(WM_MOUSEACTIVATE);
  ASSERT_FALSE(activate.empty());
  // The child is asked, but wParam names the top-level window that would be activated.
  EXPECT_EQ(HWND(activate[0].wParam), top);
  std::vector<LoggedMessage> down = Logged(WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].lParam, MAKELPARAM(10, 12));
}

TEST_F(NonClientTest, WhereTheWindowSaysThePointLiesDecidesWhatArrives) {
  struct Case {
    // The answer the child gives to WM_NCHITTEST.
    LRESULT hit;
    UINT childGets;   // 0: nothing
    UINT parentGets;  // 0: nothing
  };
  const Case cases[] = {
      {HTCLIENT, WM_LBUTTONDOWN, 0},
      {HTCAPTION, WM_NCLBUTTONDOWN, 0},
      {HTLEFT, WM_NCLBUTTONDOWN, 0},
      {HTNOWHERE, 0, 0},
      {HTERROR, 0, 0},
      {HTTRANSPARENT, 0, WM_LBUTTONDOWN},  // the click belongs to what lies beneath
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    HWND top = MakeTopLevel(300, 200);
    HWND child = MakeChild(top, 1, 20, 30, 100, 60);
    SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // Only the child's hit test is overridden; nullopt leaves the other messages to their usual
      // handling.
      if (hwnd == child && message == WM_NCHITTEST) return c.hit;
      return std::nullopt;
    });
    ClickWindow(child, 5, 6);
    PumpMessages();
    // Finds the first press of either form that a window got. No press gives nullopt, which the
    // comparisons below turn into 0 to match the table.
    auto firstPress = [&](HWND hwnd) -> std::optional<LoggedMessage> {
      for (const LoggedMessage& m : MessageLog()) {
        if (m.hwnd == hwnd && (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN)) return m;
      }
      return std::nullopt;
    };
    std::optional<LoggedMessage> toChild = firstPress(child), toParent = firstPress(top);
    EXPECT_EQ(toChild ? toChild->message : 0u, c.childGets);
    EXPECT_EQ(toParent ? toParent->message : 0u, c.parentGets);
    // A non-client press carries the hit code in wParam and screen coordinates in lParam.
    if (c.childGets == WM_NCLBUTTONDOWN) {
      EXPECT_EQ(LRESULT(toChild->wParam), c.hit);
      POINT screen{5, 6};
      ClientToScreen(child, &screen);
      EXPECT_EQ(toChild->lParam, MAKELPARAM(screen.x, screen.y));
    }
    if (c.parentGets == WM_LBUTTONDOWN) {
      // The point is converted for the parent: the child sits at 20,30, so 5,6 in the child
      // becomes 25,36.
      EXPECT_EQ(toParent->lParam, MAKELPARAM(25, 36));
    }
    // The handler refers to this round's child and case, so it has to go before they leave scope.
    // The log must also start empty, or firstPress could find an earlier round's press.
    ResetTestWindows();
  }
}

TEST_F(NonClientTest, ACapturedMouseIsNeitherHitTestedNorGivenACursor) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 20, 30, 100, 60);
  HWND other = MakeChild(top, 2, 150, 30, 100, 60);
  SetCapture(child);
  // Cleared after the capture is set, so that what follows counts the move alone.
  MessageLog().clear();
  MoveMouseOver(other, 10, 10);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_NCHITTEST).empty());
  EXPECT_TRUE(Logged(WM_SETCURSOR).empty());
  std::vector<LoggedMessage> moves = Logged(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, child);
  // Coordinates are relative to the capturing child, even outside it: the other window starts at x
  // 150 and the child at 20, so 10 in the other is 150 + 10 - 20 = 140. Both start at y 30, so y
  // stays 10.
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(140, 10));
  ReleaseCapture();
}

TEST_F(NonClientTest, ThePressIsDroppedWhenTheWindowEatsTheActivation) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 20, 30, 100, 60);
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // This answer means both that the window is not activated and that the mouse message is
    // discarded.
    if (hwnd == child && message == WM_MOUSEACTIVATE) return MA_NOACTIVATEANDEAT;
    return std::nullopt;
  });
  ClickWindow(child, 5, 6);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_LBUTTONDOWN).empty());
  EXPECT_EQ(Logged(WM_LBUTTONUP).size(), 1u);  // only the press is eaten
}

TEST_F(NonClientTest, TheCursorComesFromTheParentTheClassOrTheSizingEdge) {
  HWND top = MakeTopLevel(300, 200);
  HWND field = CreateWindowExA(0, IBeamClass(), "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 40, top, HMENU(3), 0, nullptr);
  // Starts from a different shape, so the I-beam read below must have been set by the move.
  SetCursor(LoadCursorA(0, LPCSTR(IDC_ARROW)));
  MoveMouseOver(field, 5, 5);
  EXPECT_EQ(GetCursor(), LoadCursorA(0, LPCSTR(IDC_IBEAM)));
  // A parent that answers keeps its cursor over the child.
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == top && message == WM_SETCURSOR) {
      SetCursor(LoadCursorA(0, LPCSTR(IDC_WAIT)));
      // TRUE ends the search for a cursor, so the child's class cursor is not put back over this
      // one.
      return TRUE;
    }
    return std::nullopt;
  });
  MoveMouseOver(field, 6, 5);
  EXPECT_EQ(GetCursor(), LoadCursorA(0, LPCSTR(IDC_WAIT)));
  // Without this the parent would go on answering with the wait cursor when the default handling
  // below asks it.
  SetMessageHandler(nullptr);
  const std::pair<LRESULT, uintptr_t> edges[] = {{HTLEFT, IDC_SIZEWE},        {HTBOTTOM, IDC_SIZENS},
                                                 {HTTOPLEFT, IDC_SIZENWSE},   {HTBOTTOMLEFT, IDC_SIZENESW},
                                                 {HTCAPTION, IDC_ARROW}};
  for (auto [hit, shape] : edges) {
    SCOPED_TRACE(hit);
    // Calls the default handling directly with each hit code in the low word. The caption gives an
    // arrow although the class has an I-beam, as the class cursor applies to the client area.
    EXPECT_TRUE(DefWindowProcA(field, WM_SETCURSOR, WPARAM(field), MAKELPARAM(int(hit), WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadCursorA(0, LPCSTR(shape)));
  }
}

TEST_F(NonClientTest, TheMessagePositionIsThatOfTheInputBeingHitTested) {
  HWND top = MakeTopLevel(300, 200);
  HWND child = MakeChild(top, 1, 20, 30, 100, 60);
  // A value the move should not produce, so a handler that was not called shows up as a mismatch.
  POINT seen{-1, -1};
  SetMessageHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == child && message == WM_SETCURSOR) {
      DWORD at = GetMessagePos();
      // The two halves are signed 16-bit numbers; without the SHORT casts a negative screen
      // coordinate would come out as a large positive one.
      seen = POINT{SHORT(LOWORD(at)), SHORT(HIWORD(at))};
    }
    return std::nullopt;
  });
  MoveMouseOver(child, 40, 25);
  POINT expected{40, 25};
  ClientToScreen(child, &expected);
  EXPECT_EQ(seen.x, expected.x);
  EXPECT_EQ(seen.y, expected.y);
}

TEST_F(NonClientTest, ADoubleClickOnTheCaptionMaximisesAndRestores) {
  HWND frame = MakeTopLevel(200, 100);
  // A press on the caption asks the window system to move the window; nothing waits for it.
  EXPECT_EQ(DefWindowProcA(frame, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), MAKELPARAM(20, 20)), 0);
  // The same message toggles: the first double click maximises, the second restores.
  DefWindowProcA(frame, WM_NCLBUTTONDBLCLK, WPARAM(HTCAPTION), MAKELPARAM(20, 20));
  EXPECT_TRUE(IsZoomed(frame));
  DefWindowProcA(frame, WM_NCLBUTTONDBLCLK, WPARAM(HTCAPTION), MAKELPARAM(20, 20));
  EXPECT_FALSE(IsZoomed(frame));
  // Without a maximise box it stays as it is.
  SetWindowLongA(frame, GWL_STYLE, LONG(GetWindowLongA(frame, GWL_STYLE) & ~WS_MAXIMIZEBOX));
  // The window is in its normal state here, so a toggle that ignored the missing style bit would
  // maximise it.
  DefWindowProcA(frame, WM_NCLBUTTONDBLCLK, WPARAM(HTCAPTION), MAKELPARAM(20, 20));
  EXPECT_FALSE(IsZoomed(frame));
}

TEST_F(NonClientTest, ActivationOffersThePaletteAndTellsTheFrames) {
  HWND first = MakeTopLevel(200, 100);
  HWND second = MakeTopLevel(200, 100);
  // There has to be an active window already, so that activating the second also deactivates one.
  SetActiveWindow(first);
  MessageLog().clear();
  SetActiveWindow(second);
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.message == WM_QUERYNEWPALETTE || m.message == WM_NCACTIVATE || m.message == WM_ACTIVATE) {
      order.emplace_back(m.hwnd, m.message);
    }
  }
  // The newcomer is offered the palette before the old window hears anything. Then the old window
  // is told it is inactive, and after that the new one that it is active, each time WM_NCACTIVATE
  // before WM_ACTIVATE.
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{second, WM_QUERYNEWPALETTE},
                                                       {first, WM_NCACTIVATE},
                                                       {first, WM_ACTIVATE},
                                                       {second, WM_NCACTIVATE},
                                                       {second, WM_ACTIVATE}}));
  EXPECT_EQ(Logged(WM_NCACTIVATE)[0].wParam, WPARAM(FALSE));
  EXPECT_EQ(Logged(WM_NCACTIVATE)[1].wParam, WPARAM(TRUE));
}

}  // namespace
