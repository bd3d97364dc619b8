// The "ToolbarWindow32" class: the buttons, their layout and states, the pictures in an image
// list, clicks, and the tooltip of the buttons; drawn with GDI.
#include "platform/ui/toolbar.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/control_states.h"
#include "platform/ui/image_list.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui.h"

namespace {

struct ToolbarState {
  std::vector<TBBUTTON> buttons;
  HIMAGELIST images = 0;
  int pictures = 0;  // pictures added, as the callers count them (TB_ADDBITMAP's wParam)
  SIZE buttonSize{24, 22};
  SIZE bitmapSize{16, 15};
  int indent = 0;
  HWND owner = 0;
  HWND tooltip = 0;
  std::vector<UINT_PTR> tools;  // the ids of the tooltip's tools of the buttons
  int pressed = -1;  // the button held down with the mouse
  bool pressedInside = false;
};

// Light grey marks the transparent pixels of toolbar pictures.
constexpr COLORREF kTransparent = RGB(192, 192, 192);
constexpr int kSeparatorWidth = 8;

ControlStates<ToolbarState>& States() {
  static auto* states = new ControlStates<ToolbarState>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

HWND OwnerOf(HWND hwnd, const ToolbarState& s) { return s.owner != 0 && IsWindow(s.owner) ? s.owner : GetParent(hwnd); }

int IndexOf(const ToolbarState& s, WPARAM id) {
  for (size_t i = 0; i < s.buttons.size(); ++i) {
    if (s.buttons[i].idCommand == int(id)) return int(i);
  }
  return -1;
}

bool IsSeparator(const TBBUTTON& b) { return (b.fsStyle & TBSTYLE_SEP) != 0; }

int WidthOf(const ToolbarState& s, const TBBUTTON& b) {
  if (IsSeparator(b)) return b.iBitmap > 0 ? b.iBitmap : kSeparatorWidth;
  return s.buttonSize.cx;
}

// The rectangle of a button in client coordinates; empty for a hidden one.
RECT ButtonRect(const ToolbarState& s, int index) {
  int x = s.indent;
  for (int i = 0; i < index; ++i) {
    if (!(s.buttons[size_t(i)].fsState & TBSTATE_HIDDEN)) x += WidthOf(s, s.buttons[size_t(i)]);
  }
  const TBBUTTON& b = s.buttons[size_t(index)];
  if (b.fsState & TBSTATE_HIDDEN) return RECT{x, kToolbarMargin, x, kToolbarMargin};
  return RECT{x, kToolbarMargin, x + WidthOf(s, b), kToolbarMargin + s.buttonSize.cy};
}

int ButtonAt(const ToolbarState& s, POINT p) {
  for (size_t i = 0; i < s.buttons.size(); ++i) {
    RECT r = ButtonRect(s, int(i));
    if (!IsSeparator(s.buttons[i]) && PtInRect(&r, p)) return int(i);
  }
  return -1;
}

// The tools of the tooltip follow the buttons.
void UpdateTools(HWND hwnd, ToolbarState& s) {
  if (s.tooltip == 0 || !IsWindow(s.tooltip)) return;
  for (UINT_PTR id : s.tools) {
    TOOLINFOA info{};
    info.cbSize = sizeof(TOOLINFOA);
    info.hwnd = hwnd;
    info.uId = id;
    SendMessageA(s.tooltip, TTM_DELTOOLA, 0, LPARAM(&info));
  }
  s.tools.clear();
  for (size_t i = 0; i < s.buttons.size(); ++i) {
    const TBBUTTON& b = s.buttons[i];
    if (IsSeparator(b) || (b.fsState & TBSTATE_HIDDEN)) continue;
    TOOLINFOA info{};
    info.cbSize = sizeof(TOOLINFOA);
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = hwnd;
    info.uId = UINT_PTR(b.idCommand);
    info.rect = ButtonRect(s, int(i));
    info.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(s.tooltip, TTM_ADDTOOLA, 0, LPARAM(&info));
    s.tools.push_back(info.uId);
  }
}

void Changed(HWND hwnd, ToolbarState& s) {
  UpdateTools(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

int AddPictures(ToolbarState& s, HBITMAP bitmap, int count) {
  if (bitmap == 0) return -1;
  if (s.images == 0) s.images = ImageList_Create(s.bitmapSize.cx, s.bitmapSize.cy, ILC_COLOR24 | ILC_MASK, 8, 8);
  if (ImageList_AddMasked(s.images, bitmap, kTransparent) < 0) return -1;
  int first = s.pictures;
  s.pictures += std::max(count, 0);
  return first;
}

COLORREF Mix(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

void PaintButton(HDC dc, HWND hwnd, const ToolbarState& s, int index) {
  const TBBUTTON& b = s.buttons[size_t(index)];
  RECT r = ButtonRect(s, index);
  bool flat = (StyleOf(hwnd) & TBSTYLE_FLAT) != 0;
  if (IsSeparator(b)) {
    if (flat && r.right > r.left) {
      RECT line{(r.left + r.right) / 2 - 1, r.top, (r.left + r.right) / 2 + 1, r.bottom};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
    }
    return;
  }
  bool enabled = (b.fsState & TBSTATE_ENABLED) && IsWindowEnabled(hwnd);
  bool down = (b.fsState & TBSTATE_PRESSED) != 0;
  bool checked = (b.fsState & TBSTATE_CHECKED) != 0;
  if (checked && !down) {
    // A checked button's face is lighter, as a pressed-in switch.
    HBRUSH light = CreateSolidBrush(Mix(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)));
    FillRect(dc, &r, light);
    DeleteObject(light);
  }
  if (down || checked) DrawEdge(dc, &r, flat ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
  else if (!flat) DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  if (s.images == 0 || b.iBitmap < 0 || b.iBitmap >= ImageList_GetImageCount(s.images)) return;
  int x = r.left + (r.right - r.left - s.bitmapSize.cx) / 2;
  int y = r.top + (r.bottom - r.top - s.bitmapSize.cy) / 2;
  if (down || checked) ++x, ++y;
  bool greyed = !enabled || (b.fsState & TBSTATE_INDETERMINATE);
  ImageList_DrawEx(s.images, b.iBitmap, dc, x, y, 0, 0, CLR_NONE, greyed ? GetSysColor(COLOR_BTNFACE) : CLR_NONE,
                   ILD_TRANSPARENT | (greyed ? ILD_BLEND50 : 0));
}

void Paint(HWND hwnd, const ToolbarState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  for (size_t i = 0; i < s.buttons.size(); ++i) PaintButton(dc, hwnd, s, int(i));
  EndPaint(hwnd, &ps);
}

// Without CCS_NORESIZE the toolbar is as tall as its buttons and, aligned to its parent, as
// wide as the parent's client area.
void AutoSize(HWND hwnd, const ToolbarState& s) {
  DWORD style = StyleOf(hwnd);
  if (style & CCS_NORESIZE) return;
  int height = s.buttonSize.cy + 2 * kToolbarMargin;
  RECT own;
  GetWindowRect(hwnd, &own);
  HWND parent = GetParent(hwnd);
  POINT origin{own.left, own.top};
  if (parent != 0) ScreenToClient(parent, &origin);
  int width = own.right - own.left;
  if (!(style & CCS_NOPARENTALIGN) && parent != 0) {
    RECT client;
    GetClientRect(parent, &client);
    origin.x = 0;
    width = client.right;
    if (!(style & CCS_NOMOVEY)) origin.y = (style & CCS_BOTTOM) == CCS_BOTTOM ? client.bottom - height : 0;
  }
  MoveWindow(hwnd, origin.x, origin.y, width, height, TRUE);
}

void SetState(HWND hwnd, ToolbarState& s, int index, BYTE bits, bool on) {
  BYTE& state = s.buttons[size_t(index)].fsState;
  BYTE next = on ? BYTE(state | bits) : BYTE(state & ~bits);
  if (next == state) return;
  bool hiddenChanged = ((state ^ next) & TBSTATE_HIDDEN) != 0;
  state = next;
  if (hiddenChanged) Changed(hwnd, s);
  else InvalidateRect(hwnd, nullptr, TRUE);
}

// A click on a check button: a group's button checks itself and clears its group.
void Toggle(ToolbarState& s, int index) {
  TBBUTTON& b = s.buttons[size_t(index)];
  if ((b.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
    auto inGroup = [&](int i) {
      return i >= 0 && i < int(s.buttons.size()) && (s.buttons[size_t(i)].fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP;
    };
    for (int i = index - 1; inGroup(i); --i) s.buttons[size_t(i)].fsState &= BYTE(~TBSTATE_CHECKED);
    for (int i = index + 1; inGroup(i); ++i) s.buttons[size_t(i)].fsState &= BYTE(~TBSTATE_CHECKED);
    b.fsState |= TBSTATE_CHECKED;
  } else if (b.fsStyle & TBSTYLE_CHECK) {
    b.fsState ^= TBSTATE_CHECKED;
  }
}

void EndPress(HWND hwnd, ToolbarState& s, bool click) {
  int index = s.pressed;
  s.pressed = -1;
  if (index < 0 || index >= int(s.buttons.size())) return;
  s.buttons[size_t(index)].fsState &= BYTE(~TBSTATE_PRESSED);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!click || !s.pressedInside || !(s.buttons[size_t(index)].fsState & TBSTATE_ENABLED)) return;
  Toggle(s, index);
  int id = s.buttons[size_t(index)].idCommand;
  SendMessageA(OwnerOf(hwnd, s), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(hwnd));
}

LRESULT ToolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: the owner may destroy the toolbar while it answers a command.
  std::shared_ptr<ToolbarState> keep = States().For(hwnd, message);
  if (!keep || message == WM_NCCREATE) return DefWindowProcA(hwnd, message, wParam, lParam);
  ToolbarState& s = *keep;
  if (message == WM_NCDESTROY) {
    if (s.images != 0) ImageList_Destroy(s.images);
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  auto index = [&](WPARAM id) { return IndexOf(s, id); };
  switch (message) {
    case WM_CREATE:
      if (StyleOf(hwnd) & TBSTYLE_TOOLTIPS) {
        s.tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, hwnd, 0, 0, nullptr);
      }
      return 0;
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      int at = ButtonAt(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (at < 0 || !(s.buttons[size_t(at)].fsState & TBSTATE_ENABLED) || !IsWindowEnabled(hwnd)) return 0;
      s.pressed = at;
      s.pressedInside = true;
      s.buttons[size_t(at)].fsState |= TBSTATE_PRESSED;
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (s.pressed < 0) return 0;
      RECT r = ButtonRect(s, s.pressed);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      bool inside = PtInRect(&r, p) != FALSE;
      if (inside != s.pressedInside) {
        s.pressedInside = inside;
        SetState(hwnd, s, s.pressed, TBSTATE_PRESSED, inside);
      }
      return 0;
    }
    case WM_LBUTTONUP:
      if (s.pressed < 0) return 0;
      if (GetCapture() == hwnd) {
        int pressed = s.pressed;
        s.pressed = -1;  // the capture's end is no cancel
        ReleaseCapture();
        s.pressed = pressed;
      }
      EndPress(hwnd, s, true);
      return 0;
    case WM_CAPTURECHANGED:
      EndPress(hwnd, s, false);
      return 0;
    case WM_NOTIFY: {
      // The tooltip asks the toolbar for a button's text; the owner knows it.
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header != nullptr && header->hwndFrom == s.tooltip && header->code == TTN_NEEDTEXTA) {
        return SendMessageA(OwnerOf(hwnd, s), WM_NOTIFY, wParam, lParam);
      }
      return 0;
    }
    case WM_SIZE:
      UpdateTools(hwnd, s);
      return 0;
    case TB_BUTTONSTRUCTSIZE:
      return 0;
    case TB_SETBUTTONSIZE:
      s.buttonSize = SIZE{std::max(1, int(LOWORD(lParam))), std::max(1, int(HIWORD(lParam)))};
      Changed(hwnd, s);
      return TRUE;
    case TB_GETBUTTONSIZE:
      return MAKELONG(s.buttonSize.cx, s.buttonSize.cy);
    case TB_SETBITMAPSIZE:
      if (s.images != 0) return FALSE;  // pictures already cut at the old size
      s.bitmapSize = SIZE{std::max(1, int(LOWORD(lParam))), std::max(1, int(HIWORD(lParam)))};
      return TRUE;
    case TB_SETINDENT:
      s.indent = std::max(0, int(wParam));
      Changed(hwnd, s);
      return TRUE;
    case TB_ADDBITMAP: {
      auto* add = reinterpret_cast<const TBADDBITMAP*>(lParam);
      if (add == nullptr || add->hInst != 0) return -1;
      return AddPictures(s, HBITMAP(add->nID), int(wParam));
    }
    case TB_REPLACEBITMAP: {
      auto* replace = reinterpret_cast<const TBREPLACEBITMAP*>(lParam);
      if (replace == nullptr || replace->hInstNew != 0) return FALSE;
      if (s.images != 0) ImageList_Destroy(s.images);
      s.images = 0;
      s.pictures = 0;
      bool ok = AddPictures(s, HBITMAP(replace->nIDNew), replace->nButtons) >= 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return ok ? TRUE : FALSE;
    }
    case TB_ADDBUTTONSA:
    case TB_INSERTBUTTONA: {
      auto* given = reinterpret_cast<LPCTBBUTTON>(lParam);
      if (given == nullptr) return FALSE;
      if (message == TB_ADDBUTTONSA) {
        s.buttons.insert(s.buttons.end(), given, given + wParam);
      } else {
        size_t at = std::min(size_t(wParam), s.buttons.size());
        s.buttons.insert(s.buttons.begin() + std::ptrdiff_t(at), *given);
      }
      Changed(hwnd, s);
      return TRUE;
    }
    case TB_DELETEBUTTON:
      if (wParam >= s.buttons.size()) return FALSE;
      s.buttons.erase(s.buttons.begin() + std::ptrdiff_t(wParam));
      Changed(hwnd, s);
      return TRUE;
    case TB_GETBUTTON:
      if (wParam >= s.buttons.size() || lParam == 0) return FALSE;
      *reinterpret_cast<LPTBBUTTON>(lParam) = s.buttons[wParam];
      return TRUE;
    case TB_BUTTONCOUNT:
      return LRESULT(s.buttons.size());
    case TB_COMMANDTOINDEX:
      return index(wParam);
    case TB_GETITEMRECT:
      if (wParam >= s.buttons.size() || lParam == 0) return FALSE;
      *reinterpret_cast<LPRECT>(lParam) = ButtonRect(s, int(wParam));
      return TRUE;
    case TB_SETCMDID:
      if (wParam >= s.buttons.size()) return FALSE;
      s.buttons[wParam].idCommand = int(lParam);
      UpdateTools(hwnd, s);
      return TRUE;
    case TB_CHANGEBITMAP:
      if (index(wParam) < 0) return FALSE;
      s.buttons[size_t(index(wParam))].iBitmap = int(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TB_GETBITMAP:
      return index(wParam) < 0 ? -1 : s.buttons[size_t(index(wParam))].iBitmap;
    case TB_ENABLEBUTTON:
    case TB_CHECKBUTTON:
    case TB_PRESSBUTTON:
    case TB_HIDEBUTTON:
    case TB_INDETERMINATE: {
      int i = index(wParam);
      if (i < 0) return FALSE;
      BYTE bit = message == TB_ENABLEBUTTON  ? TBSTATE_ENABLED
                 : message == TB_CHECKBUTTON ? TBSTATE_CHECKED
                 : message == TB_PRESSBUTTON ? TBSTATE_PRESSED
                 : message == TB_HIDEBUTTON  ? TBSTATE_HIDDEN
                                             : TBSTATE_INDETERMINATE;
      SetState(hwnd, s, i, bit, LOWORD(lParam) != 0);
      return TRUE;
    }
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONPRESSED:
    case TB_ISBUTTONHIDDEN:
    case TB_ISBUTTONINDETERMINATE: {
      int i = index(wParam);
      if (i < 0) return FALSE;
      BYTE bit = message == TB_ISBUTTONENABLED  ? TBSTATE_ENABLED
                 : message == TB_ISBUTTONCHECKED ? TBSTATE_CHECKED
                 : message == TB_ISBUTTONPRESSED ? TBSTATE_PRESSED
                 : message == TB_ISBUTTONHIDDEN  ? TBSTATE_HIDDEN
                                                 : TBSTATE_INDETERMINATE;
      return (s.buttons[size_t(i)].fsState & bit) ? TRUE : FALSE;
    }
    case TB_SETSTATE: {
      int i = index(wParam);
      if (i < 0) return FALSE;
      bool hiddenChanged = ((s.buttons[size_t(i)].fsState ^ BYTE(lParam)) & TBSTATE_HIDDEN) != 0;
      s.buttons[size_t(i)].fsState = BYTE(lParam);
      if (hiddenChanged) Changed(hwnd, s);
      else InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TB_GETSTATE:
      return index(wParam) < 0 ? -1 : s.buttons[size_t(index(wParam))].fsState;
    case TB_AUTOSIZE:
      AutoSize(hwnd, s);
      return 0;
    case TB_GETTOOLTIPS:
      return LRESULT(s.tooltip);
    case TB_SETTOOLTIPS:
      s.tooltip = HWND(wParam);
      UpdateTools(hwnd, s);
      return 0;
    case TB_SETPARENT: {
      HWND previous = OwnerOf(hwnd, s);
      s.owner = HWND(wParam);
      return LRESULT(previous);
    }
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterToolbarClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ToolbarProc;
  wc.hCursor = LoadCursorA(0, LPCSTR(IDC_ARROW));
  wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  wc.lpszClassName = TOOLBARCLASSNAMEA;
  RegisterBuiltInClass(wc, nullptr);
}
