// Drawing of the report and icon views with GDI, as the list box draws itself.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/base/cp932_unicode.h"
#include "platform/base/line_breaks.h"
#include "platform/ui/control_support.h"
#include "platform/ui/list_view_layout.h"
#include "platform/ui/ui.h"

namespace {

// The one format value without a case, 3, falls to the default and is drawn left-aligned.
UINT AlignmentOf(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

// Fills the whole client width first, so the strip to the right of the last column has the
// header's colour too. A height of zero or less means there is no header to draw.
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
    // The six-pixel inset is the one DrawRow uses for the columns after the first, which keeps
    // titles in line with the text under them.
    RECT label{item.left + 6, item.top, item.right - 6, item.bottom};
    DrawTextA(dc, column.text.c_str(), -1, &label,
              AlignmentOf(column.format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

// Paints from back to front: highlight band, state image, icon, texts, grid lines, focus
// rectangle. Moving the band later would cover the pictures and text.
void DrawRow(HWND hwnd, const ListViewState& s, HDC dc, int index) {
  const ListViewItem& item = s.items[index];
  DWORD style = ListViewStyle(hwnd);
  bool selected = (item.state & LVIS_SELECTED) && (s.focused || (style & LVS_SHOWSELALWAYS));
  bool highlighted = selected || (item.state & LVIS_DROPHILITED);
  COLORREF ink = s.text, paper = s.textBackground;
  if (highlighted) {
    // A drop target gets the full highlight colours even without the focus; a row that is merely
    // selected in an unfocused list gets the grey pair.
    bool active = s.focused || (item.state & LVIS_DROPHILITED);
    ink = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    paper = GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    RECT band = ItemPartRect(hwnd, s, index, LVIR_LABEL);
    if (s.extendedStyle & LVS_EX_FULLROWSELECT) band.right = RowWidth(s);
    // A created brush must be deleted here, whereas those from GetSysColorBrush belong to the
    // system and are not.
    HBRUSH brush = CreateSolidBrush(paper);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
  RECT bounds = ItemPartRect(hwnd, s, index, LVIR_BOUNDS);
  // State images count from 1: bits of 0x3000 give 3 and draw image 2 of the list, while 0 draws
  // nothing.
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
    // Without full-row selection the band lies behind the first column only, so the other columns
    // keep the normal text colour to stay readable on the plain background.
    bool inBand = c == 0 || (s.extendedStyle & LVS_EX_FULLROWSELECT);
    SetTextColor(dc, highlighted && inBand ? ink : s.text);
    RECT cell = c == 0 ? ItemPartRect(hwnd, s, index, LVIR_LABEL) : CellRect(hwnd, s, index, c);
    cell.left += c == 0 ? 2 : 6;
    cell.right -= c == 0 ? 2 : 6;
    if (cell.right <= cell.left) continue;
    // The first column is drawn left-aligned whatever its format says.
    DrawTextA(dc, item.Text(column.subItem).c_str(), -1, &cell,
              (c == 0 ? DT_LEFT : AlignmentOf(column.format)) | DT_SINGLELINE | DT_VCENTER |
                  DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (s.extendedStyle & LVS_EX_GRIDLINES) {
    HBRUSH line = GetSysColorBrush(COLOR_BTNFACE);
    RECT bottom{bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom};
    FillRect(dc, &bottom, line);
    // Each line is the last pixel before a column's left edge, so the loop runs one past the last
    // index to close the final column; ColumnLeft must accept that index.
    for (int c = 1; c <= int(s.columns.size()); ++c) {
      RECT edge{ColumnLeft(s, c) - 1, bounds.top, ColumnLeft(s, c), bounds.bottom};
      FillRect(dc, &edge, line);
    }
  }
  if (s.focused && (item.state & LVIS_FOCUSED)) {
    RECT focus = ItemPartRect(hwnd, s, index, LVIR_LABEL);
    if (s.extendedStyle & LVS_EX_FULLROWSELECT) focus.right = RowWidth(s);
    // DrawFocusRect inverts pixels, so a second call with the same rectangle would erase it. It
    // comes last, over the finished row.
    DrawFocusRect(dc, &focus);
  }
}

// The bytes of a label's first line: the whole characters that fit `width` pixels (at least
// one), fewer where the second line would begin with a mark that may not begin a line.
size_t FirstLineBytes(HDC dc, const std::string& text, int width) {
  std::u16string characters;
  std::vector<size_t> ends;  // the bytes up to the end of each character
  for (size_t at = 0; at < text.size();) {
    // A lead byte at the very end of the text has no partner and is taken as a single byte, which
    // keeps the read inside the string.
    bool pair = IsDBCSLeadByte(BYTE(text[at])) && at + 1 < text.size();
    characters.push_back(Cp932ToUnicode(pair ? uint16_t(BYTE(text[at]) << 8 | BYTE(text[at + 1])) : BYTE(text[at])));
    at += pair ? 2 : 1;
    ends.push_back(at);
  }
  if (characters.empty()) return 0;
  size_t fitting = 1;
  for (; fitting < characters.size(); ++fitting) {
    SIZE size{};
    // Measures the text up to and including character number `fitting`, counted from 0. With
    // 12-pixel characters and a width of 50, 48 still fits and 60 does not, so the loop stops at
    // 4.
    GetTextExtentPoint32A(dc, text.c_str(), int(ends[fitting]), &size);
    if (size.cx > width) break;
  }
  // Turns a count of characters back into bytes. KinsokuLineLength has to return at least 1 here,
  // or the index would fall before the first entry.
  return ends[KinsokuLineLength(characters, fitting) - 1];
}

// An icon view item: its picture, and its label below in up to two lines broken where the
// width ends (Japanese labels have no spaces), highlighted when selected.
void DrawIconItem(HWND hwnd, const ListViewState& s, HDC dc, int index) {
  const ListViewItem& item = s.items[index];
  bool selected = (item.state & LVIS_SELECTED) && (s.focused || (ListViewStyle(hwnd) & LVS_SHOWSELALWAYS));
  if (s.normalImages != 0 && item.image >= 0) {
    RECT icon = ItemPartRect(hwnd, s, index, LVIR_ICON);
    ImageList_Draw(s.normalImages, item.image, dc, icon.left, icon.top, ILD_TRANSPARENT | (selected ? ILD_BLEND50 : 0));
  }
  RECT label = ItemPartRect(hwnd, s, index, LVIR_LABEL);
  const std::string& text = item.Text(0);
  size_t first = FirstLineBytes(dc, text, int(label.right - label.left));
  std::string lines[2] = {text.substr(0, first), text.substr(first)};
  // The band covers only the lines in use plus one pixel above and below: with a font height of 12
  // that is 14 pixels for one line and 26 for two, cut off at the label's bottom.
  RECT band{label.left, label.top, label.right, std::min(label.bottom, label.top + s.fontHeight * (lines[1].empty() ? 1 : 2) + 2)};
  if (selected) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(s.focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected && s.focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : s.text);
  for (int line = 0; line < 2 && !lines[line].empty(); ++line) {
    RECT row{label.left, label.top + 1 + line * s.fontHeight, label.right, label.top + 1 + (line + 1) * s.fontHeight};
    DrawTextA(dc, lines[line].c_str(), -1, &row, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (s.focused && (item.state & LVIS_FOCUSED)) DrawFocusRect(dc, &band);
}

void DrawOwnerRow(HWND hwnd, const ListViewState& s, HDC dc, int index) {
  const ListViewItem& item = s.items[index];
  // Selection is reported whether or not the list has the focus, unlike in DrawRow; the owner
  // decides how to show it.
  UINT state = ((item.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
               (s.focused && (item.state & LVIS_FOCUSED) ? ODS_FOCUS : 0) |
               (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  DRAWITEMSTRUCT draw{ODT_LISTVIEW, ControlId(hwnd), UINT(index), ODA_DRAWENTIRE, state, hwnd, dc,
                      ItemPartRect(hwnd, s, index, LVIR_BOUNDS), ULONG_PTR(item.data)};
  // Whatever fonts, colours or clipping the owner sets in the DC are undone before the next row.
  // After the message `item` must not be used, since the owner may have changed the list.
  int saved = SaveDC(dc);
  SendMessageA(GetParent(hwnd), WM_DRAWITEM, WPARAM(draw.CtlID), LPARAM(&draw));
  RestoreDC(dc, saved);
}

}  // namespace

// BeginPaint and EndPaint must stay paired on every path. The DC's text colour, background colour
// and mode are put back before it is released.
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
  if (IsIconView(hwnd)) {
    for (int i = 0; s.items.valid(i); ++i) DrawIconItem(hwnd, s, dc, i);
  } else {
    // Rows are read again after each one: the owner may change the list while it draws.
    for (int i = s.top; s.items.valid(i); ++i) {
      // Tests the row's top, so a last row that is only partly visible is still drawn.
      if (ItemPartRect(hwnd, s, i, LVIR_BOUNDS).top >= client.bottom) break;
      if (ownerDrawn) DrawOwnerRow(hwnd, s, dc, i);
      else DrawRow(hwnd, s, dc, i);
    }
  }
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  SetBkMode(dc, mode);
  EndPaint(hwnd, &ps);
}
