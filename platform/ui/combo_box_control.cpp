// The "ComboBox" class: a field showing the selected item (an edit for the simple and
// drop-down kinds) and a list that drops down below it. Drawn with GDI; the list is a
// "ComboLBox" pop-up (combo_list.h). As on Windows, the height a drop-down combo box is made or
// moved with is its height with the list dropped down: the window itself keeps the closed
// field's height, and the list takes the rest, showing at least kMostDroppedItems items where
// there are that many.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/ui/combo_list.h"
#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/item_list.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kEditId = 1001;
constexpr UINT kF4 = VK_F1 + 3;

struct ComboState {
  explicit ComboState(bool sorted) : items(sorted) {}
  ItemList items;
  int current = -1;
  HWND edit = 0;
  HWND list = 0;  // the dropped-down list, while it is shown
  int itemHeight = 0;
  int droppedHeight = 0;  // field and list together, as the window was sized
  int droppedWidth = 0;   // the least width of the list (CB_SETDROPPEDWIDTH)
  bool focused = false;
};

std::map<HWND, std::unique_ptr<ComboState>>& States() {
  static auto* states = new std::map<HWND, std::unique_ptr<ComboState>>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
DWORD KindOf(HWND hwnd) { return StyleOf(hwnd) & 0x3; }
bool OwnerDrawn(DWORD style) { return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
bool HasStrings(DWORD style) { return !OwnerDrawn(style) || (style & CBS_HASSTRINGS); }

int ButtonWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

// The closed field: the item and its sunken edge.
int FieldHeight(const ComboState& s) { return s.itemHeight + 6; }

int ItemHeightOfFont(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  auto font = HGDIOBJ(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return tm.tmHeight + 2;
}

// Keeps a drop-down combo box the height of its field and its edit inside the field.
void Layout(HWND hwnd, const ComboState& s) {
  RECT window;
  GetWindowRect(hwnd, &window);
  int width = window.right - window.left;
  if (KindOf(hwnd) != CBS_SIMPLE && window.bottom - window.top != FieldHeight(s)) {
    SetWindowPos(hwnd, 0, 0, 0, width, FieldHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (s.edit != 0) MoveWindow(s.edit, 2, 2, std::max(0, width - ButtonWidth() - 4), s.itemHeight + 2, TRUE);
}

void ShowCurrentInEdit(ComboState& s) {
  if (s.edit == 0) return;
  SetWindowTextA(s.edit, s.items.valid(s.current) ? s.items[s.current].text.c_str() : "");
}

bool Alive(HWND hwnd) { return IsWindow(hwnd) && States().count(hwnd) != 0; }

// Takes the open list away; its mouse and the keys are the box's again.
void HideList(HWND hwnd, ComboState& s) {
  DestroyWindow(std::exchange(s.list, 0));
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The owner hears of the list closing after it has gone, so that what its handlers show (a
// message box) takes the mouse.
void TellClosed(HWND hwnd, bool accepted) {
  NotifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (Alive(hwnd)) NotifyParent(hwnd, CBN_CLOSEUP);
}

void CloseList(HWND hwnd, ComboState& s, bool accept) {
  if (s.list == 0) return;
  HideList(hwnd, s);
  TellClosed(hwnd, accept);
}

void OpenList(HWND hwnd, ComboState& s) {
  if (s.list != 0 || KindOf(hwnd) == CBS_SIMPLE) return;
  NotifyParent(hwnd, CBN_DROPDOWN);
  if (!Alive(hwnd) || s.list != 0) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  // Whole items: as many as the height below the field holds, and up to kMostDroppedItems
  // however low the box was made; never more than there are, at least one.
  int room = (s.droppedHeight - FieldHeight(s) - 2) / std::max(1, s.itemHeight);
  int rows = std::max(1, std::min(s.items.size(), std::max(room, kMostDroppedItems)));
  RECT place{r.left, r.bottom, r.left + std::max<int>(r.right - r.left, s.droppedWidth),
             r.bottom + rows * s.itemHeight + 2};
  s.list = OpenComboList(hwnd, &s.items, s.itemHeight, s.current, place);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void SetCurrent(HWND hwnd, ComboState& s, int index, bool notify) {
  if (index == s.current) return;
  s.current = s.items.valid(index) ? index : -1;
  ShowCurrentInEdit(s);
  if (s.list != 0) SetComboListHighlight(s.list, s.current);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (notify) NotifyParent(hwnd, CBN_SELCHANGE);
}

// A choice from the open list: the list goes, the selection changes, and the closing is told
// as accepted.
void Choose(HWND hwnd, ComboState& s, int index) {
  if (s.list == 0) return;
  HideList(hwnd, s);
  if (s.items.valid(index)) SetCurrent(hwnd, s, index, true);
  if (Alive(hwnd)) TellClosed(hwnd, true);
}

// F4 and Alt+Up or Alt+Down open the list, and close it with the highlighted item chosen.
void ToggleList(HWND hwnd, ComboState& s) {
  if (s.list == 0) OpenList(hwnd, s);
  else Choose(hwnd, s, ComboListHighlight(s.list));
}

// The keys of the box: with the list open they move its highlight, Enter chooses and Escape
// cancels; closed, they step the selection.
void HandleKey(HWND hwnd, ComboState& s, UINT key) {
  if (key == kF4) {
    ToggleList(hwnd, s);
    return;
  }
  if (s.list != 0) {
    int at = ComboListHighlight(s.list), page = std::max(1, ComboListRows(s.list) - 1);
    switch (key) {
      case VK_UP: SetComboListHighlight(s.list, std::max(0, at - 1)); break;
      case VK_DOWN: SetComboListHighlight(s.list, at + 1); break;
      case VK_PRIOR: SetComboListHighlight(s.list, std::max(0, at - page)); break;
      case VK_NEXT: SetComboListHighlight(s.list, at + page); break;
      case VK_HOME: SetComboListHighlight(s.list, 0); break;
      case VK_END: SetComboListHighlight(s.list, s.items.size() - 1); break;
      case VK_RETURN: Choose(hwnd, s, at); break;
      case VK_ESCAPE: CloseList(hwnd, s, false); break;
      default: break;
    }
    return;
  }
  if (s.items.size() == 0) return;
  const int last = s.items.size() - 1;
  int to = s.current;
  switch (key) {
    case VK_UP: to = std::max(s.current - 1, 0); break;
    case VK_DOWN: to = std::min(s.current + 1, last); break;
    case VK_PRIOR: to = std::max(s.current - kMostDroppedItems + 1, 0); break;
    case VK_NEXT: to = std::min(s.current + kMostDroppedItems - 1, last); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = last; break;
    default: return;
  }
  SetCurrent(hwnd, s, to, true);
}

// What the dialog manager leaves to the box: Enter and Escape while the list is open.
LRESULT DialogCodeFor(const ComboState& s, LPARAM lParam) {
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  if (s.list != 0 && msg != nullptr && msg->message == WM_KEYDOWN &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    return DLGC_WANTALLKEYS;
  }
  return 0;
}

// The edit of a drop-down box passes the box's keys on: the arrows that step the selection, F4
// and Alt+arrow for the list, and while it is open Enter and Escape.
WNDPROC editClassProc = nullptr;

LRESULT ComboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(edit);
  auto found = States().find(combo);
  if (found != States().end()) {
    ComboState& s = *found->second;
    if (message == WM_GETDLGCODE) {
      return CallWindowProcA(editClassProc, edit, message, wParam, lParam) | DialogCodeFor(s, lParam);
    }
    const bool forwarded =
        (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR ||
                                   wParam == VK_NEXT || wParam == kF4 ||
                                   (s.list != 0 && (wParam == VK_RETURN || wParam == VK_ESCAPE)))) ||
        (message == WM_SYSKEYDOWN && (wParam == VK_UP || wParam == VK_DOWN));
    if (forwarded) return SendMessageA(combo, message, wParam, lParam);
  }
  return CallWindowProcA(editClassProc, edit, message, wParam, lParam);
}

void Paint(HWND hwnd, ComboState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = StyleOf(hwnd);
  RECT field{client.left, client.top, client.right - ButtonWidth(), std::min<LONG>(client.bottom, FieldHeight(s))};
  RECT button{field.right, field.top, client.right, field.bottom};
  HBRUSH brush = HBRUSH(SendMessageA(GetParent(hwnd), WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(hwnd)));
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame{field.left, field.top, client.right, field.bottom};
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
  InflateRect(&field, -2, -2);
  button.top += 2;
  button.bottom -= 2;
  button.right -= 2;
  // A disabled combo box is greyed as Win32 draws it: the field in the face colour, the text
  // and the arrow grey.
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  if (KindOf(hwnd) != CBS_SIMPLE) {
    DrawFrameControl(dc, &button, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (s.list != 0 ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
  }
  if (KindOf(hwnd) == CBS_DROPDOWNLIST) {
    bool highlighted = enabled && s.focused && s.list == 0;
    HBRUSH background = !enabled ? GetSysColorBrush(COLOR_BTNFACE)
                        : highlighted ? GetSysColorBrush(COLOR_HIGHLIGHT)
                                      : (brush != 0 ? brush : GetSysColorBrush(COLOR_WINDOW));
    FillRect(dc, &field, background);
    if (OwnerDrawn(style)) {
      UINT state = ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
      DRAWITEMSTRUCT item{ODT_COMBOBOX, ControlId(hwnd), UINT(s.current), ODA_DRAWENTIRE, state, hwnd, dc,
                          field, s.items.valid(s.current) ? ULONG_PTR(s.items[s.current].data) : 0};
      SendMessageA(GetParent(hwnd), WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
    } else if (s.items.valid(s.current)) {
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      RECT label = field;
      label.left += 2;
      DrawTextA(dc, s.items[s.current].text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
  }
  EndPaint(hwnd, &ps);
}

LRESULT AddItem(HWND hwnd, ComboState& s, int index, LPARAM lParam, bool insert) {
  DWORD style = StyleOf(hwnd);
  std::string text = HasStrings(style) && lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
  LPARAM data = HasStrings(style) ? 0 : lParam;
  int at = insert ? s.items.Insert(index, text, data) : s.items.Add(text, data);
  if (at < 0) return CB_ERR;
  if (s.current >= at) ++s.current;
  if (s.list != 0) InvalidateRect(s.list, nullptr, FALSE);
  return at;
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    States()[hwnd] = std::make_unique<ComboState>((DWORD(create->style) & CBS_SORT) != 0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  auto found = States().find(hwnd);
  if (found == States().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  ComboState& s = *found->second;
  DWORD style = StyleOf(hwnd);
  switch (message) {
    case WM_CREATE: {
      s.droppedHeight = reinterpret_cast<const CREATESTRUCTA*>(lParam)->cy;
      s.itemHeight = ItemHeightOfFont(hwnd);
      if (OwnerDrawn(style)) {
        MEASUREITEMSTRUCT m{ODT_COMBOBOX, ControlId(hwnd), UINT(-1), 0, UINT(s.itemHeight), 0};
        SendMessageA(GetParent(hwnd), WM_MEASUREITEM, WPARAM(m.CtlID), LPARAM(&m));
        if (m.itemHeight > 0) s.itemHeight = int(m.itemHeight);
      }
      if (KindOf(hwnd) != CBS_DROPDOWNLIST) {
        RECT client;
        GetClientRect(hwnd, &client);
        s.edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 2, 2,
                                 client.right - ButtonWidth() - 4, s.itemHeight + 2, hwnd, HMENU(kEditId), 0, nullptr);
        auto previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(s.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ComboEditProc)));
        if (editClassProc == nullptr) editClassProc = previous;
      }
      Layout(hwnd, s);
      return 0;
    }
    case WM_SIZE: {
      // A new height from outside is the height with the list dropped down.
      RECT window;
      GetWindowRect(hwnd, &window);
      if (KindOf(hwnd) != CBS_SIMPLE && window.bottom - window.top != FieldHeight(s)) {
        s.droppedHeight = window.bottom - window.top;
      }
      Layout(hwnd, s);
      return 0;
    }
    case WM_NCDESTROY:
      States().erase(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_DESTROY:
      if (s.list != 0) DestroyWindow(std::exchange(s.list, 0));
      return 0;
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      if (s.edit != 0) SendMessageA(s.edit, WM_SETFONT, wParam, lParam);
      DefWindowProcA(hwnd, message, wParam, lParam);
      // The field fits the new font; an owner-drawn field keeps the height its owner measured.
      if (!OwnerDrawn(style)) s.itemHeight = ItemHeightOfFont(hwnd);
      Layout(hwnd, s);
      return 0;
    case WM_COMMAND:
      if (HWND(lParam) == s.edit && s.edit != 0) {
        if (HIWORD(wParam) == EN_CHANGE) NotifyParent(hwnd, CBN_EDITCHANGE);
        if (HIWORD(wParam) == EN_UPDATE) NotifyParent(hwnd, CBN_EDITUPDATE);
        // The edit's focus is the box's: its owner hears of it as of the box's own.
        if (HIWORD(wParam) == EN_SETFOCUS) {
          s.focused = true;
          NotifyParent(hwnd, CBN_SETFOCUS);
        }
        if (HIWORD(wParam) == EN_KILLFOCUS && (s.list == 0 || GetFocus() != s.list)) {
          s.focused = false;
          CloseList(hwnd, s, false);
          NotifyParent(hwnd, CBN_KILLFOCUS);
        }
        return 0;
      }
      if (HWND(lParam) == s.list && s.list != 0) {
        if (HIWORD(wParam) == LBN_SELCHANGE) Choose(hwnd, s, ComboListHighlight(s.list));
        else if (HIWORD(wParam) == LBN_SELCANCEL) CloseList(hwnd, s, false);
      }
      return 0;
    case CB_ADDSTRING:
      return AddItem(hwnd, s, -1, lParam, false);
    case CB_INSERTSTRING:
      return AddItem(hwnd, s, int(LONG(wParam)), lParam, true);
    case CB_DELETESTRING: {
      int index = int(wParam);
      if (!s.items.valid(index)) return CB_ERR;
      s.items.Remove(index);
      if (s.current == index) s.current = -1;
      else if (s.current > index) --s.current;
      InvalidateRect(hwnd, nullptr, TRUE);
      if (s.list != 0) InvalidateRect(s.list, nullptr, FALSE);
      return s.items.size();
    }
    case CB_RESETCONTENT:
      s.items.Clear();
      s.current = -1;
      ShowCurrentInEdit(s);
      InvalidateRect(hwnd, nullptr, TRUE);
      if (s.list != 0) InvalidateRect(s.list, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT:
      return s.items.size();
    case CB_GETCURSEL:
      return s.items.valid(s.current) ? s.current : CB_ERR;
    case CB_SETCURSEL:
      SetCurrent(hwnd, s, int(LONG(wParam)), false);
      return s.items.valid(int(LONG(wParam))) ? LRESULT(s.current) : CB_ERR;
    case CB_GETLBTEXT:
      return s.items.CopyText(int(wParam), HasStrings(style), lParam);
    case CB_GETLBTEXTLEN:
      return s.items.TextLength(int(wParam), HasStrings(style));
    case CB_GETITEMDATA:
      return s.items.valid(int(wParam)) ? s.items[int(wParam)].data : CB_ERR;
    case CB_SETITEMDATA:
      if (!s.items.valid(int(wParam))) return CB_ERR;
      s.items[int(wParam)].data = lParam;
      return CB_OKAY;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
      if (lParam == 0) return CB_ERR;
      int index = -1;
      if (HasStrings(style)) {
        index = s.items.Find(int(LONG(wParam)), reinterpret_cast<const char*>(lParam), message == CB_FINDSTRINGEXACT);
      } else {
        for (int i = 0; i < s.items.size() && index < 0; ++i) {
          if (s.items[i].data == lParam) index = i;
        }
      }
      if (index < 0) return CB_ERR;
      if (message == CB_SELECTSTRING) SetCurrent(hwnd, s, index, false);
      return index;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) OpenList(hwnd, s);
      else CloseList(hwnd, s, false);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.list != 0 ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
    case CB_GETDROPPEDWIDTH: {
      if (KindOf(hwnd) == CBS_SIMPLE) return CB_ERR;
      if (message == CB_SETDROPPEDWIDTH) s.droppedWidth = int(wParam);
      RECT window;
      GetWindowRect(hwnd, &window);
      return std::max<int>(window.right - window.left, s.droppedWidth);
    }
    case CB_LIMITTEXT:
      if (s.edit != 0) SendMessageA(s.edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      return s.edit != 0 ? SendMessageA(s.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
      return s.edit != 0 ? SendMessageA(s.edit, EM_SETSEL, LOWORD(lParam), SHORT(HIWORD(lParam))) : CB_ERR;
    case CB_GETITEMHEIGHT:
      return s.itemHeight;
    case CB_SETITEMHEIGHT:
      s.itemHeight = int(lParam);
      Layout(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return CB_OKAY;
    case WM_SETTEXT:
      DefWindowProcA(hwnd, message, wParam, lParam);
      if (s.edit != 0) return SendMessageA(s.edit, WM_SETTEXT, wParam, lParam);
      return TRUE;
    case WM_GETTEXT:
      if (s.edit != 0) return SendMessageA(s.edit, WM_GETTEXT, wParam, lParam);
      return CopyOut(s.items.valid(s.current) ? s.items[s.current].text : "", reinterpret_cast<char*>(lParam),
                     size_t(wParam));
    case WM_GETTEXTLENGTH:
      if (s.edit != 0) return SendMessageA(s.edit, WM_GETTEXTLENGTH, 0, 0);
      return s.items.valid(s.current) ? LRESULT(s.items[s.current].text.size()) : 0;
    case WM_ENABLE:
      if (s.edit != 0) EnableWindow(s.edit, BOOL(wParam));
      if (wParam == 0 && s.list != 0) CloseList(hwnd, s, false);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      // While the list is open it holds the mouse, so a press here opens it.
      SetFocus(s.edit != 0 ? s.edit : hwnd);
      if (Alive(hwnd)) OpenList(hwnd, s);
      return 0;
    case WM_KEYDOWN:
      HandleKey(hwnd, s, UINT(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_UP || wParam == VK_DOWN) {
        ToggleList(hwnd, s);
        return 0;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
      // A combo box with an edit hands the focus on to it, its text selected, as the system's
      // does: keys then go into the edit, which reports the focus for the combo.
      if (s.edit != 0) {
        SetFocus(s.edit);
        SendMessageA(s.edit, EM_SETSEL, 0, -1);
        return 0;
      }
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      CloseList(hwnd, s, false);
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | DialogCodeFor(s, lParam);
    case WM_CTLCOLORLISTBOX:
      return SendMessageA(GetParent(hwnd), message, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterComboBoxClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ComboProc;
  wc.lpszClassName = "ComboBox";
  RegisterBuiltInClass(wc, nullptr);
}
