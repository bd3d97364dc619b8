// The "ListBox" class, drawn with GDI: sorted or not, single, multiple and extended selection,
// item data, owner-drawn rows of fixed or variable height, and a horizontal extent that rows
// scroll across (LB_SETHORIZONTALEXTENT with WS_HSCROLL).
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/item_list.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/ui/ui.h"

namespace {

// The state of one list box window, made on WM_NCCREATE and erased on WM_NCDESTROY. Row indexes
// use -1 for none. The scroll positions top and left may be set roughly by a message handler,
// because UpdateScrollBar brings them back into range.
struct ListBoxState {
  explicit ListBoxState(bool sorted) : items(sorted) {}
  ItemList items;
  int current = -1;  // the selection of a single-selection list, the caret of the others
  // The row from which a Shift range of an extended-selection list starts. A plain or Ctrl click
  // moves it, a Shift click does not.
  int anchor = -1;
  int top = 0;
  int itemHeight = 0;
  int columnWidth = 0;  // of a multi-column list; 0: the client width
  int horizontalExtent = 0;  // the width rows can be scrolled across; 0: the client width
  int left = 0;              // how far the rows are scrolled to the left
  bool focused = false;
  bool skipDeleteNotices = false;  // LB_SKIPDELETENOTICES: the owner frees nothing per line
  // While WM_SETREDRAW holds the list, changes only note that the rows and bars are to follow.
  bool redrawOff = false;
  bool changedWhileOff = false;
};

std::map<HWND, std::unique_ptr<ListBoxState>>& States() {
  // Allocated once and not deleted, so no destructor takes the map away at exit while a window
  // still gets messages. The states sit behind pointers, so a reference to one holds until its own
  // WM_NCDESTROY.
  static auto* states = new std::map<HWND, std::unique_ptr<ListBoxState>>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

// Tells the parent that a line with item data goes, before it does.
void SendDeleteItem(HWND hwnd, HWND parent, UINT id, ListBoxState& s, int index) {
  // The value is read from the row itself, so the notice must go out before Remove or Clear. A row
  // whose value is 0 sends none.
  ULONG_PTR data = s.items[index].data;
  if (data == 0 || s.skipDeleteNotices) return;
  DELETEITEMSTRUCT item{ODT_LISTBOX, id, UINT(index), hwnd, data};
  SendMessageA(parent, WM_DELETEITEM, WPARAM(id), LPARAM(&item));
}

void SendDeleteItem(HWND hwnd, ListBoxState& s, int index) {
  SendDeleteItem(hwnd, GetParent(hwnd), UINT(GetWindowLongA(hwnd, GWL_ID)), s, index);
}

// The parent and the id are looked up once for all the lines: a list of 20,000 rows sends as
// many notices.
void SendDeleteAll(HWND hwnd, ListBoxState& s) {
  if (s.skipDeleteNotices) return;
  HWND parent = GetParent(hwnd);
  UINT id = UINT(GetWindowLongA(hwnd, GWL_ID));
  for (int i = s.items.size() - 1; i >= 0; --i) SendDeleteItem(hwnd, parent, id, s, i);
}
bool OwnerDrawn(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool HasStrings(DWORD style) { return !OwnerDrawn(style) || (style & LBS_HASSTRINGS); }
bool MultiSelect(DWORD style) { return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

int DefaultItemHeight(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  HFONT font = HFONT(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return tm.tmHeight;
}

int HeightOf(HWND hwnd, ListBoxState& s, int index) {
  if ((StyleOf(hwnd) & LBS_OWNERDRAWVARIABLE) && s.items.valid(index) && s.items[index].height > 0) {
    return s.items[index].height;
  }
  return s.itemHeight;
}

// Asks the parent for the height of owner-drawn rows.
void Measure(HWND hwnd, ListBoxState& s, int index) {
  DWORD style = StyleOf(hwnd);
  if (!OwnerDrawn(style)) return;
  // The structure goes out holding the current height, so a parent that does not answer leaves it
  // as it was. When fixed rows are measured on WM_CREATE there is no item yet, and index 0 with
  // value 0 is sent.
  MEASUREITEMSTRUCT m{ODT_LISTBOX, ControlId(hwnd), UINT(std::max(index, 0)), 0, UINT(s.itemHeight),
                      s.items.valid(index) ? ULONG_PTR(s.items[index].data) : 0};
  SendMessageA(GetParent(hwnd), WM_MEASUREITEM, WPARAM(m.CtlID), LPARAM(&m));
  if (style & LBS_OWNERDRAWVARIABLE) {
    if (s.items.valid(index)) s.items[index].height = int(m.itemHeight);
  } else if (m.itemHeight > 0) {
    s.itemHeight = int(m.itemHeight);
  }
}

// Lists with multiple or extended selection keep a flag on each item. A single-selection list
// derives the answer from current, and its item flags are not consulted.
bool IsSelected(HWND hwnd, const ListBoxState& s, int index) {
  if (MultiSelect(StyleOf(hwnd))) return s.items.valid(index) && s.items[index].selected;
  return index == s.current;
}

bool MultiColumn(HWND hwnd) { return (StyleOf(hwnd) & LBS_MULTICOLUMN) != 0; }

// A multi-column list's lines fill its columns top to bottom, as many rows as fit.
RECT ColumnItemRect(const RECT& client, const ListBoxState& s, int index) {
  int height = std::max(s.itemHeight, 1);
  int rows = std::max(1, int(client.bottom) / height);
  int width = s.columnWidth > 0 ? s.columnWidth : int(client.right);
  int place = index - s.top;
  // Integer division rounds towards zero, so places before the top row are rounded down by hand.
  // With 6 rows a column, place 8 is column 1, row 2; place -1 gives -((1 + 5) / 6) = -1 and row
  // 5, the bottom of the column to the left; place -6 gives column -1, row 0.
  int column = place >= 0 ? place / rows : -((-place + rows - 1) / rows);
  int row = place - column * rows;
  return RECT{column * width, row * height, (column + 1) * width, (row + 1) * height};
}

// Rows may differ in height, so the position is summed from the top row: with top 3 and heights 16
// and 20 for rows 3 and 4, row 5 starts at y 36. Rows above the top get a negative y, and the work
// grows with the distance from the top.
RECT ItemRect(HWND hwnd, ListBoxState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (MultiColumn(hwnd)) return ColumnItemRect(client, s, index);
  int y = 0;
  if (index >= s.top) {
    for (int i = s.top; i < index; ++i) y += HeightOf(hwnd, s, i);
  } else {
    for (int i = index; i < s.top; ++i) y -= HeightOf(hwnd, s, i);
  }
  int width = std::max(int(client.right), s.horizontalExtent);
  return RECT{-s.left, y, width - s.left, y + HeightOf(hwnd, s, index)};
}

void Paint(HWND hwnd, ListBoxState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = StyleOf(hwnd);
  HWND parent = GetParent(hwnd);
  // A combo box's list asks the combo box, which passes the question on to its parent.
  HBRUSH background = HBRUSH(SendMessageA(NotifyTarget(hwnd), WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(hwnd)));
  if (background == 0) background = GetSysColorBrush(COLOR_WINDOW);
  FillRect(dc, &client, background);
  // Read after the parent has answered WM_CTLCOLORLISTBOX, as it may have set colours on the
  // device context. Unselected rows are drawn with this text colour, and both are put back at the
  // end.
  COLORREF text = GetTextColor(dc), back = GetBkColor(dc);
  for (int i = s.top; i < s.items.size(); ++i) {
    RECT row = ItemRect(hwnd, s, i);
    // Rows run downwards and columns to the right, so the first one outside the client area ends
    // the loop.
    if (row.top >= client.bottom || row.left >= client.right) break;
    bool selected = IsSelected(hwnd, s, i);
    bool caret = s.focused && i == s.current;
    if (OwnerDrawn(style)) {
      UINT state = (selected ? ODS_SELECTED : 0) | (caret ? ODS_FOCUS : 0) |
                   (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
      DRAWITEMSTRUCT item{ODT_LISTBOX, ControlId(hwnd), UINT(i), ODA_DRAWENTIRE, state, hwnd, dc, row,
                          ULONG_PTR(s.items[i].data)};
      // The parent may select its own fonts, colours or clipping; saving the context around the
      // message keeps them off the rows that follow.
      int saved = SaveDC(dc);
      SendMessageA(parent, WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
      RestoreDC(dc, saved);
      continue;
    }
    if (selected) {
      FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
      SetTextColor(dc, text);
    }
    SetBkMode(dc, TRANSPARENT);
    RECT label = row;
    label.left += 2;
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
    if (style & LBS_USETABSTOPS) format |= DT_EXPANDTABS;
    DrawTextA(dc, s.items[i].text.c_str(), -1, &label, format);
    if (caret) DrawFocusRect(dc, &row);
  }
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  EndPaint(hwnd, &ps);
}

int VisibleRows(HWND hwnd, const ListBoxState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  // At least one row, even in a window lower than a row, so that a page step still moves.
  return std::max(1, int(client.bottom) / std::max(s.itemHeight, 1));
}

// The farthest the rows can scroll to the left.
int WidestLeft(HWND hwnd, const ListBoxState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  return std::max(0, s.horizontalExtent - int(client.right));
}

// Keeps the horizontal scroll bar (WS_HSCROLL) on the extent: a pixel a step. False when the
// list has no such bar (the client area is then as it was).
bool UpdateHorizontalBar(HWND hwnd, ListBoxState& s, DWORD style, const RECT& client) {
  s.left = std::clamp(s.left, 0, std::max(0, s.horizontalExtent - int(client.right)));
  if (!(style & WS_HSCROLL) || (style & LBS_MULTICOLUMN)) return false;
  // A scroll range includes its last value, hence the extent less 1. With extent 500 and a page of
  // 200 the last position is 499 - 200 + 1 = 300, the same as WidestLeft gives.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, s.horizontalExtent - 1),
                  UINT(std::max(0, int(client.right))), s.left, 0};
  s.left = SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
  return true;
}

// Keeps the vertical scroll bar (WS_VSCROLL) on the rows: one step a row. The style and the
// client area are asked once where nothing can have changed them: every change of the rows
// comes here.
void UpdateScrollBar(HWND hwnd, ListBoxState& s) {
  DWORD style = StyleOf(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  s.top = std::clamp(s.top, 0, std::max(0, s.items.size() - 1));
  // The horizontal bar may have come or gone and taken its height from the client area.
  if (UpdateHorizontalBar(hwnd, s, style, client)) GetClientRect(hwnd, &client);
  if (!(style & WS_VSCROLL)) return;
  int visibleRows = std::max(1, int(client.bottom) / std::max(s.itemHeight, 1));
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, s.items.size() - 1),
                  UINT(visibleRows), s.top, 0};
  // SetScrollInfo returns the position it settled on, with the page counted in. With 20 rows and 6
  // visible the range is 0 to 19 and the last top is 14, so a larger top is pulled back here.
  s.top = SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

// To be called after a change to rows, selection or layout. While redraw is off neither the bars
// nor the window are touched; the flag then makes WM_SETREDRAW call this once for all the changes
// together.
void Changed(HWND hwnd) {
  auto it = States().find(hwnd);
  if (it != States().end()) {
    if (it->second->redrawOff) {
      it->second->changedWhileOff = true;
      return;
    }
    UpdateScrollBar(hwnd, *it->second);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Notify(HWND hwnd, WORD code) {
  if (StyleOf(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, code);
}

LRESULT AddItem(HWND hwnd, ListBoxState& s, int index, LPARAM lParam, bool insert) {
  DWORD style = StyleOf(hwnd);
  // The style decides whether lParam is a text pointer or the item's value. A list without strings
  // stores empty texts, which compare equal, so even with LBS_SORT its rows stay in the order they
  // were added.
  std::string text = HasStrings(style) && lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
  LPARAM data = HasStrings(style) ? 0 : lParam;
  int at = insert ? s.items.Insert(index, text, data) : s.items.Add(text, data);
  if (at < 0) return LB_ERR;
  // A row put in at or before the selected one pushes it down: with row 2 selected, an insertion
  // at 2 makes it 3. With nothing selected, -1 is below the new index and stays.
  if (!MultiSelect(style) && s.current >= at) ++s.current;
  if (style & LBS_OWNERDRAWVARIABLE) Measure(hwnd, s, at);
  Changed(hwnd);
  return at;
}

// Without columns x is ignored, so a click beside the text still finds the row. A point below the
// last row gives -1.
int ItemAt(HWND hwnd, ListBoxState& s, int x, int y) {
  const bool columns = MultiColumn(hwnd);
  for (int i = s.top; i < s.items.size(); ++i) {
    RECT row = ItemRect(hwnd, s, i);
    if (y >= row.top && y < row.bottom && (!columns || (x >= row.left && x < row.right))) return i;
  }
  return -1;
}

void Select(HWND hwnd, ListBoxState& s, int index, WPARAM keys) {
  DWORD style = StyleOf(hwnd);
  if ((style & LBS_NOSEL) || !s.items.valid(index)) return;
  if (style & LBS_MULTIPLESEL) {
    s.items[index].selected = !s.items[index].selected;
  } else if (style & LBS_EXTENDEDSEL) {
    if (keys & MK_SHIFT) {
      // A missing anchor counts as row 0. With the anchor at 5, a Shift click on 2 selects 2 to 5
      // and a further one on 7 selects 5 to 7, as the anchor stays. With Ctrl held too, rows
      // outside the range keep their selection.
      int from = std::min(std::max(s.anchor, 0), index), to = std::max(std::max(s.anchor, 0), index);
      for (int i = 0; i < s.items.size(); ++i) {
        s.items[i].selected = (i >= from && i <= to) || ((keys & MK_CONTROL) && s.items[i].selected);
      }
    } else if (keys & MK_CONTROL) {
      s.items[index].selected = !s.items[index].selected;
      s.anchor = index;
    } else {
      for (int i = 0; i < s.items.size(); ++i) s.items[i].selected = i == index;
      s.anchor = index;
    }
  }
  s.current = index;
  Changed(hwnd);
  // Sent last, once the selection is stored, because the parent may ask for it by LB_GETCURSEL or
  // LB_GETSEL while it handles the notice.
  Notify(hwnd, LBN_SELCHANGE);
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state starts here, so messages that come before this one, such as WM_GETMINMAXINFO, find
  // none and go to DefWindowProcA. Whether the list sorts is fixed now; a later change of the
  // style bit does not alter it.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    States()[hwnd] = std::make_unique<ListBoxState>((DWORD(create->style) & LBS_SORT) != 0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  auto found = States().find(hwnd);
  if (found == States().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  ListBoxState& s = *found->second;
  DWORD style = StyleOf(hwnd);
  switch (message) {
    case WM_CREATE:
      s.itemHeight = DefaultItemHeight(hwnd);
      if (style & LBS_OWNERDRAWFIXED) Measure(hwnd, s, 0);
      return 0;
    case WM_DESTROY:
      SendDeleteAll(hwnd, s);
      s.items.Clear();
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_NCDESTROY:
      States().erase(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so a separate erase would just add flicker.
      return 1;
    case WM_SETFONT: {
      DefWindowProcA(hwnd, message, wParam, lParam);
      if (!OwnerDrawn(style)) s.itemHeight = DefaultItemHeight(hwnd);
      Changed(hwnd);
      return 0;
    }
    case WM_SETREDRAW: {
      LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      // The flag must be cleared before Changed is called below, or Changed would merely note the
      // change once more and nothing would be drawn.
      s.redrawOff = wParam == 0;
      if (!s.redrawOff && s.changedWhileOff) {
        s.changedWhileOff = false;
        Changed(hwnd);
      }
      return result;
    }
    case LB_ADDSTRING:
      return AddItem(hwnd, s, -1, lParam, false);
    case LB_INSERTSTRING:
      return AddItem(hwnd, s, int(wParam), lParam, true);
    case LB_DELETESTRING: {
      int index = int(wParam);
      if (!s.items.valid(index)) return LB_ERR;
      SendDeleteItem(hwnd, s, index);
      s.items.Remove(index);
      if (s.current == index) s.current = -1;
      else if (s.current > index) --s.current;
      Changed(hwnd);
      return s.items.size();
    }
    case LB_RESETCONTENT:
      SendDeleteAll(hwnd, s);
      s.items.Clear();
      s.current = -1;
      s.anchor = -1;
      s.top = 0;
      Changed(hwnd);
      return 0;
    case LB_SKIPDELETENOTICES:
      s.skipDeleteNotices = wParam != 0;
      return LB_OKAY;
    case LB_GETCOUNT:
      return s.items.size();
    case LB_GETTEXT:
      return s.items.CopyText(int(wParam), HasStrings(style), lParam);
    case LB_GETTEXTLEN:
      return s.items.TextLength(int(wParam), HasStrings(style));
    case LB_GETITEMDATA:
      return s.items.valid(int(wParam)) ? s.items[int(wParam)].data : LB_ERR;
    case LB_SETITEMDATA:
      if (!s.items.valid(int(wParam))) return LB_ERR;
      s.items[int(wParam)].data = lParam;
      return LB_OKAY;
    case LB_GETCURSEL:
      if (MultiSelect(style)) return s.current;
      return s.items.valid(s.current) ? s.current : LB_ERR;
    case LB_SETCURSEL:
      if (MultiSelect(style)) return LB_ERR;
      // An index out of range clears the selection and answers LB_ERR. Passing -1 to clear it on
      // purpose gets the same answer, since LB_ERR is itself -1.
      s.current = s.items.valid(int(wParam)) ? int(wParam) : -1;
      Changed(hwnd);
      return s.current == int(wParam) ? LRESULT(s.current) : LB_ERR;
    case LB_GETSEL:
      return s.items.valid(int(wParam)) ? (IsSelected(hwnd, s, int(wParam)) ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
      if (!MultiSelect(style)) return LB_ERR;
      int index = int(LONG(lParam));
      if (index == -1) {
        for (int i = 0; i < s.items.size(); ++i) s.items[i].selected = wParam != 0;
      } else if (s.items.valid(index)) {
        s.items[index].selected = wParam != 0;
        s.current = index;
      } else {
        return LB_ERR;
      }
      Changed(hwnd);
      return LB_OKAY;
    }
    case LB_GETSELCOUNT: {
      if (!MultiSelect(style)) return LB_ERR;
      int n = 0;
      for (int i = 0; i < s.items.size(); ++i) n += s.items[i].selected ? 1 : 0;
      return n;
    }
    case LB_GETSELITEMS: {
      if (!MultiSelect(style)) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      // wParam is the room in the caller's array: with 5 rows selected and room for 3, the first 3
      // indexes are written and 3 is returned.
      for (int i = 0; i < s.items.size() && n < int(wParam); ++i) {
        if (s.items[i].selected) out[n++] = i;
      }
      return n;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      if (lParam == 0) return LB_ERR;
      int found = -1;
      if (HasStrings(style)) {
        found = s.items.Find(int(LONG(wParam)), reinterpret_cast<const char*>(lParam),
                             message == LB_FINDSTRINGEXACT);
      } else {
        // Without strings lParam is the value to look for, not a pointer. The search runs from the
        // top, whatever start row wParam names.
        for (int i = 0; i < s.items.size(); ++i) {
          if (s.items[i].data == lParam) {
            found = i;
            break;
          }
        }
      }
      if (found < 0) return LB_ERR;
      // With multiple selection the row is found but not selected. Selecting by message sends no
      // LBN_SELCHANGE, here or in LB_SETCURSEL and LB_SETSEL; that notice follows the mouse and
      // the keys.
      if (message == LB_SELECTSTRING && !MultiSelect(style)) {
        s.current = found;
        Changed(hwnd);
      }
      return found;
    }
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      if (!s.items.valid(int(wParam))) return LB_ERR;
      s.top = int(wParam);
      Changed(hwnd);
      return LB_OKAY;
    case LB_GETCARETINDEX:
      return s.current;
    case LB_SETCARETINDEX:
      if (!s.items.valid(int(wParam))) return LB_ERR;
      s.current = int(wParam);
      Changed(hwnd);
      return LB_OKAY;
    case LB_GETITEMRECT: {
      if (!s.items.valid(int(wParam)) || lParam == 0) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, s, int(wParam));
      return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
      return HeightOf(hwnd, s, int(wParam));
    case LB_SETCOLUMNWIDTH:
      s.columnWidth = int(wParam);
      Changed(hwnd);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return s.horizontalExtent;
    case LB_SETHORIZONTALEXTENT:
      s.horizontalExtent = std::max(0, int(wParam));
      Changed(hwnd);
      return 0;
    case LB_SETITEMHEIGHT:
      if ((style & LBS_OWNERDRAWVARIABLE) && s.items.valid(int(wParam))) s.items[int(wParam)].height = int(LOWORD(lParam));
      else s.itemHeight = int(LOWORD(lParam));
      Changed(hwnd);
      return LB_OKAY;
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd);
      int index = ItemAt(hwnd, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      if (index >= 0) Select(hwnd, s, index, wParam);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      Notify(hwnd, LBN_DBLCLK);
      return 0;
    case WM_SIZE:
      Changed(hwnd);
      return 0;
    case WM_VSCROLL: {
      int top = s.top;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= VisibleRows(hwnd, s); break;
        case SB_PAGEDOWN: top += VisibleRows(hwnd, s); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = HIWORD(wParam); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = s.items.size(); break;
        default: return 0;
      }
      // Stops where the last page is full: with 20 rows and 6 visible, SB_BOTTOM asks for 20 and
      // gets 14. A list shorter than a page stays at 0.
      s.top = std::max(0, std::min(top, s.items.size() - VisibleRows(hwnd, s)));
      Changed(hwnd);
      return 0;
    }
    case WM_HSCROLL: {
      RECT client;
      GetClientRect(hwnd, &client);
      // A line is about a character of the list's font.
      int line = std::max(1, s.itemHeight / 2), left = s.left;
      switch (LOWORD(wParam)) {
        case SB_LINELEFT: left -= line; break;
        case SB_LINERIGHT: left += line; break;
        case SB_PAGELEFT: left -= int(client.right); break;
        case SB_PAGERIGHT: left += int(client.right); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: left = HIWORD(wParam); break;
        case SB_LEFT: left = 0; break;
        case SB_RIGHT: left = WidestLeft(hwnd, s); break;
        default: return 0;
      }
      s.left = std::clamp(left, 0, WidestLeft(hwnd, s));
      Changed(hwnd);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // Rolling away from the user gives a positive delta and moves towards the first row: 120
      // gives -3, -240 gives 6. The division comes first, so whole notches count.
      int lines = -SHORT(HIWORD(wParam)) / WHEEL_DELTA * 3;
      s.top = std::clamp(s.top + lines, 0, std::max(0, s.items.size() - 1));
      Changed(hwnd);
      return 0;
    }
    case WM_KEYDOWN: {
      // With no current row, Up and Down both lead to row 0. In an empty list Down and End give -1
      // and Up and Home give 0, and the test after the switch drops them all.
      int index = s.current;
      switch (wParam) {
        case VK_UP: index = std::max(0, index - 1); break;
        case VK_DOWN: index = std::min(s.items.size() - 1, index + 1); break;
        case VK_HOME: index = 0; break;
        case VK_END: index = s.items.size() - 1; break;
        case VK_SPACE:
          // The space bar flips the caret line of a multiple-selection list.
          if ((style & LBS_MULTIPLESEL) && s.items.valid(s.current)) {
            s.items[s.current].selected = !s.items[s.current].selected;
            Changed(hwnd);
            Notify(hwnd, LBN_SELCHANGE);
          }
          return 0;
        default: return 0;
      }
      if (index != s.current && s.items.valid(index)) {
        // In a multiple-selection list the arrows move just the caret and leave selecting to the
        // space bar. Other lists select the row reached, as a click without Shift or Ctrl does.
        if (style & LBS_MULTIPLESEL) {
          s.current = index;
          Changed(hwnd);
        } else {
          Select(hwnd, s, index, 0);
        }
      }
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      Changed(hwnd);
      // The focus is told whether or not the list asked for the notifications of clicks.
      NotifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      // Without this answer a dialog would use the arrow keys to move between its controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterListBoxClass() {
  WNDCLASSA wc{};
  // Windows sends WM_LBUTTONDBLCLK only to classes that have this style.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ListBoxProc;
  wc.lpszClassName = "ListBox";
  RegisterBuiltInClass(wc, nullptr);
}
