// The "SysTabControl32" class: a single row of tabs drawn with GDI above a raised page frame.
#include "platform/ui/tab_control.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/ui.h"

namespace {

struct Tab {
  std::string text;
  int image = -1;
  LPARAM data = 0;
  DWORD state = 0;
};

struct TabState {
  std::vector<Tab> tabs;
  int selected = -1;
  HIMAGELIST images = 0;
  int fontHeight = 13;
  bool focused = false;
  bool clickPending = false;
};

// Unselected tabs stand this far below the top; the selected one rises to it.
constexpr int kTabTop = 2;
// Padding left and right of a tab's label, and between its image and text.
constexpr int kLabelPadding = 6;
constexpr int kImageGap = 4;
// The page area lies this far inside the frame.
constexpr int kPageInset = 4;

std::map<HWND, std::shared_ptr<TabState>>& States() {
  static auto* states = new std::map<HWND, std::shared_ptr<TabState>>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

SIZE ImageSizeOf(HIMAGELIST list) {
  int width = 0, height = 0;
  if (list == 0 || !ImageList_GetIconSize(list, &width, &height)) return SIZE{0, 0};
  return SIZE{width, height};
}

bool HasImage(const TabState& s, const Tab& tab) {
  return s.images != 0 && tab.image >= 0 && tab.image < ImageList_GetImageCount(s.images);
}

int TabHeight(const TabState& s) { return std::max(s.fontHeight, int(ImageSizeOf(s.images).cy)) + 6; }

// Where the page frame begins: below the row of tabs.
int BandHeight(const TabState& s) { return kTabTop + TabHeight(s); }

int TabWidth(HWND hwnd, const TabState& s, const Tab& tab) {
  int width = ControlTextExtent(hwnd, tab.text).cx + 2 * kLabelPadding;
  if (HasImage(s, tab)) width += ImageSizeOf(s.images).cx + (tab.text.empty() ? 0 : kImageGap);
  return width;
}

// The rectangle of an unselected tab; the selected one is drawn a little larger.
RECT TabRect(HWND hwnd, const TabState& s, int index) {
  int left = 2;
  for (int i = 0; i < index; ++i) left += TabWidth(hwnd, s, s.tabs[size_t(i)]);
  return RECT{left, kTabTop, left + TabWidth(hwnd, s, s.tabs[size_t(index)]), BandHeight(s)};
}

bool Valid(const TabState& s, int index) { return index >= 0 && index < int(s.tabs.size()); }

int HitTest(HWND hwnd, const TabState& s, POINT at, UINT* flags) {
  for (int i = 0; Valid(s, i); ++i) {
    RECT r = TabRect(hwnd, s, i);
    if (i == s.selected) {
      InflateRect(&r, 2, 0);
      r.top = 0;
    }
    if (!PtInRect(&r, at)) continue;
    if (flags != nullptr) {
      const Tab& tab = s.tabs[size_t(i)];
      bool onImage = HasImage(s, tab) && at.x < r.left + kLabelPadding + ImageSizeOf(s.images).cx;
      *flags = onImage ? TCHT_ONITEMICON : TCHT_ONITEMLABEL;
    }
    return i;
  }
  if (flags != nullptr) *flags = TCHT_NOWHERE;
  return -1;
}

void Measure(HWND hwnd, TabState& s) { s.fontHeight = ControlFontHeight(hwnd); }

// Selects a tab as a person does: the parent may refuse on TCN_SELCHANGING, and hears
// TCN_SELCHANGE once the tab is selected. The parent may destroy the control meanwhile.
void SelectByUser(HWND hwnd, TabState& s, int index) {
  if (!Valid(s, index) || index == s.selected) return;
  NMHDR header{};
  if (SendNotify(hwnd, header, TCN_SELCHANGING) != 0 || !IsWindow(hwnd) || !Valid(s, index)) return;
  s.selected = index;
  InvalidateRect(hwnd, nullptr, TRUE);
  SendNotify(hwnd, header, TCN_SELCHANGE);
}

LRESULT InsertTab(HWND hwnd, TabState& s, int index, const TCITEMA* in) {
  if (in == nullptr || index < 0) return -1;
  index = std::min(index, int(s.tabs.size()));
  Tab tab;
  if ((in->mask & TCIF_TEXT) && in->pszText != nullptr) tab.text = in->pszText;
  if (in->mask & TCIF_IMAGE) tab.image = in->iImage;
  if (in->mask & TCIF_PARAM) tab.data = in->lParam;
  if (in->mask & TCIF_STATE) tab.state = in->dwState & in->dwStateMask;
  s.tabs.insert(s.tabs.begin() + index, std::move(tab));
  // The first tab of an empty control is selected; a tab before the selection moves it on.
  if (s.selected < 0) s.selected = 0;
  else if (index <= s.selected) ++s.selected;
  InvalidateRect(hwnd, nullptr, TRUE);
  return index;
}

BOOL GetTab(const TabState& s, int index, TCITEMA* out) {
  if (out == nullptr || !Valid(s, index)) return FALSE;
  const Tab& tab = s.tabs[size_t(index)];
  if (out->mask & TCIF_TEXT) CopyWholeChars(tab.text, out->pszText, out->cchTextMax);
  if (out->mask & TCIF_IMAGE) out->iImage = tab.image;
  if (out->mask & TCIF_PARAM) out->lParam = tab.data;
  if (out->mask & TCIF_STATE) out->dwState = tab.state & out->dwStateMask;
  return TRUE;
}

BOOL SetTab(HWND hwnd, TabState& s, int index, const TCITEMA* in) {
  if (in == nullptr || !Valid(s, index)) return FALSE;
  Tab& tab = s.tabs[size_t(index)];
  if (in->mask & TCIF_TEXT) tab.text = in->pszText != nullptr ? in->pszText : "";
  if (in->mask & TCIF_IMAGE) tab.image = in->iImage;
  if (in->mask & TCIF_PARAM) tab.data = in->lParam;
  if (in->mask & TCIF_STATE) tab.state = (tab.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL DeleteTab(HWND hwnd, TabState& s, int index) {
  if (!Valid(s, index)) return FALSE;
  s.tabs.erase(s.tabs.begin() + index);
  if (index == s.selected) s.selected = -1;
  else if (index < s.selected) --s.selected;
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// Between the whole control and its page area: `larger` grows a page area into the control.
void AdjustRect(const TabState& s, bool larger, RECT* r) {
  if (r == nullptr) return;
  int top = BandHeight(s) + kPageInset;
  int sign = larger ? -1 : 1;
  r->left += sign * kPageInset;
  r->right -= sign * kPageInset;
  r->top += sign * top;
  r->bottom -= sign * kPageInset;
}

void DrawLabel(HWND hwnd, const TabState& s, HDC dc, const Tab& tab, RECT r) {
  r.left += kLabelPadding;
  r.right -= kLabelPadding;
  if (HasImage(s, tab)) {
    SIZE size = ImageSizeOf(s.images);
    ImageList_Draw(s.images, tab.image, dc, r.left, r.top + (r.bottom - r.top - size.cy) / 2, ILD_TRANSPARENT);
    r.left += size.cx + kImageGap;
  }
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextA(dc, tab.text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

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
  RECT page{client.left, BandHeight(s), client.right, client.bottom};
  DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
  for (int i = 0; Valid(s, i); ++i) {
    if (i == s.selected) continue;
    RECT r = TabRect(hwnd, s, i);
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    DrawLabel(hwnd, s, dc, s.tabs[size_t(i)], r);
  }
  if (Valid(s, s.selected)) {
    // The selected tab stands out above the others and opens into the page below it.
    RECT r = TabRect(hwnd, s, s.selected);
    InflateRect(&r, 2, 0);
    r.top = 0;
    r.bottom += 2;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    RECT label{r.left + 2, r.top, r.right - 2, r.bottom - 2};
    DrawLabel(hwnd, s, dc, s.tabs[size_t(s.selected)], label);
    if (s.focused) {
      RECT focus{label.left + 2, label.top + 3, label.right - 2, label.bottom - 1};
      DrawFocusRect(dc, &focus);
    }
  }
  SetTextColor(dc, ink);
  SetBkMode(dc, mode);
  if (oldFont != 0) SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void KeyDown(HWND hwnd, TabState& s, WPARAM key) {
  NMTCKEYDOWN down{};
  down.wVKey = WORD(key);
  SendNotify(hwnd, down.hdr, TCN_KEYDOWN);
  if (!IsWindow(hwnd) || s.tabs.empty()) return;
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

LRESULT TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    States()[hwnd] = std::make_shared<TabState>();
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  auto found = States().find(hwnd);
  if (found == States().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  // Held here: the parent may destroy the control while it answers a notification.
  std::shared_ptr<TabState> keep = found->second;
  TabState& s = *keep;
  switch (message) {
    case WM_CREATE:
      Measure(hwnd, s);
      return 0;
    case WM_NCDESTROY:
      States().erase(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      DefWindowProcA(hwnd, message, wParam, lParam);
      Measure(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      int index = HitTest(hwnd, s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, nullptr);
      if (index < 0) return 0;
      if (!(StyleOf(hwnd) & TCS_FOCUSNEVER) && GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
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
      return DLGC_WANTARROWS;
    case TCM_GETIMAGELIST: return LRESULT(s.images);
    case TCM_SETIMAGELIST: {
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
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr || !Valid(s, int(wParam))) return FALSE;
      *r = TabRect(hwnd, s, int(wParam));
      return TRUE;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
      return s.selected;
    case TCM_SETCURSEL: {
      int index = int(wParam);
      if (!Valid(s, index)) return -1;
      int previous = std::exchange(s.selected, index);
      InvalidateRect(hwnd, nullptr, TRUE);
      return previous;
    }
    case TCM_SETCURFOCUS:
      SelectByUser(hwnd, s, int(wParam));
      return 0;
    case TCM_HITTEST: {
      auto* hit = reinterpret_cast<TCHITTESTINFO*>(lParam);
      return hit != nullptr ? HitTest(hwnd, s, hit->pt, &hit->flags) : -1;
    }
    case TCM_ADJUSTRECT:
      AdjustRect(s, wParam != 0, reinterpret_cast<RECT*>(lParam));
      return 0;
    case TCM_GETROWCOUNT: return s.tabs.empty() ? 0 : 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterTabControlClass() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = TabProc;
  wc.lpszClassName = WC_TABCONTROLA;
  RegisterBuiltInClass(wc, nullptr);
}
