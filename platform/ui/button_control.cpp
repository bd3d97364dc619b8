// The "Button" class: push, default, check, radio and three-state buttons, group boxes and
// owner-drawn buttons, drawn with GDI like the other windows of the layer.
#include <algorithm>
#include <map>
#include <string>

#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"

namespace {

struct ButtonState {
  WPARAM check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
};

// Entries are made in WM_CREATE and erased in WM_NCDESTROY. A map keeps references to its other
// entries valid when one is added or removed, which Click relies on while it sends messages to
// sibling buttons.
std::map<HWND, ButtonState>& States() {
  static auto* states = new std::map<HWND, ButtonState>;
  return *states;
}

// The types are numbers, not flags, so they have to be compared whole after masking.
DWORD TypeOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// The auto radio buttons of the group the button belongs to: the siblings from the last
// WS_GROUP window before it to the next one.
std::vector<HWND> RadioGroup(HWND button) {
  std::vector<HWND> siblings;
  for (HWND h = GetWindow(button, GW_HWNDFIRST); h != 0; h = GetWindow(h, GW_HWNDNEXT)) {
    siblings.push_back(h);
  }
  auto at = std::find(siblings.begin(), siblings.end(), button);
  if (at == siblings.end()) return {button};
  // The walk stops at the button itself if it carries WS_GROUP, else at the nearest such window
  // before it or the first sibling. With siblings A (WS_GROUP), B, C, D (WS_GROUP), a start at C
  // goes back to A and the group is A, B, C. Windows of other kinds are included, and Click sorts
  // them out.
  auto first = at;
  while (first != siblings.begin() && !(GetWindowLongA(*first, GWL_STYLE) & WS_GROUP)) --first;
  std::vector<HWND> group;
  for (auto it = first; it != siblings.end(); ++it) {
    if (it != first && (GetWindowLongA(*it, GWL_STYLE) & WS_GROUP)) break;
    group.push_back(*it);
  }
  return group;
}

// Changes the check mark by type, then tells the parent. Types without "AUTO" keep their mark,
// which is left to the program to set with BM_SETCHECK. BN_CLICKED comes last so that a handler
// reading BM_GETCHECK sees the new value.
void Click(HWND hwnd) {
  DWORD type = TypeOf(hwnd);
  ButtonState& state = States()[hwnd];
  if (type == BS_AUTOCHECKBOX) {
    state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  } else if (type == BS_AUTO3STATE) {
    // Unchecked (0), checked (1), indeterminate (2), then unchecked again.
    state.check = (state.check + 1) % 3;
  } else if (type == BS_AUTORADIOBUTTON) {
    for (HWND other : RadioGroup(hwnd)) {
      char name[16];
      // The type bits mean something else in other window classes, so the class is checked first.
      // A longer class name is cut to fit the buffer and still cannot equal "Button".
      bool button = GetClassNameA(other, name, sizeof name) > 0 && std::string(name) == "Button";
      if (other != hwnd && button && TypeOf(other) == BS_AUTORADIOBUTTON) {
        SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
    state.check = BST_CHECKED;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, BN_CLICKED);
}

// `area` is a copy, so the caller's rectangle stays as it was. Text beyond 511 bytes is not drawn.
void DrawText(HWND hwnd, HDC dc, RECT area, UINT format) {
  char text[512];
  GetWindowTextA(hwnd, text, sizeof text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextA(dc, text, -1, &area, format);
}

// Chooses one of four looks: owner-drawn, push button, group box, and for the remaining types a
// box or circle with a label. BS_PUSHLIKE gives check and radio buttons the look of a push button.
void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  DWORD type = style & BS_TYPEMASK;
  const ButtonState& state = States()[hwnd];
  HWND parent = GetParent(hwnd);
  if (type == BS_OWNERDRAW) {
    UINT itemState = 0;
    if (state.pushed) itemState |= ODS_SELECTED;
    if (state.focused) itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd)) itemState |= ODS_DISABLED;
    DRAWITEMSTRUCT item{ODT_BUTTON, ControlId(hwnd), 0, ODA_DRAWENTIRE, itemState, hwnd, dc, client, 0};
    // The parent does all the drawing within this call; `item` and `dc` are not valid for it
    // afterwards.
    SendMessageA(parent, WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
  } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || (style & BS_PUSHLIKE)) {
    RECT face = client;
    if (type == BS_DEFPUSHBUTTON) {
      FrameRect(dc, &face, HBRUSH(GetStockObject(BLACK_BRUSH)));
      InflateRect(&face, -1, -1);
    }
    // A push-like check or radio button stays down while it is checked, not only while it is
    // pressed.
    bool down = state.pushed || (style & BS_PUSHLIKE && state.check == BST_CHECKED);
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
    RECT text = face;
    if (down) OffsetRect(&text, 1, 1);
    DrawText(hwnd, dc, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (state.focused) {
      InflateRect(&face, -3, -3);
      DrawFocusRect(dc, &face);
    }
  } else if (type == BS_GROUPBOX) {
    HBRUSH brush = HBRUSH(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    // The frame starts half a text line down so that its top edge runs through the middle of the
    // caption: with text 16 high, 8 below the top.
    RECT frame{client.left, client.top + tm.tmHeight / 2, client.right, client.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    char text[512];
    GetWindowTextA(hwnd, text, sizeof text);
    if (text[0] != '\0') {
      RECT label{client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight};
      // DT_CALCRECT only measures, shrinking `label` to the text. The rectangle is then widened by
      // 2 on each side to clear a gap in the frame line, and its left edge moved back so that the
      // text itself starts at 8.
      DrawTextA(dc, text, -1, &label, DT_CALCRECT | DT_SINGLELINE);
      label.left -= 2;
      label.right += 2;
      if (brush != 0) FillRect(dc, &label, brush);  // no brush: the parent shows through
      label.left += 2;
      DrawText(hwnd, dc, label, DT_SINGLELINE);
    }
  } else {
    HBRUSH brush = HBRUSH(SendMessageA(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
    if (brush != 0) FillRect(dc, &client, brush);  // no brush: the parent shows through
    int side = 13;
    int top = (client.bottom - side) / 2;
    bool leftText = (style & BS_LEFTTEXT) != 0;
    RECT box = leftText ? RECT{client.right - side, top, client.right, top + side}
                        : RECT{client.left, top, client.left + side, top + side};
    UINT kind = IsRadio(type) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    // The indeterminate state gets the same mark as the checked one.
    UINT flags = kind | (state.check != BST_UNCHECKED ? DFCS_CHECKED : 0) |
                 (state.pushed ? DFCS_PUSHED : 0) | (IsWindowEnabled(hwnd) ? 0 : DFCS_INACTIVE);
    DrawFrameControl(dc, &box, DFC_BUTTON, flags);
    RECT text = leftText ? RECT{client.left, client.top, box.left - 4, client.bottom}
                         : RECT{box.right + 4, client.top, client.right, client.bottom};
    DrawText(hwnd, dc, text, DT_VCENTER | DT_SINGLELINE);
    if (state.focused) {
      RECT measured = text;
      char label[512];
      GetWindowTextA(hwnd, label, sizeof label);
      DrawTextA(dc, label, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
      int height = measured.bottom - measured.top;
      // The measured rectangle begins at the top of the client area, while the label was drawn
      // centred, so it is moved to match: a text 12 high in a client height of 20 goes to 4.
      OffsetRect(&measured, 0, (client.bottom - height) / 2 - measured.top);
      InflateRect(&measured, 1, 1);
      DrawFocusRect(dc, &measured);
    }
  }
  EndPaint(hwnd, &ps);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      States()[hwnd] = ButtonState{};
      return 0;
    case WM_NCDESTROY:
      States().erase(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (TypeOf(hwnd) == BS_GROUPBOX) return 0;
      // With the capture the release arrives here even when the mouse has left the button, so the
      // press always gets its end.
      SetCapture(hwnd);
      SetFocus(hwnd);
      States()[hwnd].pushed = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP: {
      ButtonState& state = States()[hwnd];
      // Remembered before ReleaseCapture, whose WM_CAPTURECHANGED comes back to this procedure and
      // also ends a press. A release outside the client area gives no click.
      bool wasPushed = state.pushed;
      state.pushed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      InvalidateRect(hwnd, nullptr, TRUE);
      RECT client;
      GetClientRect(hwnd, &client);
      if (wasPushed && PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) Click(hwnd);
      return 0;
    }
    case WM_KEYDOWN:
      // Key repeat only sets the same flag again; the click comes once, when the key is released.
      if (wParam == VK_SPACE) {
        States()[hwnd].pushed = true;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_KEYUP:
      // A space bar that went down while another window had the focus does not click here on its
      // release.
      if (wParam == VK_SPACE && States()[hwnd].pushed) {
        States()[hwnd].pushed = false;
        Click(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      States()[hwnd].focused = message == WM_SETFOCUS;
      InvalidateRect(hwnd, nullptr, TRUE);
      if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) {
        NotifyParent(hwnd, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
      }
      return 0;
    // Losing the capture to another window cancels the press: the later release finds `pushed`
    // false and does not click.
    case WM_CAPTURECHANGED:
      if (States()[hwnd].pushed) {
        States()[hwnd].pushed = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case BM_CLICK:
      Click(hwnd);
      return 0;
    case BM_GETCHECK:
      return LRESULT(States()[hwnd].check);
    // Changes this button alone and sends no BN_CLICKED. Click can therefore clear the other radio
    // buttons of a group through it without setting off further clicks.
    case BM_SETCHECK:
      States()[hwnd].check = wParam;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    // The parts occupy separate bits: a checked button with the focus gives 1 | 8 = 9.
    case BM_GETSTATE: {
      const ButtonState& s = States()[hwnd];
      return LRESULT(s.check) | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
      States()[hwnd].pushed = wParam != 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_SETSTYLE: {
      LONG style = GetWindowLongA(hwnd, GWL_STYLE);
      // Only the low word, the button's own styles, is replaced; the WS_ bits above it stay:
      // 0x50010000 with 1 becomes 0x50010001.
      SetWindowLongA(hwnd, GWL_STYLE, LONG((DWORD(style) & ~0xFFFFu) | (DWORD(wParam) & 0xFFFF)));
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    // Dialog keyboard handling goes by these codes, for instance to find the default button that
    // Enter presses.
    case WM_GETDLGCODE: {
      DWORD type = TypeOf(hwnd);
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    }
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The new text or enabled state has to be stored before the repaint is asked for.
      LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Has to run before the first "Button" window is created.
void RegisterButtonClass() {
  WNDCLASSA wc{};
  wc.style = CS_PARENTDC;
  wc.lpfnWndProc = ButtonProc;
  wc.lpszClassName = "Button";
  RegisterBuiltInClass(wc, nullptr);
}
