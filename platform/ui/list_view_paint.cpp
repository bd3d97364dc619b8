// Drawing of the report view with GDI, as the list box draws itself.
#include <algorithm>

#include "platform/ui/control_support.h"
#include "platform/ui/list_view_layout.h"
#include "platform/ui/ui.h"

namespace {

UINT AlignmentOf(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

void DrawHeader(HWND hwnd, const ListViewState& s, HDC dc, const RECT& client) {
  int height = HeaderHeight(hwnd, s);
  if (height <= 0) return;
  RECT band{0, 0, client.right, height};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);
  for (int c = 0; c < int(s.columns.size()); ++c) {
    const ListViewColumn& column = s.columns[size_t(c)];
    if (column.width <= 0) continue;
    RECT item{ColumnLeft(s, c), 0, ColumnLeft(s, c) + column.width, height};
    DrawEdge(dc, &item, c == s.pressedColumn ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT label{item.left + 6, item.top, item.right - 6, item.bottom};
    DrawTextA(dc, column.text.c_str(), -1, &label,
              AlignmentOf(column.format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

void DrawRow(HWND hwnd, const ListViewState& s, HDC dc, int index) {
  const ListViewItem& item = s.items[index];
  DWORD style = ListViewStyle(hwnd);
  bool selected = (item.state & LVIS_SELECTED) && (s.focused || (style & LVS_SHOWSELALWAYS));
  bool highlighted = selected || (item.state & LVIS_DROPHILITED);
  COLORREF ink = s.text, paper = s.textBackground;
  if (highlighted) {
    bool active = s.focused || (item.state & LVIS_DROPHILITED);
    ink = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    paper = GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    RECT band = ItemPartRect(hwnd, s, index, LVIR_LABEL);
    if (s.extendedStyle & LVS_EX_FULLROWSELECT) band.right = RowWidth(s);
    HBRUSH brush = CreateSolidBrush(paper);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
  RECT bounds = ItemPartRect(hwnd, s, index, LVIR_BOUNDS);
  UINT stateImage = (item.state & LVIS_STATEIMAGEMASK) >> 12;
  if (stateImage > 0 && s.stateImages != 0) {
    SIZE size = ImageSize(s.stateImages);
    ImageList_Draw(s.stateImages, int(stateImage) - 1, dc, bounds.left,
                   bounds.top + (s.rowHeight - size.cy) / 2, ILD_TRANSPARENT);
  }
  if (s.smallImages != 0) {
    RECT icon = ItemPartRect(hwnd, s, index, LVIR_ICON);
    UINT blend = highlighted ? ILD_BLEND50 : 0;
    ImageList_Draw(s.smallImages, item.image, dc, icon.left,
                   icon.top + (s.rowHeight - ImageSize(s.smallImages).cy) / 2, ILD_TRANSPARENT | blend);
  }
  SetBkMode(dc, TRANSPARENT);
  for (int c = 0; c < int(s.columns.size()); ++c) {
    const ListViewColumn& column = s.columns[size_t(c)];
    bool inBand = c == 0 || (s.extendedStyle & LVS_EX_FULLROWSELECT);
    SetTextColor(dc, highlighted && inBand ? ink : s.text);
    RECT cell = c == 0 ? ItemPartRect(hwnd, s, index, LVIR_LABEL) : CellRect(hwnd, s, index, c);
    cell.left += c == 0 ? 2 : 6;
    cell.right -= c == 0 ? 2 : 6;
    if (cell.right <= cell.left) continue;
    DrawTextA(dc, item.Text(column.subItem).c_str(), -1, &cell,
              (c == 0 ? DT_LEFT : AlignmentOf(column.format)) | DT_SINGLELINE | DT_VCENTER |
                  DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (s.extendedStyle & LVS_EX_GRIDLINES) {
    HBRUSH line = GetSysColorBrush(COLOR_BTNFACE);
    RECT bottom{bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom};
    FillRect(dc, &bottom, line);
    for (int c = 1; c <= int(s.columns.size()); ++c) {
      RECT edge{ColumnLeft(s, c) - 1, bounds.top, ColumnLeft(s, c), bounds.bottom};
      FillRect(dc, &edge, line);
    }
  }
  if (s.focused && (item.state & LVIS_FOCUSED)) {
    RECT focus = ItemPartRect(hwnd, s, index, LVIR_LABEL);
    if (s.extendedStyle & LVS_EX_FULLROWSELECT) focus.right = RowWidth(s);
    DrawFocusRect(dc, &focus);
  }
}

void DrawOwnerRow(HWND hwnd, const ListViewState& s, HDC dc, int index) {
  const ListViewItem& item = s.items[index];
  UINT state = ((item.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
               (s.focused && (item.state & LVIS_FOCUSED) ? ODS_FOCUS : 0) |
               (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  DRAWITEMSTRUCT draw{ODT_LISTVIEW, ControlId(hwnd), UINT(index), ODA_DRAWENTIRE, state, hwnd, dc,
                      ItemPartRect(hwnd, s, index, LVIR_BOUNDS), ULONG_PTR(item.data)};
  int saved = SaveDC(dc);
  SendMessageA(GetParent(hwnd), WM_DRAWITEM, WPARAM(draw.CtlID), LPARAM(&draw));
  RestoreDC(dc, saved);
}

}  // namespace

void PaintListView(HWND hwnd, ListViewState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  HBRUSH background = CreateSolidBrush(s.background);
  FillRect(dc, &client, background);
  DeleteObject(background);
  COLORREF text = GetTextColor(dc), back = GetBkColor(dc);
  int mode = GetBkMode(dc);
  DrawHeader(hwnd, s, dc, client);
  bool ownerDrawn = (ListViewStyle(hwnd) & LVS_OWNERDRAWFIXED) != 0;
  // Rows are read again after each one: the owner may change the list while it draws.
  for (int i = s.top; s.items.valid(i); ++i) {
    if (ItemPartRect(hwnd, s, i, LVIR_BOUNDS).top >= client.bottom) break;
    if (ownerDrawn) DrawOwnerRow(hwnd, s, dc, i);
    else DrawRow(hwnd, s, dc, i);
  }
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  SetBkMode(dc, mode);
  EndPaint(hwnd, &ps);
}
