/*
 * Exercises the tab, spin, scroll bar and tooltip classes against real windows owned by a
 * recording host. Input goes in through clicks or sent key messages, and Pump delivers what was
 * queued. A control's own object gets the first chance at a reflected notification; what it does
 * not take goes on to the host, whose counters and lists the tests then compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT IDC_TAB = 2536;
constexpr UINT IDC_SPIN = 2604;
constexpr UINT IDC_EDIT = 2628;
constexpr UINT IDC_BAR = 0xFFFF;

const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnAfxCommonHost";
    RegisterClassA(&wc);
    return "VrnAfxCommonHost";
  }();
  return name;
}

// A tab control that handles its own selection changes. `passOn` lets the parent see them
// too (ON_NOTIFY_REFLECT_EX answering FALSE).
class PageTabs : public CTabCtrl {
 public:
  std::vector<int> changes;
  int refusals = 0;
  bool refuse = false;

 protected:
  // A TRUE result makes the tab control keep its present selection, so no TCN_SELCHANGE follows a
  // refused click.
  void OnSelChanging(NMHDR*, LRESULT* result) {
    if (refuse) ++refusals;
    *result = refuse ? TRUE : FALSE;
  }
  // The selection has already moved when this arrives, so GetCurSel gives the new index.
  void OnSelChange(NMHDR*, LRESULT*) { changes.push_back(GetCurSel()); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageTabs, CTabCtrl)
  ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
  ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class PassingTabs : public CTabCtrl {
 public:
  int seen = 0;

 protected:
  // FALSE marks the notification as not finished with, which lets it go on to the parent after it
  // was counted here.
  BOOL OnSelChange(NMHDR*, LRESULT*) {
    ++seen;
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PassingTabs, CTabCtrl)
  ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class Host : public CWnd {
 public:
  std::vector<int> parentChanges;
  int deltas = 0;
  bool vetoDelta = false;
  std::vector<UINT> scrollCodes;
  CWnd* scrolledBy = nullptr;

  BOOL Make() { return CreateEx(0, PlainClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, 0, 0); }

 protected:
  void OnTabChanged(NMHDR* header, LRESULT*) {
    // Asks the sending window itself, so the handler works for whichever tab control currently has
    // this id.
    parentChanges.push_back(int(::SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
  }
  // A nonzero result stops the step, and the position stays as it was.
  void OnDeltaPos(NMHDR*, LRESULT* result) {
    ++deltas;
    *result = vetoDelta ? 1 : 0;
  }
  void OnVScroll(UINT code, UINT, CWnd* bar) {
    scrollCodes.push_back(code);
    scrolledBy = bar;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
  ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTabChanged)
  ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnDeltaPos)
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

// Delivers the posted messages that the layer made of Qt's input.
void Pump() {
  // Qt's events go first, since handling them is what puts the messages in the queue.
  ProcessQtEvents();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

void ClickTab(CTabCtrl& tabs, int index) {
  // Clicks the centre of the tab, taken from the control's own layout, so the label widths do not
  // matter.
  RECT r{};
  tabs.GetItemRect(index, &r);
  ClickWindow(tabs.m_hWnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Pump();
}

TEST(CommonControls, AReflectedNotificationReachesTheControlsObjectInsteadOfTheParent) {
  Host host;
  ASSERT_TRUE(host.Make());
  PageTabs tabs;
  ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &host, IDC_TAB));
  EXPECT_EQ(tabs.InsertItem(0, "休日"), 0);
  EXPECT_EQ(tabs.InsertItem(1, "祝日・記念日"), 1);
  ClickTab(tabs, 1);
  EXPECT_EQ(tabs.changes, std::vector<int>{1});
  EXPECT_TRUE(host.parentChanges.empty());
  tabs.refuse = true;
  ClickTab(tabs, 0);
  EXPECT_EQ(tabs.refusals, 1);
  // The click on tab 0 was refused, so tab 1 is still selected.
  EXPECT_EQ(tabs.GetCurSel(), 1);
  host.DestroyWindow();
}

TEST(CommonControls, TheParentHearsWhatTheControlDoesNotTake) {
  Host host;
  ASSERT_TRUE(host.Make());
  PassingTabs passing;
  ASSERT_TRUE(passing.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &host, IDC_TAB));
  passing.InsertItem(0, "ｽｹｼﾞｭｰﾙ");
  passing.InsertItem(1, "To-Do");
  ClickTab(passing, 1);
  EXPECT_EQ(passing.seen, 1);
  EXPECT_EQ(host.parentChanges, std::vector<int>{1});
  // Gives up IDC_TAB before the next control takes it. The host's list is not cleared, so that
  // control's change makes it {1, 1}.
  passing.DestroyWindow();
  CTabCtrl plain;  // no reflected handlers at all
  ASSERT_TRUE(plain.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &host, IDC_TAB));
  plain.InsertItem(0, "a");
  plain.InsertItem(1, "b");
  ClickTab(plain, 1);
  EXPECT_EQ(host.parentChanges, (std::vector<int>{1, 1}));
  // The mask asks for lParam only, so no text buffer is needed.
  TCITEMA item{TCIF_PARAM, 0, 0, nullptr, 0, 0, 0};
  EXPECT_EQ(plain.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, "c", 0, 55), 2);
  ASSERT_TRUE(plain.GetItem(2, &item));
  EXPECT_EQ(item.lParam, 55);
  CRect page(0, 0, 300, 200);
  // FALSE shrinks the window rectangle to the page below the tabs; TRUE does the reverse, so both
  // in turn give back the starting rectangle.
  plain.AdjustRect(FALSE, &page);
  EXPECT_GT(page.top, 0);
  plain.AdjustRect(TRUE, &page);
  EXPECT_EQ(page, CRect(0, 0, 300, 200));
  host.DestroyWindow();
}

TEST(CommonControls, ASpinButtonDrivesItsBuddyAndTellsTheParent) {
  Host host;
  ASSERT_TRUE(host.Make());
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 60, 34), &host, IDC_EDIT));
  CSpinButtonCtrl spin;
  ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS, CRect(60, 10, 76, 34), &host, IDC_SPIN));
  spin.SetBuddy(&edit);
  EXPECT_EQ(spin.GetBuddy(), &edit);
  spin.SetRange(0, 59);
  int lower = -1, upper = -1;
  spin.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 59);
  // SetPos answers with the previous position, 0, and UDS_SETBUDDYINT writes the new one into the
  // edit as "30".
  EXPECT_EQ(spin.SetPos(30), 0);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "30");
  // UDS_ARROWKEYS lets the buddy's arrow keys move the spin button: 30 becomes 31, with one delta
  // notification and then the scroll messages to the host.
  edit.SendMessage(WM_KEYDOWN, VK_UP);
  edit.SendMessage(WM_KEYUP, VK_UP);
  EXPECT_EQ(spin.GetPos32(), 31);
  EXPECT_EQ(host.deltas, 1);
  EXPECT_EQ(host.scrollCodes, (std::vector<UINT>{SB_THUMBPOSITION, SB_ENDSCROLL}));
  EXPECT_EQ(host.scrolledBy, &spin);
  host.vetoDelta = true;
  // The host now answers 1 to the delta, so the position remains 31.
  edit.SendMessage(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(spin.GetPos32(), 31);
  // The position is read back from the buddy's text, and "x" is no number, so the call reports an
  // error.
  edit.SetWindowText("x");
  BOOL error = FALSE;
  spin.GetPos32(&error);
  EXPECT_TRUE(error);
  host.DestroyWindow();
}

TEST(CommonControls, AScrollBarObjectKeepsItsBarAndIsNamedToTheParent) {
  Host host;
  ASSERT_TRUE(host.Make());
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 32, 200), &host, IDC_BAR));
  SCROLLINFO info{};
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = 99;
  info.nPage = 20;
  info.nPos = 50;
  EXPECT_TRUE(bar.SetScrollInfo(&info));
  // The last reachable position leaves a full page in view: 99 - 20 + 1 = 80. That is why setting
  // 95 below ends at 80.
  EXPECT_EQ(bar.GetScrollLimit(), 80);
  EXPECT_EQ(bar.GetScrollPos(), 50);
  bar.SetScrollPos(95);
  EXPECT_EQ(bar.GetScrollPos(), 80);
  SCROLLINFO read{};
  // Only the fields named by the mask are asked for, here the page size.
  ASSERT_TRUE(bar.GetScrollInfo(&read, SIF_PAGE));
  EXPECT_EQ(read.nPage, 20u);
  ClickScrollBar(bar.m_hWnd, true, true);
  Pump();
  EXPECT_EQ(host.scrollCodes, (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(host.scrolledBy, &bar);
  EXPECT_TRUE(bar.EnableScrollBar(ESB_DISABLE_BOTH));
  EXPECT_TRUE(bar.EnableScrollBar());
  host.DestroyWindow();
}

TEST(CommonControls, ATooltipObjectNamesToolsAsTheClassLibraryDoes) {
  Host host;
  ASSERT_TRUE(host.Make());
  CButton button;
  ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &host, 32828));
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&host));
  EXPECT_TRUE(tips.AddTool(&button, "前月"));
  // This tool is a rectangle inside the host, not a whole window, so it has an id of its own and
  // needs the mouse messages relayed.
  EXPECT_TRUE(tips.AddTool(&host, "翌月", CRect(100, 0, 150, 40), 32832));
  EXPECT_EQ(tips.GetToolCount(), 2);
  tips.UpdateTipText("前年", &button);
  CString text;
  tips.GetText(text, &button);
  EXPECT_EQ(text, "前年");
  tips.Activate(TRUE);
  // The point (120, 20) lies within the second tool's rectangle, 100 to 150 across and 0 to 40
  // down.
  MSG over{host.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(120, 20), 0, {0, 0}};
  tips.RelayEvent(&over);
  // Shows the tip at once, so the test does not wait for the hover delay.
  tips.Popup();
  CString shown;
  tips.GetWindowText(shown);
  EXPECT_EQ(shown, "翌月");
  EXPECT_TRUE(tips.IsWindowVisible());
  tips.Pop();
  EXPECT_FALSE(tips.IsWindowVisible());
  MoveMouseOver(button.m_hWnd, 5, 5);  // the whole-window tool hears the mouse itself
  Pump();
  tips.Popup();
  // The mouse is over the button now, and its text is the one UpdateTipText put in place of the
  // first.
  tips.GetWindowText(shown);
  EXPECT_EQ(shown, "前年");
  tips.DelTool(&button);
  EXPECT_EQ(tips.GetToolCount(), 1);
  tips.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
