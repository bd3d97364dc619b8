// The "SysTabControl32" class: tabs drawn with GDI above a raised page frame.
#include "platform/ui/tab_control.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/tab_control_layout.h"
#include "platform/ui/ui.h"

namespace {

// One store for the controls of this class, made on first use. It is not freed, so it stays usable
// while static objects are destroyed at exit.
ControlStates<TabState>& States() {
  static auto* states = new ControlStates<TabState>;
  return *states;
}

// Keeps the font height from which the layout derives the row height. It must run again after a
// font change; text widths are not kept but measured at each layout.
void Measure(HWND hwnd, TabState& s) { s.fontHeight = ControlFontHeight(hwnd); }

// Selects a tab as a person does: the parent may refuse on TCN_SELCHANGING, and hears
// TCN_SELCHANGE once the tab is selected. The parent may destroy the control meanwhile.
void SelectByUser(HWND hwnd, TabState& s, int index) {
  // A click on the tab already selected ends here, so the parent hears no selection change.
  if (!ValidTab(s, index) || index == s.selected) return;
  NMHDR header{};
  // The parent's handler may have destroyed the window or deleted tabs, so both are checked again
  // before the index is used.
  if (SendNotify(hwnd, header, TCN_SELCHANGING) != 0 || !IsWindow(hwnd) || !ValidTab(s, index)) return;
  // Set before TCN_SELCHANGE goes out, so a parent that asks TCM_GETCURSEL in its handler gets the
  // new tab.
  s.selected = index;
  ShowTab(hwnd, s, index);
  InvalidateRect(hwnd, nullptr, TRUE);
  // Stays last: the window may be gone when this returns.
  SendNotify(hwnd, header, TCN_SELCHANGE);
}

// Returns the place the tab got, or -1 for no item or a negative index. An index past the end
// appends: 9 with three tabs gives 3.
LRESULT InsertTab(HWND hwnd, TabState& s, int index, const TCITEMA* in) {
  if (in == nullptr || index < 0) return -1;
  index = std::min(index, int(s.tabs.size()));
  Tab tab;
  if ((in->mask & TCIF_TEXT) && in->pszText != nullptr) tab.text = in->pszText;
  if (in->mask & TCIF_IMAGE) tab.image = in->iImage;
  if (in->mask & TCIF_PARAM) tab.data = in->lParam;
  // Bits outside the mask are dropped, as a new tab has no earlier state to keep.
  if (in->mask & TCIF_STATE) tab.state = in->dwState & in->dwStateMask;
  s.tabs.insert(s.tabs.begin() + index, std::move(tab));
  // The first tab of an empty control is selected; a tab before the selection moves it on.
  if (s.selected < 0) s.selected = 0;
  else if (index <= s.selected) ++s.selected;
  InvalidateRect(hwnd, nullptr, TRUE);
  return index;
}

// The caller's mask chooses the fields to fill; the others stay as the caller left them.
BOOL GetTab(const TabState& s, int index, TCITEMA* out) {
  if (out == nullptr || !ValidTab(s, index)) return FALSE;
  const Tab& tab = s.tabs[size_t(index)];
  if (out->mask & TCIF_TEXT) CopyWholeChars(tab.text, out->pszText, out->cchTextMax);
  if (out->mask & TCIF_IMAGE) out->iImage = tab.image;
  if (out->mask & TCIF_PARAM) out->lParam = tab.data;
  if (out->mask & TCIF_STATE) out->dwState = tab.state & out->dwStateMask;
  return TRUE;
}

BOOL SetTab(HWND hwnd, TabState& s, int index, const TCITEMA* in) {
  if (in == nullptr || !ValidTab(s, index)) return FALSE;
  Tab& tab = s.tabs[size_t(index)];
  // A null text with TCIF_TEXT set empties the label, whereas InsertTab just leaves the new tab's
  // text as it is.
  if (in->mask & TCIF_TEXT) tab.text = in->pszText != nullptr ? in->pszText : "";
  if (in->mask & TCIF_IMAGE) tab.image = in->iImage;
  if (in->mask & TCIF_PARAM) tab.data = in->lParam;
  // Bits outside the mask survive: state 1 with mask 2 and new value 2 becomes 3.
  if (in->mask & TCIF_STATE) tab.state = (tab.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// Deleting the selected tab leaves none selected and notifies nobody. Deleting one before it moves
// the index along with its tab: with 3 selected, deleting 1 leaves 2.
BOOL DeleteTab(HWND hwnd, TabState& s, int index) {
  if (!ValidTab(s, index)) return FALSE;
  s.tabs.erase(s.tabs.begin() + index);
  if (index == s.selected) s.selected = -1;
  else if (index < s.selected) --s.selected;
  // Keeps the scroll position on an existing tab: at 2 of three tabs, a deletion brings it to 1.
  // The inner max holds the upper bound at 0 for an empty control, since clamp needs bounds in
  // order.
  s.firstShown = std::clamp(s.firstShown, 0, std::max(0, int(s.tabs.size()) - 1));
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// Takes the rectangle by value and narrows it as it goes: padding first, then the image, then the
// text in what is left.
void DrawLabel(HWND hwnd, const TabState& s, HDC dc, const Tab& tab, RECT r) {
  r.left += kTabLabelPadding;
  r.right -= kTabLabelPadding;
  if (TabHasImage(s, tab)) {
    SIZE size = TabImageSize(s.images);
    // Centres the image in height: 16 pixels in a tab of 22 start 3 down.
    ImageList_Draw(s.images, tab.image, dc, r.left, r.top + (r.bottom - r.top - size.cy) / 2, ILD_TRANSPARENT);
    r.left += size.cx + kTabImageGap;
  }
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter.
  DrawTextA(dc, tab.text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Draws from back to front: background, page frame, unselected tabs, selected tab, arrows. The
// selected tab overlaps its neighbours and the page edge, so it must follow them.
void Paint(HWND hwnd, const TabState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  HFONT font = HFONT(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != 0 ? SelectObject(dc, font) : 0;
  int mode = SetBkMode(dc, TRANSPARENT);
  COLORREF ink = GetTextColor(dc);
  TabLayout layout = LayOutTabs(hwnd, s);
  RECT page{client.left, layout.bandHeight, client.right, client.bottom};
  DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
  // The clip set next is undone by RestoreDC before the arrows are drawn, because they lie outside
  // it.
  int saved = SaveDC(dc);
  // Cuts a long row off before the arrow buttons. The 2 extra pixels let the selected tab reach
  // over the page's top edge.
  IntersectClipRect(dc, 0, 0, layout.visibleRight, layout.bandHeight + 2);
  for (int i = 0; ValidTab(s, i); ++i) {
    if (i == s.selected) continue;
    RECT r = layout.tabs[size_t(i)];
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    DrawLabel(hwnd, s, dc, s.tabs[size_t(i)], r);
  }
  if (ValidTab(s, s.selected)) {
    // The selected tab stands out above the others and opens into the page below it.
    RECT r = SelectedTabRect(layout, s.selected);
    // Wipes out the page edge and the neighbours' sides under the selected tab.
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    // Takes back the widening so that the label keeps its horizontal place: a tab at 10 to 60 is
    // drawn from 8 to 62, and its label again gets 10 to 60.
    RECT label{r.left + 2, r.top, r.right - 2, r.bottom - 2};
    DrawLabel(hwnd, s, dc, s.tabs[size_t(s.selected)], label);
    if (s.focused) {
      RECT focus{label.left + 2, label.top + 3, label.right - 2, label.bottom - 1};
      DrawFocusRect(dc, &focus);
    }
  }
  RestoreDC(dc, saved);
  if (layout.arrows) {
    // The right arrow is greyed once the last tab fits. ValidTab comes first because back() must
    // not be called on an empty list.
    UINT last = ValidTab(s, int(s.tabs.size()) - 1) && layout.tabs.back().right <= layout.visibleRight ? DFCS_INACTIVE : 0;
    DrawFrameControl(dc, &layout.left, DFC_SCROLL, DFCS_SCROLLLEFT | (s.firstShown == 0 ? DFCS_INACTIVE : 0));
    DrawFrameControl(dc, &layout.right, DFC_SCROLL, DFCS_SCROLLRIGHT | last);
  }
  SetTextColor(dc, ink);
  SetBkMode(dc, mode);
  if (oldFont != 0) SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

// A click on an arrow button moves a long row by one tab.
bool ClickArrows(HWND hwnd, TabState& s, POINT at) {
  // Returns true for a press on either button, even if the row can't move further, so that the
  // press is not also tried on the tabs.
  TabLayout layout = LayOutTabs(hwnd, s);
  if (!layout.arrows) return false;
  if (PtInRect(&layout.left, at)) {
    s.firstShown = std::max(0, s.firstShown - 1);
  } else if (PtInRect(&layout.right, at)) {
    bool lastShows = !layout.tabs.empty() && layout.tabs.back().right <= layout.visibleRight;
    if (!lastShows) ++s.firstShown;
  } else {
    return false;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

// The parent hears of the key before the control acts on it, and may destroy the control or empty
// it in answer.
void KeyDown(HWND hwnd, TabState& s, WPARAM key) {
  NMTCKEYDOWN down{};
  down.wVKey = WORD(key);
  SendNotify(hwnd, down.hdr, TCN_KEYDOWN);
  if (!IsWindow(hwnd) || s.tabs.empty()) return;
  // With nothing selected this is -1, and both arrow keys then lead to tab 0. At either end of the
  // row the index stays put and SelectByUser does nothing.
  int index = s.selected;
  switch (key) {
    case VK_LEFT: index = std::max(0, s.selected - 1); break;
    case VK_RIGHT: index = std::min(int(s.tabs.size()) - 1, s.selected + 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = int(s.tabs.size()) - 1; break;
    default: return;
  }
  SelectByUser(hwnd, s, index);
}

// Handlers change the state and invalidate the window; painting and hit testing compute the layout
// afresh, so there is no stored geometry to update.
LRESULT TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: the parent may destroy the control while it answers a notification.
  std::shared_ptr<TabState> keep = States().For(hwnd, message);
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY)
    return DefWindowProcA(hwnd, message, wParam, lParam);
  TabState& s = *keep;
  switch (message) {
    case WM_CREATE:
      Measure(hwnd, s);
      return 0;
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased, since Paint fills the whole client area itself.
      return 1;
    case WM_SETFONT:
      // Default handling comes first so that Measure runs after the font change.
      DefWindowProcA(hwnd, message, wParam, lParam);
      Measure(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (ClickArrows(hwnd, s, at)) return 0;
      int index = TabAt(hwnd, s, at, nullptr);
      if (index < 0) return 0;
      if (!(TabStyle(hwnd) & TCS_FOCUSNEVER) && GetFocus() != hwnd) SetFocus(hwnd);
      // Moving the focus runs other handlers, which may destroy the window.
      if (!IsWindow(hwnd)) return 0;
      // Set even when the tab is already selected, so the release sends NM_CLICK. A release with
      // no press on a tab before it sends nothing.
      s.clickPending = true;
      SelectByUser(hwnd, s, index);
      return 0;
    }
    case WM_LBUTTONUP:
      if (std::exchange(s.clickPending, false)) {
        NMHDR header{};
        SendNotify(hwnd, header, NM_CLICK);
      }
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, s, wParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      // Asks a dialog to leave the arrow keys to the control instead of moving the focus with
      // them.
      return DLGC_WANTARROWS;
    case TCM_GETIMAGELIST: return LRESULT(s.images);
    case TCM_SETIMAGELIST: {
      // The old list goes back to the caller and is not destroyed here. The row height follows the
      // new image size at the next layout.
      HIMAGELIST previous = std::exchange(s.images, HIMAGELIST(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return LRESULT(previous);
    }
    case TCM_GETITEMCOUNT: return LRESULT(s.tabs.size());
    case TCM_GETITEMA: return GetTab(s, int(wParam), reinterpret_cast<TCITEMA*>(lParam));
    case TCM_SETITEMA: return SetTab(hwnd, s, int(wParam), reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_INSERTITEMA: return InsertTab(hwnd, s, int(wParam), reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_DELETEITEM: return DeleteTab(hwnd, s, int(wParam));
    case TCM_DELETEALLITEMS:
      s.tabs.clear();
      s.selected = -1;
      s.firstShown = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr || !ValidTab(s, int(wParam))) return FALSE;
      *r = LayOutTabs(hwnd, s).tabs[size_t(wParam)];
      return TRUE;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
      return s.selected;
    case TCM_SETCURSEL: {
      int index = int(wParam);
      // An invalid index leaves the selection alone. The answer -1 also comes back on success if
      // no tab was selected before.
      if (!ValidTab(s, index)) return -1;
      int previous = std::exchange(s.selected, index);
      ShowTab(hwnd, s, index);
      InvalidateRect(hwnd, nullptr, TRUE);
      return previous;
    }
    case TCM_SETCURFOCUS:
      // Goes the way of a click, so the parent is notified and can refuse.
      SelectByUser(hwnd, s, int(wParam));
      return 0;
    case TCM_HITTEST: {
      auto* hit = reinterpret_cast<TCHITTESTINFO*>(lParam);
      return hit != nullptr ? TabAt(hwnd, s, hit->pt, &hit->flags) : -1;
    }
    case TCM_ADJUSTRECT:
      AdjustTabRect(hwnd, s, wParam != 0, reinterpret_cast<RECT*>(lParam));
      return 0;
    case TCM_GETROWCOUNT: {
      // Tabs of one row share their top, so the distinct tops are the rows: 2, 24, 24 counts as 2.
      // An empty control has 0.
      std::vector<LONG> tops;
      for (const RECT& r : LayOutTabs(hwnd, s).tabs) tops.push_back(r.top);
      std::sort(tops.begin(), tops.end());
      return std::unique(tops.begin(), tops.end()) - tops.begin();
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterTabControlClass() {
  WNDCLASSA wc{};
  // Makes the second of two quick presses arrive as WM_LBUTTONDBLCLK, which TabProc treats like a
  // first press, so fast clicks on an arrow each count.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = TabProc;
  wc.lpszClassName = WC_TABCONTROLA;
  RegisterBuiltInClass(wc, nullptr);
}
