#include "platform/ui/dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/access_keys.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/non_client_area.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"

namespace {

constexpr const char* kDialogClass = "#32770";

struct DialogState {
  bool ended = false;
  INT_PTR result = 0;
  HFONT font = 0;
  int baseX = 6;
  int baseY = 12;
  int defaultId = 0;
  HWND disabledOwner = 0;  // a modal dialog's owner, enabled again as the dialog ends
};

thread_local std::function<bool(HWND, MSG&)> modalFilter;

std::map<HWND, DialogState>& Dialogs() {
  static auto* dialogs = new std::map<HWND, DialogState>;
  return *dialogs;
}

// The template of a name in the module's resources; null (with the last error set) for none.
const DialogTemplate* FindTemplate(HINSTANCE instance, LPCSTR name) {
  HRSRC found = FindResourceA(instance, name, RT_DIALOG);
  if (found == 0) return nullptr;
  return static_cast<const DialogTemplate*>(LockResource(LoadResource(instance, found)));
}

// Messages whose answer a dialog procedure returns directly instead of in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

void BaseUnits(HFONT font, int* x, int* y) {
  HDC dc = GetDC(0);
  HGDIOBJ old = SelectObject(dc, font);
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size;
  GetTextExtentPoint32A(dc, letters, 52, &size);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  *x = (size.cx / 26 + 1) / 2;
  *y = tm.tmHeight;
}

HFONT DialogFont(const DialogTemplate& t) {
  LOGFONTA lf{};
  lf.lfHeight = -((t.pointSize != 0 ? t.pointSize : 9) * 96 + 36) / 72;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::string face = t.fontFace != nullptr ? t.fontFace : Utf8ToCp932("ＭＳ Ｐゴシック");
  std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// The dialog itself may still be hidden (during WM_INITDIALOG): only the control's own
// visibility counts.
bool IsTabStop(HWND hwnd) {
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The control whose id the default push button has, or IDOK.
int DefaultId(HWND dialog) {
  LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
}

void Press(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button != 0 && !IsWindowEnabled(button)) return;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button));
}

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hwnd, DWLP_DLGPROC));
  if (procedure != nullptr) {
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
    INT_PTR handled = CallWindowProcA(reinterpret_cast<WNDPROC>(procedure), hwnd, message, wParam, lParam);
    if (!IsWindow(hwnd)) return handled;
    if (AnswersDirectly(message)) {
      if (handled || message == WM_INITDIALOG) return handled;
    } else if (handled) {
      return GetWindowLongPtrA(hwnd, DWLP_MSGRESULT);
    }
  }
  return DefDlgProcA(hwnd, message, wParam, lParam);
}

void RegisterDialogClass() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DialogWindowProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = kDialogClass;
    return RegisterBuiltInClass(wc, nullptr) != 0;
  }();
  (void)registered;
}

// The controls belong to `instance`, whose resources an icon static names in its text.
HWND Create(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC procedure, LPARAM param, bool modal) {
  if (t == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  EnsureApplication();
  RegisterStandardControls();
  RegisterDialogClass();
  HFONT font = DialogFont(*t);
  int baseX, baseY;
  BaseUnits(font, &baseX, &baseY);
  auto pixelsX = [&](int units) { return units * baseX / 4; };
  auto pixelsY = [&](int units) { return units * baseY / 8; };
  DWORD style = t->style & ~WS_VISIBLE;
  if (!(style & WS_CHILD)) style |= WS_POPUP;
  DWORD exStyle = t->exStyle | ((t->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  // A dialog made to lie inside another (a page) takes part in that one's keyboard navigation.
  if ((style & WS_CHILD) && (style & DS_CONTROL)) exStyle |= WS_EX_CONTROLPARENT;
  // The template gives the client area; the frame and caption lie around it.
  SIZE outer = (style & WS_CHILD) ? SIZE{pixelsX(t->cx), pixelsY(t->cy)}
                                  : WindowSizeForClient(style, exStyle, false, pixelsX(t->cx), pixelsY(t->cy));
  int width = outer.cx, height = outer.cy;
  int x = pixelsX(t->x), y = pixelsY(t->y);
  if (!(t->style & WS_CHILD)) {
    RECT area;
    if (owner != 0 && (t->style & DS_CENTER)) {
      GetWindowRect(owner, &area);
    } else {
      GetWindowRect(GetDesktopWindow(), &area);
    }
    if (t->style & DS_CENTER) {
      x = area.left + (area.right - area.left - width) / 2;
      y = area.top + (area.bottom - area.top - height) / 2;
    } else if (owner != 0) {
      POINT origin{0, 0};
      ClientToScreen(owner, &origin);
      x += origin.x;
      y += origin.y;
    }
  }
  HWND dialog = CreateWindowExA(exStyle, kDialogClass, t->caption, style, x, y, width, height,
                                owner, 0, 0, nullptr);
  if (dialog == 0) {
    DeleteObject(font);
    return 0;
  }
  DialogState& state = Dialogs()[dialog];
  state.font = font;
  state.baseX = baseX;
  state.baseY = baseY;
  SendMessageA(dialog, WM_SETFONT, WPARAM(font), FALSE);
  SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
  for (const DialogItemTemplate& item : t->items) {
    HWND control = CreateWindowExA(item.exStyle, item.className, item.text != nullptr ? item.text : "",
                                   item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE), pixelsX(item.x), pixelsY(item.y),
                                   pixelsX(item.cx), pixelsY(item.cy), dialog, HMENU(intptr_t(item.id)), instance, nullptr);
    if (control != 0) SendMessageA(control, WM_SETFONT, WPARAM(font), FALSE);
  }
  HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
  if (SendMessageA(dialog, WM_INITDIALOG, WPARAM(first), param) && IsWindow(dialog)) {
    if (first != 0) SetFocus(first);
  }
  if (!IsWindow(dialog)) return 0;
  if (modal || (t->style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

INT_PTR RunModal(HWND dialog, HWND owner) {
  bool ownerWasEnabled = owner != 0 && IsWindowEnabled(owner);
  if (ownerWasEnabled) {
    EnableWindow(owner, FALSE);
    Dialogs()[dialog].disabledOwner = owner;
  }
  MSG msg;
  bool quit = false;
  while (IsWindow(dialog) && !Dialogs()[dialog].ended) {
    if (!GetMessageA(&msg, 0, 0, 0)) {
      quit = true;
      break;
    }
    if (modalFilter && modalFilter(dialog, msg)) continue;
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  INT_PTR result = IsWindow(dialog) ? Dialogs()[dialog].result : -1;
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  // A dialog that went while its owner was still disabled left no window active.
  if (ownerWasEnabled && IsWindowVisible(owner) && GetActiveWindow() == 0) SetActiveWindow(owner);
  if (quit) PostQuitMessage(int(msg.wParam));  // the outer loop must see it too
  return result;
}

// Moves the focus as Tab does; a single-line edit gets all its text selected.
void MoveFocus(HWND control) {
  if (control == 0) return;
  SetFocus(control);
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessageA(control, EM_SETSEL, 0, -1);
  }
}

bool IsClass(HWND window, const char* name) {
  char found[32] = {};
  GetClassNameA(window, found, sizeof found);
  return strcasecmp(found, name) == 0;
}

// A page, or another child that lays out controls of its own among its dialog's.
bool HoldsControls(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0; }

// Alt and a label's access key: a push button is pressed, a check box or radio button gets the
// focus and is clicked, and a label gives the focus to the control after it. The controls of a
// shown child that holds controls of its own (WS_EX_CONTROLPARENT, as a page) are searched in
// its place, a page's button pressed for the page. False when no visible, enabled button or
// label carries the key.
bool ChooseByAccessKey(HWND dialog, HWND parent, char key) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
    if (HoldsControls(child)) {
      if (ChooseByAccessKey(dialog, child, key)) return true;
      continue;
    }
    DWORD style = DWORD(GetWindowLongA(child, GWL_STYLE));
    bool button = IsClass(child, "Button") && (style & BS_TYPEMASK) != BS_GROUPBOX;
    bool label = IsClass(child, "Static") && !(style & SS_NOPREFIX);
    if (!button && !label) continue;
    char text[256] = {};
    GetWindowTextA(child, text, sizeof text);
    if (!IsAccessKey(AccessKeyOf(text), key)) continue;
    DWORD kind = style & BS_TYPEMASK;
    if (label) {
      MoveFocus(GetNextDlgTabItem(dialog, child, FALSE));
    } else if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW) {
      Press(parent, GetDlgCtrlID(child));
    } else {
      SetFocus(child);
      SendMessageA(child, BM_CLICK, 0, 0);
    }
    return true;
  }
  return false;
}

}  // namespace

void SetModalMessageFilter(std::function<bool(HWND, MSG&)> filter) { modalFilter = std::move(filter); }

void RegisterDialogTemplate(LPCSTR name, const DialogTemplate* dialog) {
  AddModuleResource(0, {RT_DIALOG, name, dialog, sizeof *dialog});
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC procedure, LPARAM param) {
  return Create(instance, dialog, owner, procedure, param, false);
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param) {
  const DialogTemplate* dialog = FindTemplate(instance, name);
  if (dialog == nullptr) return 0;
  return CreateDialogIndirectParamA(instance, dialog, owner, procedure, param);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC procedure, LPARAM param) {
  HWND hwnd = Create(instance, dialog, owner, procedure, param, true);
  if (hwnd == 0) return -1;
  // A child given as the owner stands for its top-level window, which the dialog disables:
  // the child keeps its state and draws nothing anew.
  return RunModal(hwnd, owner != 0 ? GetAncestor(owner, GA_ROOT) : 0);
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param) {
  const DialogTemplate* dialog = FindTemplate(instance, name);
  if (dialog == nullptr) return -1;
  return DialogBoxIndirectParamA(instance, dialog, owner, procedure, param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  auto it = Dialogs().find(dialog);
  if (it == Dialogs().end() || !IsWindow(dialog)) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  it->second.ended = true;
  it->second.result = result;
  // The owner is enabled before the dialog goes, so that it can take the activation back.
  if (HWND owner = std::exchange(it->second.disabledOwner, 0); owner != 0 && IsWindow(owner)) EnableWindow(owner, TRUE);
  ShowWindow(dialog, SW_HIDE);
  PostMessageA(dialog, WM_NULL, 0, 0);  // wakes the dialog's loop
  return TRUE;
}

LRESULT DefDlgProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Press(hwnd, IDCANCEL);
      return 0;
    case WM_NCDESTROY: {
      auto it = Dialogs().find(hwnd);
      if (it != Dialogs().end()) {
        DeleteObject(it->second.font);
        Dialogs().erase(it);
      }
      return 0;
    }
    case DM_GETDEFID: {
      auto it = Dialogs().find(hwnd);
      int id = it != Dialogs().end() ? it->second.defaultId : 0;
      if (id == 0) {
        for (HWND c = GetWindow(hwnd, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
          if (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
            id = GetDlgCtrlID(c);
            break;
          }
        }
      }
      return id != 0 ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID: {
      auto it = Dialogs().find(hwnd);
      if (it == Dialogs().end()) return FALSE;
      int previous = DefaultId(hwnd);
      if (HWND old = GetDlgItem(hwnd, previous)) {
        if (SendMessageA(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
          SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
      }
      it->second.defaultId = int(wParam);
      if (HWND now = GetDlgItem(hwnd, int(wParam))) {
        if (SendMessageA(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) {
          SendMessageA(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
      }
      return TRUE;
    }
    case WM_NEXTDLGCTL: {
      HWND next = lParam ? HWND(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      MoveFocus(next);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (msg == nullptr || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  HWND target = msg->hwnd;
  LRESULT code = SendMessageA(target, WM_GETDLGCODE, msg->wParam, LPARAM(msg));
  bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
  if (msg->message == WM_KEYDOWN) {
    switch (msg->wParam) {
      case VK_TAB: {
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) break;
        // A page moves on in the order of the dialog that holds it.
        HWND root = dialog;
        while ((GetWindowLongA(root, GWL_STYLE) & WS_CHILD) && HoldsControls(root) && GetParent(root) != 0 &&
               IsClass(GetParent(root), kDialogClass))
          root = GetParent(root);
        MoveFocus(GetNextDlgTabItem(root, GetFocus(), (GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE)));
        return TRUE;
      }
      case VK_RETURN:
        if (wantsAll) break;
        if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON) {
          Press(dialog, GetDlgCtrlID(target));
        } else {
          Press(dialog, DefaultId(dialog));
        }
        return TRUE;
      case VK_ESCAPE:
        if (wantsAll) break;
        Press(dialog, IDCANCEL);
        return TRUE;
      case VK_F1: {
        HWND focus = GetFocus() != 0 ? GetFocus() : dialog;
        HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(focus), focus, 0, msg->pt};
        SendMessageA(focus, WM_HELP, 0, LPARAM(&help));
        return TRUE;
      }
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (wantsAll || (code & DLGC_WANTARROWS)) break;
        // A group lies within the dialog or page that holds the control.
        if (HWND next = GetNextDlgGroupItem(target != dialog ? GetParent(target) : dialog, target,
                                            msg->wParam == VK_LEFT || msg->wParam == VK_UP)) {
          SetFocus(next);
          if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageA(next, BM_CLICK, 0, 0);
        }
        return TRUE;
      default:
        break;
    }
  }
  if (msg->message == WM_CHAR && !wantsAll &&
      (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B)) {
    return TRUE;  // the key did its dialog work on WM_KEYDOWN
  }
  // Alt and a key, or the key alone while a button has the focus, choose by access key. A
  // double-byte character comes as two characters, and its second byte may be a letter.
  static thread_local bool trailByteNext = false;
  bool partOfDoubleByte = false;
  if (msg->message == WM_CHAR) {
    partOfDoubleByte = trailByteNext || IsCp932LeadByte(BYTE(msg->wParam));
    trailByteNext = !trailByteNext && partOfDoubleByte;
  }
  bool onButton = msg->message == WM_CHAR && !partOfDoubleByte && IsClass(target, "Button");
  if ((msg->message == WM_SYSCHAR || onButton) && ChooseByAccessKey(dialog, dialog, char(msg->wParam))) return TRUE;
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  HWND item = GetDlgItem(dialog, id);
  if (item == 0) return 0;
  return UINT(GetWindowTextA(item, buffer, size));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item != 0 ? SetWindowTextA(item, text) : FALSE;
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* ok, BOOL isSigned) {
  if (ok != nullptr) *ok = FALSE;
  char text[64];
  if (GetDlgItemTextA(dialog, id, text, sizeof text) == 0) return 0;
  const char* p = text;
  while (*p == ' ') ++p;
  bool negative = false;
  if (*p == '-' && isSigned) {
    negative = true;
    ++p;
  }
  if (*p < '0' || *p > '9') return 0;
  unsigned long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + unsigned(*p - '0');
    if (value > 0xFFFFFFFFull) return 0;
  }
  while (*p == ' ') ++p;
  if (*p != '\0') return 0;
  if (isSigned && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
  if (ok != nullptr) *ok = TRUE;
  return negative ? UINT(-static_cast<long long>(value)) : UINT(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  std::string text = isSigned ? std::to_string(int(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (item == 0) return FALSE;
  SendMessageA(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item != 0 ? UINT(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  for (int id = first; id <= last; ++id) {
    if (HWND item = GetDlgItem(dialog, id)) SendMessageA(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item != 0 ? SendMessageA(item, message, wParam, lParam) : 0;
}

namespace {

// Moves the pages lying over a tab control to right after it: they are made after the dialog's
// buttons, or the tab control is put below them so that they paint over it, yet the tab control
// leads into the page it shows.
void PutPagesAfterTheirTabs(std::vector<HWND>& children) {
  for (size_t t = 0; t < children.size(); ++t) {
    HWND tabs = children[t];
    if (!IsClass(tabs, WC_TABCONTROLA)) continue;
    RECT area;
    GetWindowRect(tabs, &area);
    std::vector<HWND> pages;
    for (HWND c : children) {
      RECT r;
      if (c == tabs || !HoldsControls(c) || !GetWindowRect(c, &r)) continue;
      if (PtInRect(&area, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2})) pages.push_back(c);
    }
    if (pages.empty()) continue;
    std::erase_if(children, [&](HWND c) { return std::find(pages.begin(), pages.end(), c) != pages.end(); });
    auto at = std::find(children.begin(), children.end(), tabs);
    children.insert(at + 1, pages.begin(), pages.end());
    t = size_t(at - children.begin()) + pages.size();
  }
}

// The controls of a dialog in tab order; a shown child that holds controls of its own
// (WS_EX_CONTROLPARENT, as a page) stands for them.
void CollectTabItems(HWND parent, std::vector<HWND>& items) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(parent, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  PutPagesAfterTheirTabs(children);
  for (HWND c : children) {
    DWORD style = DWORD(GetWindowLongA(c, GWL_STYLE));
    bool holdsControls = HoldsControls(c);
    if (holdsControls && (style & WS_VISIBLE) && !(style & WS_DISABLED)) CollectTabItems(c, items);
    else if (!holdsControls) items.push_back(c);
  }
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> children;
  CollectTabItems(dialog, children);
  if (children.empty()) return 0;
  auto at = std::find(children.begin(), children.end(), control);
  // The focus may be inside a control (the edit of a combo box): the control stands for it.
  for (HWND up = control; at == children.end() && up != 0 && up != dialog; up = GetParent(up))
    at = std::find(children.begin(), children.end(), up);
  int n = int(children.size());
  int start = at == children.end() ? (previous ? 0 : n - 1) : int(at - children.begin());
  for (int k = 1; k <= n; ++k) {
    int i = previous ? (start - k + n * 2) % n : (start + k) % n;
    if (IsTabStop(children[size_t(i)])) return children[size_t(i)];
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  auto at = std::find(children.begin(), children.end(), control);
  if (at == children.end()) return 0;
  auto first = at;
  while (first != children.begin() && !(GetWindowLongA(*first, GWL_STYLE) & WS_GROUP)) --first;
  auto last = std::next(at);
  while (last != children.end() && !(GetWindowLongA(*last, GWL_STYLE) & WS_GROUP)) ++last;
  std::vector<HWND> group(first, last);
  int n = int(group.size());
  int index = int(std::find(group.begin(), group.end(), control) - group.begin());
  for (int k = 1; k <= n; ++k) {
    HWND candidate = group[size_t(previous ? (index - k + n * 2) % n : (index + k) % n)];
    DWORD style = DWORD(GetWindowLongA(candidate, GWL_STYLE));
    if ((style & WS_VISIBLE) && !(style & WS_DISABLED)) return candidate;
  }
  return control;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  auto it = Dialogs().find(dialog);
  if (it == Dialogs().end() || rect == nullptr) return FALSE;
  rect->left = rect->left * it->second.baseX / 4;
  rect->right = rect->right * it->second.baseX / 4;
  rect->top = rect->top * it->second.baseY / 8;
  rect->bottom = rect->bottom * it->second.baseY / 8;
  return TRUE;
}

LONG GetDialogBaseUnits() {
  EnsureApplication();
  HFONT font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
  int x, y;
  BaseUnits(font, &x, &y);
  return LONG(MAKELONG(WORD(x), WORD(y)));
}
