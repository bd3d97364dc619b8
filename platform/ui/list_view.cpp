// The "SysListView32" class in report view (and a plain icon view): columns, items with
// sub-items, states, images and item data, answering the LVM_ messages and telling its parent
// by WM_NOTIFY.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/list_view_layout.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_lifetime.h"

namespace {

ControlStates<ListViewState>& States() {
  static auto* states = new ControlStates<ListViewState>;
  return *states;
}

// The header is the first member of the larger notification structures, so the parent can cast its
// address back to the whole, such as NMLISTVIEW. Pass the hdr of the full structure, not a copy.
LRESULT Notify(HWND hwnd, NMHDR& header, UINT code) { return SendNotify(hwnd, header, code); }

void NotifyFocus(HWND hwnd, UINT code) {
  NMHDR header{};
  Notify(hwnd, header, code);
}

// The point is hit-tested anew, since selection notices sent before this may have changed the
// list. A miss is reported as well, with iSubItem -1 and the states and lParam left 0.
void NotifyActivate(HWND hwnd, const ListViewState& s, UINT code, POINT at, WPARAM keys) {
  LVHITTESTINFO hit = HitTest(hwnd, s, at);
  NMITEMACTIVATE activate{};
  activate.iItem = hit.iItem;
  activate.iSubItem = hit.iItem >= 0 ? hit.iSubItem : -1;
  activate.ptAction = at;
  if (s.items.valid(hit.iItem)) {
    activate.uNewState = activate.uOldState = s.items[hit.iItem].state;
    activate.lParam = s.items[hit.iItem].data;
  }
  // The mouse message's MK_ flags have no bit for Alt, so that key is asked for separately.
  activate.uKeyFlags = ((keys & MK_CONTROL) ? LVKF_CONTROL : 0) | ((keys & MK_SHIFT) ? LVKF_SHIFT : 0) |
                       ((GetKeyState(VK_MENU) < 0) ? LVKF_ALT : 0);
  Notify(hwnd, activate.hdr, code);
}

void NotifyColumnClick(HWND hwnd, int column) {
  NMLISTVIEW view{};
  view.iItem = -1;
  view.iSubItem = column;
  Notify(hwnd, view.hdr, LVN_COLUMNCLICK);
}

void InvalidateItem(HWND hwnd, const ListViewState& s, int index) {
  RECT row = ItemPartRect(hwnd, s, index, LVIR_BOUNDS);
  RECT client{};
  GetClientRect(hwnd, &client);
  row.left = 0;
  row.right = client.right;
  InvalidateRect(hwnd, &row, TRUE);
}

// Keeps the top row inside the list and, with WS_VSCROLL, the scroll bar on it: one step a row.
void UpdateScrollBar(HWND hwnd, ListViewState& s) {
  int page = std::max(1, RowsPerPage(hwnd, s));
  int rows = ScrolledRows(hwnd, s);
  // The last top is the one that fills the final page: 50 rows with 12 to a page give 38, and a
  // list that fits gives 0. This comes before the style test, so lists without a scroll bar are
  // limited too.
  s.top = std::clamp(s.top, 0, std::max(0, rows - page));
  if (!(ListViewStyle(hwnd) & WS_VSCROLL)) return;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, rows - 1), UINT(page), s.top, 0};
  s.top = SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void Changed(HWND hwnd) {
  if (std::shared_ptr<ListViewState> s = FindListViewState(hwnd)) UpdateScrollBar(hwnd, *s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Scroll(HWND hwnd, ListViewState& s, WORD code, int thumb) {
  int page = std::max(1, RowsPerPage(hwnd, s));
  int top = s.top;
  switch (code) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = thumb; break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = s.items.size(); break;
    default: return;
  }
  // Stored unchecked: SB_BOTTOM asks for the item count, which lies beyond the last position, and
  // a line up from row 0 gives -1. Changed clamps both through UpdateScrollBar.
  s.top = top;
  Changed(hwnd);
}

// Gives an item a new state and tells the parent. The parent may change the list meanwhile.
void ChangeState(HWND hwnd, ListViewState& s, int index, UINT state) {
  if (!s.items.valid(index) || s.items[index].state == state) return;
  NMLISTVIEW view{};
  view.iItem = index;
  view.uOldState = s.items[index].state;
  view.uNewState = state;
  view.uChanged = LVIF_STATE;
  view.lParam = s.items[index].data;
  // The notice is filled and the new state stored before the parent is told, and the list is not
  // read afterwards. Callers that loop over items must test valid(i) on each round instead of
  // keeping a count, because the parent may delete items while it answers.
  s.items[index].state = state;
  InvalidateItem(hwnd, s, index);
  Notify(hwnd, view.hdr, LVN_ITEMCHANGED);
}

// Sets `state` under `mask` on one item (-1: every item), keeping one focused item and, in a
// single-selection list, one selected item.
void SetState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask) {
  bool single = (ListViewStyle(hwnd) & LVS_SINGLESEL) != 0;
  if (index < 0) {
    for (int i = 0; s.items.valid(i); ++i) {
      // When a state is set on all items, just the first may take the focus, and in a
      // single-selection list just the first may be selected. Clearing is not restricted.
      UINT wanted = state;
      if (single && i > 0) wanted &= ~LVIS_SELECTED;
      if (i > 0) wanted &= ~LVIS_FOCUSED;
      ChangeState(hwnd, s, i, (s.items[i].state & ~mask) | (wanted & mask));
    }
    return;
  }
  if (!s.items.valid(index)) return;
  // These are the bits being switched on that one item alone may hold. Setting selected and
  // focused in a single-selection list takes both from the others; in a multiple-selection list it
  // takes just the focus. The others are cleared first, so two items do not hold the bit at once.
  UINT exclusive = (mask & state & LVIS_FOCUSED) | (single ? (mask & state & LVIS_SELECTED) : 0);
  if (exclusive != 0) {
    for (int i = 0; s.items.valid(i); ++i) {
      if (i != index) ChangeState(hwnd, s, i, s.items[i].state & ~exclusive);
    }
  }
  // The index is tested again because the notices above may have led the parent to shorten the
  // list. Bits outside the mask survive: a focused item (1) given state 2 under mask 2 ends as 3.
  if (s.items.valid(index)) ChangeState(hwnd, s, index, (s.items[index].state & ~mask) | (state & mask));
}

void EnsureVisible(HWND hwnd, ListViewState& s, int index) {
  if (!s.items.valid(index)) return;
  int page = std::max(1, RowsPerPage(hwnd, s));
  int row = RowOfItem(hwnd, s, index);
  // Scrolls by the least that shows the row: with 10 rows to a page and top 0, row 12 makes the
  // top 3, so rows 3 to 12 are in view. A row already in view leaves the top alone.
  if (row < s.top) s.top = row;
  else if (row >= s.top + page) s.top = row - page + 1;
  Changed(hwnd);
}

// A click on an item: the selection as the keys ask, and the focus on the item.
void ClickItem(HWND hwnd, ListViewState& s, int index, WPARAM keys) {
  bool single = (ListViewStyle(hwnd) & LVS_SINGLESEL) != 0;
  if (!s.items.valid(index)) {
    if (!(keys & (MK_CONTROL | MK_SHIFT))) SetState(hwnd, s, -1, 0, LVIS_SELECTED);
    return;
  }
  if (!single && (keys & MK_SHIFT)) {
    // Without a valid anchor the range is the clicked item alone. The anchor is not moved, so the
    // next Shift click stretches or shrinks the same range: anchor 4 and a click on 7 select 4 to
    // 7, then a click on 2 selects 2 to 4. Ctrl keeps what lies outside it.
    int anchor = s.items.valid(s.anchor) ? s.anchor : index;
    int from = std::min(anchor, index), to = std::max(anchor, index);
    for (int i = 0; s.items.valid(i); ++i) {
      bool inside = i >= from && i <= to;
      if (inside) ChangeState(hwnd, s, i, s.items[i].state | LVIS_SELECTED);
      else if (!(keys & MK_CONTROL)) ChangeState(hwnd, s, i, s.items[i].state & ~LVIS_SELECTED);
    }
    SetState(hwnd, s, index, LVIS_FOCUSED, LVIS_FOCUSED);
    return;
  }
  s.anchor = index;
  if (!single && (keys & MK_CONTROL)) {
    UINT selected = (s.items[index].state & LVIS_SELECTED) ^ LVIS_SELECTED;
    SetState(hwnd, s, index, selected | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
  // Others lose selection and focus in one change each, then the item gains both.
  for (int i = 0; s.items.valid(i); ++i) {
    // SetState would not do here: in a multiple-selection list it takes the focus from the others
    // but leaves them selected.
    if (i != index) ChangeState(hwnd, s, i, s.items[i].state & ~(LVIS_SELECTED | LVIS_FOCUSED));
  }
  if (s.items.valid(index)) ChangeState(hwnd, s, index, s.items[index].state | LVIS_SELECTED | LVIS_FOCUSED);
}

// Must run again when the font or an image list changes. The row takes the tallest of text and
// images: a font of 13 gives 15, and small images 16 high raise it to 16. An owner-drawn list's
// parent is sent that height and may replace it; an answer of 0 is ignored.
void MeasureRows(HWND hwnd, ListViewState& s) {
  s.fontHeight = ControlFontHeight(hwnd);
  int height = s.fontHeight + 2;
  height = std::max({height, int(ImageSize(s.stateImages).cy), int(ImageSize(s.smallImages).cy)});
  if (ListViewStyle(hwnd) & LVS_OWNERDRAWFIXED) {
    MEASUREITEMSTRUCT m{ODT_LISTVIEW, ControlId(hwnd), 0, 0, UINT(height), 0};
    SendMessageA(GetParent(hwnd), WM_MEASUREITEM, WPARAM(m.CtlID), LPARAM(&m));
    if (m.itemHeight > 0) height = int(m.itemHeight);
  }
  s.rowHeight = std::max(1, height);
}

int TextWidth(HWND hwnd, const std::string& text) { return ControlTextExtent(hwnd, text).cx; }

LRESULT CopyText(const std::string& text, char* buffer, int size) { return CopyWholeChars(text, buffer, size); }

// The value -1 is LPSTR_TEXTCALLBACK, a marker and not an address, so this test must come before
// the text is read.
bool IsCallbackText(LPCSTR text) { return text == reinterpret_cast<LPCSTR>(intptr_t(-1)); }

LRESULT InsertItem(HWND hwnd, ListViewState& s, const LVITEMA* in) {
  if (in == nullptr || in->iSubItem != 0) return -1;
  ListViewItem item;
  if ((in->mask & LVIF_TEXT) && in->pszText != nullptr && !IsCallbackText(in->pszText)) item.SetText(0, in->pszText);
  if (in->mask & LVIF_IMAGE) item.image = in->iImage;
  if (in->mask & LVIF_PARAM) item.data = in->lParam;
  // The state is kept out of the new item and set by SetState after the insertion, so that the
  // parent is told and the rules of one focus and single selection hold.
  UINT state = (in->mask & LVIF_STATE) ? (in->state & in->stateMask) : 0;
  DWORD style = ListViewStyle(hwnd);
  int order = (style & LVS_SORTASCENDING) ? 1 : (style & LVS_SORTDESCENDING) ? -1 : 0;
  int index = s.items.Insert(in->iItem, std::move(item), order);
  // Keeps the anchor on the same item: an insertion at 4 moves an anchor of 4 to 5.
  if (s.anchor >= index) ++s.anchor;
  if (state != 0) SetState(hwnd, s, index, state, state);
  Changed(hwnd);
  return index;
}

BOOL GetItem(const ListViewState& s, LVITEMA* out) {
  if (out == nullptr || !s.items.valid(out->iItem)) return FALSE;
  const ListViewItem& item = s.items[out->iItem];
  if (out->mask & LVIF_TEXT) CopyText(item.Text(out->iSubItem), out->pszText, out->cchTextMax);
  if (out->iSubItem != 0) return TRUE;
  if (out->mask & LVIF_IMAGE) out->iImage = item.image;
  if (out->mask & LVIF_PARAM) out->lParam = item.data;
  if (out->mask & LVIF_STATE) out->state = item.state & out->stateMask;
  return TRUE;
}

BOOL SetItem(HWND hwnd, ListViewState& s, const LVITEMA* in) {
  if (in == nullptr || !s.items.valid(in->iItem) || in->iSubItem < 0) return FALSE;
  ListViewItem& item = s.items[in->iItem];
  if ((in->mask & LVIF_TEXT) && !IsCallbackText(in->pszText)) item.SetText(in->iSubItem, in->pszText ? in->pszText : "");
  if (in->iSubItem == 0) {
    if (in->mask & LVIF_IMAGE) item.image = in->iImage;
    if (in->mask & LVIF_PARAM) item.data = in->lParam;
  }
  InvalidateItem(hwnd, s, in->iItem);
  // The state comes last, when the item reference is no longer used, because its notice lets the
  // parent change the list.
  if (in->iSubItem == 0 && (in->mask & LVIF_STATE)) SetState(hwnd, s, in->iItem, in->state, in->stateMask);
  return TRUE;
}

LRESULT InsertColumn(HWND hwnd, ListViewState& s, int index, const LVCOLUMNA* in) {
  if (in == nullptr || index < 0) return -1;
  index = std::min(index, int(s.columns.size()));
  ListViewColumn column;
  if (in->mask & LVCF_FMT) column.format = in->fmt;
  if (in->mask & LVCF_WIDTH) column.width = std::max(in->cx, 0);
  if ((in->mask & LVCF_TEXT) && in->pszText != nullptr) column.text = in->pszText;
  // A column shows the sub-item named here, which need not match its place. Without LVCF_SUBITEM
  // it takes the place it is inserted at, and it keeps that number when later insertions move it.
  column.subItem = (in->mask & LVCF_SUBITEM) ? in->iSubItem : index;
  s.columns.insert(s.columns.begin() + index, std::move(column));
  Changed(hwnd);
  return index;
}

BOOL GetColumn(const ListViewState& s, int index, LVCOLUMNA* out) {
  if (out == nullptr || index < 0 || index >= int(s.columns.size())) return FALSE;
  const ListViewColumn& column = s.columns[size_t(index)];
  if (out->mask & LVCF_FMT) out->fmt = column.format;
  if (out->mask & LVCF_WIDTH) out->cx = column.width;
  if (out->mask & LVCF_TEXT) CopyText(column.text, out->pszText, out->cchTextMax);
  if (out->mask & LVCF_SUBITEM) out->iSubItem = column.subItem;
  return TRUE;
}

BOOL SetColumn(HWND hwnd, ListViewState& s, int index, const LVCOLUMNA* in) {
  if (in == nullptr || index < 0 || index >= int(s.columns.size())) return FALSE;
  ListViewColumn& column = s.columns[size_t(index)];
  if (in->mask & LVCF_FMT) column.format = in->fmt;
  if (in->mask & LVCF_WIDTH) column.width = std::max(in->cx, 0);
  if ((in->mask & LVCF_TEXT) && in->pszText != nullptr) column.text = in->pszText;
  if (in->mask & LVCF_SUBITEM) column.subItem = in->iSubItem;
  Changed(hwnd);
  return TRUE;
}

BOOL SetColumnWidth(HWND hwnd, ListViewState& s, int index, int width) {
  if (index < 0 || index >= int(s.columns.size())) return FALSE;
  ListViewColumn& column = s.columns[size_t(index)];
  // Both codes are negative, so they are handled before the width is limited to 0. Both measure
  // the cells of all items; LVSCW_AUTOSIZE_USEHEADER also counts the header text.
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    int widest = width == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(hwnd, column.text) : 0;
    for (int i = 0; s.items.valid(i); ++i) widest = std::max(widest, TextWidth(hwnd, s.items[i].Text(column.subItem)));
    // The first column holds the images as well: a widest text of 80 with state and small images
    // 16 wide gives 80 + 32, and the margin below makes it 124.
    if (index == 0) widest += ImageSize(s.stateImages).cx + ImageSize(s.smallImages).cx;
    width = widest + 12;
  }
  column.width = std::max(width, 0);
  Changed(hwnd);
  return TRUE;
}

BOOL GetItemRect(HWND hwnd, const ListViewState& s, int index, RECT* rect) {
  // On entry rect->left holds the LVIR_ code of the part wanted. It is read as an argument before
  // the answer overwrites the rectangle.
  if (rect == nullptr || !s.items.valid(index)) return FALSE;
  *rect = ItemPartRect(hwnd, s, index, rect->left);
  return TRUE;
}

BOOL GetSubItemRect(HWND hwnd, const ListViewState& s, int index, RECT* rect) {
  if (rect == nullptr || !s.items.valid(index)) return FALSE;
  // On entry rect->top holds the column and rect->left the LVIR_ code. The code matters for column
  // 0 alone; the other columns answer with their cell.
  int column = rect->top;
  if (column == 0) {
    *rect = ItemPartRect(hwnd, s, index, rect->left);
    return TRUE;
  }
  if (column < 0 || column >= int(s.columns.size())) return FALSE;
  *rect = CellRect(hwnd, s, index, column);
  return TRUE;
}

BOOL SortItems(HWND hwnd, ListViewState& s, LPARAM argument, PFNLVCOMPARE compare) {
  if (compare == nullptr) return FALSE;
  // The caller's function is given the items' lParam values, not their indexes or texts, with its
  // own argument as the third.
  bool sorted = s.items.Sort([&](LPARAM a, LPARAM b) { return compare(a, b, argument); });
  Changed(hwnd);
  return sorted ? TRUE : FALSE;
}

void KeyDown(HWND hwnd, ListViewState& s, WPARAM key) {
  NMLVKEYDOWN down{};
  down.wVKey = WORD(key);
  Notify(hwnd, down.hdr, LVN_KEYDOWN);
  // Looked up after LVN_KEYDOWN, so that a focus moved by the parent in its answer is the one the
  // key starts from. It is negative when no item has the focus.
  int current = s.items.Next(-1, LVNI_FOCUSED);
  // Up and down go a row, which in the icon view holds several items; there an arrow with no
  // item in its direction leaves the focus where it is.
  const int across = ItemsPerRow(hwnd, s);
  const int page = std::max(1, RowsPerPage(hwnd, s)) * across;
  const bool icons = IsIconView(hwnd);
  int index = current;
  switch (key) {
    // With 4 items to a row, 10 items and the focus on 7, Up goes to 3, while Down would reach 11
    // and so stays on 7. With no focused item both go to item 0.
    case VK_UP: index = current < 0 ? 0 : current >= across ? current - across : current; break;
    case VK_DOWN: index = current < 0 ? 0 : current + across < s.items.size() ? current + across : current; break;
    case VK_LEFT:
      if (!icons) return;
      index = std::max(0, current - 1);
      break;
    case VK_RIGHT:
      if (!icons) return;
      index = current + 1;
      break;
    case VK_PRIOR: index = std::max(0, current - page); break;
    case VK_NEXT: index = current + page; break;
    case VK_HOME: index = 0; break;
    case VK_END: index = s.items.size() - 1; break;
    default: return;
  }
  index = std::clamp(index, 0, s.items.size() - 1);
  if (!s.items.valid(index)) return;
  ClickItem(hwnd, s, index, 0);
  EnsureVisible(hwnd, s, index);
}

void ButtonDown(HWND hwnd, ListViewState& s, POINT at, WPARAM keys, bool doubleClick) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return;  // the parent closed the list on NM_SETFOCUS
  int edge = HeaderEdgeAt(hwnd, s, at);
  if (edge >= 0) {
    s.sizingColumn = edge;
    // Remembers how far the press was from the column's width, so the edge does not jump: a press
    // at x 98 on a width of 100 stores 2, and moving to x 130 makes the width 132.
    s.sizingOffset = s.columns[size_t(edge)].width - at.x;
    SetCapture(hwnd);
    return;
  }
  int column = HeaderColumnAt(hwnd, s, at);
  // The second test catches the header to the right of the last column, so that a press there does
  // not reach ClickItem and clear the selection.
  if (column >= 0 || at.y < HeaderHeight(hwnd, s)) {
    if (column >= 0 && !(ListViewStyle(hwnd) & LVS_NOSORTHEADER)) {
      s.pressedColumn = column;
      SetCapture(hwnd);
      Changed(hwnd);
    }
    return;
  }
  ClickItem(hwnd, s, HitTest(hwnd, s, at).iItem, keys);
  // A double click is reported on the press and leaves clickPending unset, so the release that
  // follows sends no NM_CLICK.
  if (doubleClick) {
    NotifyActivate(hwnd, s, NM_DBLCLK, at, keys);
    return;
  }
  s.clickPending = true;
  SetCapture(hwnd);
}

void ButtonUp(HWND hwnd, ListViewState& s, POINT at, WPARAM keys) {
  if (GetCapture() == hwnd) ReleaseCapture();
  if (s.sizingColumn >= 0) {
    s.sizingColumn = -1;
    return;
  }
  if (s.pressedColumn >= 0) {
    // Reset before the parent is told, so that messages handled during the notice find no header
    // pressed. The click counts when the button is released over the same column; dragging off it
    // cancels.
    int column = std::exchange(s.pressedColumn, -1);
    Changed(hwnd);
    if (HeaderColumnAt(hwnd, s, at) == column) NotifyColumnClick(hwnd, column);
    return;
  }
  // Set by ButtonDown for a press in the item area, so a release whose press went elsewhere sends
  // nothing.
  if (std::exchange(s.clickPending, false)) NotifyActivate(hwnd, s, NM_CLICK, at, keys);
}

// The icon view scrolls its rows of cells with a bar of its own, shown while they need more
// room than there is, whether or not its creator asked for one (or for a border to hold it).
DWORD ListViewCreationStyle(DWORD style) {
  // LVS_ICON is 0, so it cannot be tested as a bit; the type bits are masked out and compared.
  bool icons = (style & LVS_TYPEMASK) == LVS_ICON;
  if (icons && !(style & (WS_VSCROLL | WS_HSCROLL | LVS_ALIGNLEFT))) style |= WS_VSCROLL;
  return style;
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: the parent may destroy the control while it answers a notification.
  std::shared_ptr<ListViewState> keep = States().For(hwnd, message);
  if (message == WM_NCCREATE) {
    keep->background = keep->textBackground = GetSysColor(COLOR_WINDOW);
    keep->text = GetSysColor(COLOR_WINDOWTEXT);
  }
  // WM_NCCREATE goes on to DefWindowProcA once the colours are set, and WM_NCDESTROY goes straight
  // there. The same holds for a message that finds no state.
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY)
    return DefWindowProcA(hwnd, message, wParam, lParam);
  ListViewState& s = *keep;
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_CREATE:
      MeasureRows(hwnd, s);
      return 0;
    case WM_PAINT:
      PaintListView(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      DefWindowProcA(hwnd, message, wParam, lParam);
      MeasureRows(hwnd, s);
      Changed(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ButtonDown(hwnd, s, at, wParam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(hwnd, s, at, wParam);
      return 0;
    case WM_MOUSEMOVE:
      if (s.sizingColumn >= 0 && s.sizingColumn < int(s.columns.size())) {
        // The coordinates are signed: a captured drag past the left edge gives a negative x, and
        // the width stops at 0.
        s.columns[size_t(s.sizingColumn)].width = std::max(0, int(at.x) + s.sizingOffset);
        Changed(hwnd);
      }
      return 0;
    case WM_MOUSEWHEEL:
      s.top += -SHORT(HIWORD(wParam)) / WHEEL_DELTA * 3;
      Changed(hwnd);
      return 0;
    case WM_VSCROLL:
      Scroll(hwnd, s, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_SIZE:
      Changed(hwnd);
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, s, wParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      Changed(hwnd);
      NotifyFocus(hwnd, s.focused ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LVM_GETBKCOLOR: return s.background;
    case LVM_SETBKCOLOR:
      s.background = lParam == LPARAM(CLR_NONE) ? GetSysColor(COLOR_WINDOW) : COLORREF(lParam);
      Changed(hwnd);
      return TRUE;
    case LVM_GETTEXTCOLOR: return s.text;
    case LVM_SETTEXTCOLOR:
      s.text = COLORREF(lParam);
      Changed(hwnd);
      return TRUE;
    case LVM_GETTEXTBKCOLOR: return s.textBackground;
    case LVM_SETTEXTBKCOLOR:
      s.textBackground = COLORREF(lParam);
      Changed(hwnd);
      return TRUE;
    case LVM_GETIMAGELIST:
      return wParam == LVSIL_STATE ? s.stateImages : wParam == LVSIL_SMALL ? s.smallImages : s.normalImages;
    case LVM_SETIMAGELIST: {
      HIMAGELIST* slot = wParam == LVSIL_STATE ? &s.stateImages : wParam == LVSIL_SMALL ? &s.smallImages : &s.normalImages;
      // Images can raise the row height, so the rows are measured again. The previous list goes
      // back to the caller and is not destroyed here.
      HIMAGELIST previous = std::exchange(*slot, HIMAGELIST(lParam));
      MeasureRows(hwnd, s);
      Changed(hwnd);
      return previous;
    }
    case LVM_GETITEMCOUNT: return s.items.size();
    case LVM_GETITEMA: return GetItem(s, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMA: return SetItem(hwnd, s, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_INSERTITEMA: return InsertItem(hwnd, s, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_DELETEITEM: {
      int index = int(wParam);
      if (!s.items.valid(index)) return FALSE;
      s.items.Remove(index);
      // Deleting the anchor's own item leaves no anchor; deleting one before it moves an anchor of
      // 6 to 5.
      if (s.anchor == index) s.anchor = -1;
      else if (s.anchor > index) --s.anchor;
      Changed(hwnd);
      return TRUE;
    }
    case LVM_DELETEALLITEMS:
      s.items.Clear();
      s.anchor = -1;
      s.top = 0;
      Changed(hwnd);
      return TRUE;
    case LVM_GETNEXTITEM: return s.items.Next(int(wParam), lParam);
    case LVM_FINDITEMA: {
      auto* find = reinterpret_cast<const LVFINDINFOA*>(lParam);
      return find != nullptr ? s.items.Find(int(wParam), *find) : -1;
    }
    case LVM_GETITEMRECT: return GetItemRect(hwnd, s, int(wParam), reinterpret_cast<RECT*>(lParam));
    case LVM_GETSUBITEMRECT: return GetSubItemRect(hwnd, s, int(wParam), reinterpret_cast<RECT*>(lParam));
    case LVM_GETSTRINGWIDTHA:
      return lParam != 0 ? TextWidth(hwnd, reinterpret_cast<LPCSTR>(lParam)) : 0;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (hit == nullptr) return -1;
      LVHITTESTINFO answer = HitTest(hwnd, s, hit->pt);
      hit->flags = answer.flags;
      hit->iItem = answer.iItem;
      if (message == LVM_SUBITEMHITTEST) hit->iSubItem = answer.iItem >= 0 ? answer.iSubItem : -1;
      return answer.iItem;
    }
    case LVM_ENSUREVISIBLE:
      if (!s.items.valid(int(wParam))) return FALSE;
      EnsureVisible(hwnd, s, int(wParam));
      return TRUE;
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
      Changed(hwnd);
      return TRUE;
    case LVM_GETCOLUMNA: return GetColumn(s, int(wParam), reinterpret_cast<LVCOLUMNA*>(lParam));
    case LVM_SETCOLUMNA: return SetColumn(hwnd, s, int(wParam), reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_INSERTCOLUMNA: return InsertColumn(hwnd, s, int(wParam), reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_DELETECOLUMN: {
      int index = int(wParam);
      if (index < 0 || index >= int(s.columns.size())) return FALSE;
      s.columns.erase(s.columns.begin() + index);
      // Ends a drag of a column edge, because the stored index could now mean another column or
      // none.
      s.sizingColumn = -1;
      Changed(hwnd);
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
      int index = int(wParam);
      return index >= 0 && index < int(s.columns.size()) ? s.columns[size_t(index)].width : 0;
    }
    // The cast to SHORT restores the sign: a low word of 0xFFFF becomes -1, which SetColumnWidth
    // knows as LVSCW_AUTOSIZE.
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(hwnd, s, int(wParam), SHORT(LOWORD(lParam)));
    case LVM_GETTOPINDEX: return s.top;
    case LVM_GETCOUNTPERPAGE: return RowsPerPage(hwnd, s);
    case LVM_SETITEMSTATE: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr) return FALSE;
      SetState(hwnd, s, int(wParam), item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      return s.items.valid(int(wParam)) ? LRESULT(s.items[int(wParam)].state & UINT(lParam)) : 0;
    case LVM_GETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (item == nullptr || !s.items.valid(int(wParam))) return 0;
      return CopyText(s.items[int(wParam)].Text(item->iSubItem), item->pszText, item->cchTextMax);
    }
    case LVM_SETITEMTEXTA: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr || !s.items.valid(int(wParam)) || item->iSubItem < 0 || IsCallbackText(item->pszText)) return FALSE;
      s.items[int(wParam)].SetText(item->iSubItem, item->pszText ? item->pszText : "");
      InvalidateItem(hwnd, s, int(wParam));
      return TRUE;
    }
    case LVM_SORTITEMS: return SortItems(hwnd, s, LPARAM(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam));
    case LVM_GETSELECTEDCOUNT: {
      int n = 0;
      for (int i = 0; s.items.valid(i); ++i) n += (s.items[i].state & LVIS_SELECTED) ? 1 : 0;
      return n;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      // The mask names the bits that may change, and a mask of 0 stands for all of them. With 0x21
      // set, mask 0x20 and value 0 leave 0x01, while mask 0 and value 0 clear everything.
      DWORD mask = wParam == 0 ? 0xFFFFFFFFu : DWORD(wParam);
      DWORD previous = s.extendedStyle;
      s.extendedStyle = (previous & ~mask) | (DWORD(lParam) & mask);
      Changed(hwnd);
      return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return s.extendedStyle;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// The shared pointer keeps the state alive for as long as the caller holds it, even if the window
// goes in the meantime. Test it before use, as Changed does.
std::shared_ptr<ListViewState> FindListViewState(HWND hwnd) {
  return States().Find(hwnd);
}

void RegisterListViewClass() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ListViewProc;
  wc.lpszClassName = WC_LISTVIEWA;
  RegisterBuiltInClass(wc, nullptr, ListViewCreationStyle);
}
