// The CWnd members module code calls: broadcasts to descendants, centring, default handling,
// scroll limits, the frame and owner of a window, and the wait cursor over its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT WM_PROBE = WM_USER + 77;

// Records the broadcasts it hears under its name.
class Listener : public CWnd {
 public:
  // The listeners share one vector by reference, so it records the order across windows. It must
  // outlive them.
  Listener(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}

 protected:
  LRESULT OnProbe(WPARAM wParam, LPARAM) {
    heard_.push_back(name_ + ":" + std::to_string(wParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<std::string>& heard_;
  std::string name_;
};

BEGIN_MESSAGE_MAP(Listener, CWnd)
  ON_MESSAGE(WM_PROBE, OnProbe)
END_MESSAGE_MAP()

TEST(CWndMembers, SendMessageToDescendantsReachesEachChildBeforeItsChildren) {
  std::vector<std::string> heard;
  Listener root(heard, "root"), a(heard, "a"), a1(heard, "a1"), b(heard, "b");
  ASSERT_TRUE(root.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 200, 0, 0));
  ASSERT_TRUE(a.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 50, 50}, &root, 1));
  ASSERT_TRUE(a1.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 20, 20}, &a, 2));
  ASSERT_TRUE(b.Create(nullptr, "", WS_VISIBLE, RECT{60, 0, 110, 50}, &root, 3));
  // The starting window isn't sent the message itself, so "root" is missing from the list. The
  // walk goes down into a before it moves on to b.
  root.SendMessageToDescendants(WM_PROBE, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "a1:1", "b:1"}));
  heard.clear();
  // FALSE stops at the direct children, so a1, a child of a, is passed over.
  root.SendMessageToDescendants(WM_PROBE, 2, 0, FALSE);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2"}));
  root.DestroyWindow();
}

TEST(CWndMembers, CenterWindowCentresAChildOnItsParentAndAWindowOnItsOwner) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, 0, 0));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 100, 50}, &owner, 1));
  // The popup has no border or caption, so its client area is the full 400 x 300. The child lands
  // at (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125.
  child.CenterWindow();
  RECT r;
  child.GetWindowRect(&r);
  owner.ScreenToClient(&r);
  EXPECT_EQ(r.left, 150);
  EXPECT_EQ(r.top, 125);
  CWnd owned;
  ASSERT_TRUE(owned.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, owner.m_hWnd, 0));
  owned.CenterWindow();
  RECT o, w;
  owner.GetWindowRect(&o);
  owned.GetWindowRect(&w);
  // Equal margins on opposite sides mean centred, wherever the owner stands on the screen.
  EXPECT_EQ(w.left - o.left, o.right - w.right);
  EXPECT_EQ(w.top - o.top, o.bottom - w.bottom);
  owned.DestroyWindow();
  owner.DestroyWindow();
}

// A handler that does something of its own and then the default handling of the message.
class Framed : public CWnd {
 public:
  LRESULT answered = 0;

 protected:
  LRESULT OnNcHitTest(CPoint point) {
    // The base member passes on the message now being handled, so the answer is the default one
    // for the point that was sent.
    answered = CWnd::OnNcHitTest(point);
    return answered;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Framed, CWnd)
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

TEST(CWndMembers, DefaultGivesTheMessageBeingHandledItsDefaultHandling) {
  Framed window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 50, 60, 100, 80, 0, 0));
  RECT r;
  window.GetWindowRect(&r);
  // Hit test points are in screen coordinates. The window has no frame, so 5 pixels in from its
  // corner is already client area, and 5 past its right edge is nowhere.
  EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5)), HTCLIENT);
  EXPECT_EQ(window.answered, HTCLIENT);
  EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(r.right + 5, r.top + 5)), HTNOWHERE);
  EXPECT_EQ(window.Default(), 0);  // outside a message of its own: nothing
  window.DestroyWindow();
}

TEST(CWndMembers, TheScrollLimitIsTheLastPositionAPageCanStartAt) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0));
  CWnd view;
  ASSERT_TRUE(view.Create(nullptr, "", WS_VISIBLE | WS_VSCROLL, RECT{0, 0, 100, 100}, &parent, 1));
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 99, 25, 0, 0};
  view.SetScrollInfo(SB_VERT, &info);
  // The range 0 to 99 has 100 positions and a page shows 25, so the last start is 99 - 25 + 1 =
  // 75.
  EXPECT_EQ(view.GetScrollLimit(SB_VERT), 75);
  // SetScrollPos returns the position before the call, here 0, and the 200 asked for is held to
  // the limit of 75.
  EXPECT_EQ(view.SetScrollPos(SB_VERT, 200), 0);
  EXPECT_EQ(view.GetScrollPos(SB_VERT), 75);
  parent.DestroyWindow();
}

TEST(CWndMembers, AChildsFrameAndOwner) {
  // On the heap because a frame window deletes itself once its window is destroyed. The
  // DestroyWindow at the end therefore also frees it, and the pointer is dead after that.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "枠"));
  CWnd pane, inner, other;
  ASSERT_TRUE(pane.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 50, 50}, frame, 1));
  ASSERT_TRUE(inner.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 20, 20}, &pane, 2));
  // The search climbs from the parent upwards, through pane to the frame. It doesn't count the
  // window it starts from, so the frame itself gets null.
  EXPECT_EQ(inner.GetParentFrame(), frame);
  EXPECT_EQ(frame->GetParentFrame(), nullptr);
  // Until SetOwner names another window, the owner is the parent.
  EXPECT_EQ(inner.GetOwner(), &pane);
  ASSERT_TRUE(other.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 20, 20}, frame, 3));
  inner.SetOwner(&other);
  EXPECT_EQ(inner.GetOwner(), &other);
  inner.DestroyWindow();
  pane.DestroyWindow();
  other.DestroyWindow();
  frame->DestroyWindow();
}

// Sets the arrow itself, as a dialog over a busy owner does.
class OwnArrow : public CWnd {
 protected:
  // TRUE says the cursor has been set, which ends the handling before anything else can change it.
  BOOL OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(LoadCursorA(0, LPCSTR(IDC_ARROW)));
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnArrow, CWnd)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

TEST(CWndMembers, AWaitKeepsTheHourglassOverTheWindowsUntilItsLastEnd) {
  // The beam is the class cursor, so default handling shows it over these windows whenever no wait
  // is open. That makes it easy to tell from the hourglass.
  LPCSTR beamClass = AfxRegisterWndClass(0, LoadCursorA(0, LPCSTR(IDC_IBEAM)));
  CWnd busy;
  ASSERT_TRUE(busy.CreateEx(0, beamClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0));
  CWnd field;
  ASSERT_TRUE(field.Create(beamClass, "", WS_VISIBLE, RECT{10, 10, 90, 40}, &busy, 1));
  OwnArrow dialog;
  ASSERT_TRUE(dialog.CreateEx(0, beamClass, "", WS_POPUP | WS_VISIBLE, 300, 0, 100, 100, 0, 0));
  HCURSOR wait = LoadCursorA(0, LPCSTR(IDC_WAIT));
  HCURSOR beam = LoadCursorA(0, LPCSTR(IDC_IBEAM));

  MoveMouseOver(field.m_hWnd, 5, 5);
  EXPECT_EQ(GetCursor(), beam);
  {
    // Waits are counted. This one makes 1, BeginWaitCursor below makes 2, EndWaitCursor goes back
    // to 1, and the end of the block closes the last.
    CWaitCursor outer;
    EXPECT_EQ(GetCursor(), wait);
    MoveMouseOver(field.m_hWnd, 6, 5);  // a window without an object of its own: its parent keeps it
    EXPECT_EQ(GetCursor(), wait);
    busy.BeginWaitCursor();
    MoveMouseOver(dialog.m_hWnd, 5, 5);  // its own handler first
    EXPECT_EQ(GetCursor(), LoadCursorA(0, LPCSTR(IDC_ARROW)));
    MoveMouseOver(busy.m_hWnd, 150, 50);
    EXPECT_EQ(GetCursor(), wait);
    busy.EndWaitCursor();
    // Each move goes to a new point, so the window is asked for its cursor again and the check
    // doesn't just see the earlier one.
    MoveMouseOver(busy.m_hWnd, 151, 50);
    EXPECT_EQ(GetCursor(), wait);  // the outer wait is still open
  }
  MoveMouseOver(busy.m_hWnd, 152, 50);
  EXPECT_EQ(GetCursor(), beam);
  // An end without a begin leaves things as they are.
  busy.EndWaitCursor();
  // The unmatched end must not take the count below zero, or the next wait would fail to show.
  EXPECT_FALSE(AfxWaitCursorShown());
  dialog.DestroyWindow();
  busy.DestroyWindow();
}

}  // namespace
