#include "util/list_ctrl_ex.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/base/mbstring.h"

namespace {

constexpr int kTextBuffer = 260;
// What a row drawer reads of a cell.
constexpr int kCellTextBuffer = 512;

// The sort state shared by every list of the process (user-interface thread only).
std::vector<ULONG>& SortAttributes() {
  static auto* attributes = new std::vector<ULONG>;
  return *attributes;
}
ULONG g_direction = kSortAscending;
// The sort column's texts by item data. Kept by value rather than in an array indexed by the
// data, so that a large item data cannot make the table huge.
std::map<LPARAM, std::string>& SortTexts() {
  static auto* texts = new std::map<LPARAM, std::string>;
  return *texts;
}

void ClearSortState() {
  SortAttributes().clear();
  SortTexts().clear();
}

int TextWidth(HDC dc, const char* text, int bytes) {
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text, bytes, &size);
  return size.cx;
}

std::string ShortenWithBuffer(HDC dc, const std::string& text, int width, int margin) {
  return CListCtrlEx::MakeShortString(dc, text.c_str(), width, margin);
}

RECT ItemRect(HWND list, int row, LONG part) {
  RECT rect{part, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(&rect));
  return rect;
}

void DrawCell(HDC dc, LPCSTR text, RECT rect, UINT alignment) {
  DrawTextA(dc, text, -1, &rect, alignment | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);
}

}  // namespace

CListCtrlEx::CListCtrlEx() { ClearSortState(); }

CListCtrlEx::~CListCtrlEx() {
  ClearSortState();
  if (m_hWnd != 0 && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CListCtrlEx::SetSortAttribute(int column, ULONG attribute) {
  std::vector<ULONG>& attributes = SortAttributes();
  if (column == 0) {
    attributes.push_back(attribute);
    return;
  }
  if (column < 0) return;
  if (size_t(column) >= attributes.size()) attributes.resize(size_t(column) + 1, 0);
  attributes[size_t(column)] = attribute;
}

void CListCtrlEx::DoSortFunc(int column, ULONG direction) {
  g_direction = direction;
  l_SortItems(&CListCtrlEx::CompareItems, ULONG(column));
}

int CListCtrlEx::l_SortItems(PFNLVCOMPARE compare, ULONG column) {
  std::map<LPARAM, std::string>& texts = SortTexts();
  texts.clear();
  int rows = int(SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(m_hWnd, LVM_GETITEMA, 0, LPARAM(&item));
    texts[item.lParam] = ListCellText(m_hWnd, row, int(column), kTextBuffer);
  }
  return int(SendMessageA(m_hWnd, LVM_SORTITEMS, WPARAM(column), reinterpret_cast<LPARAM>(compare)));
}

int CListCtrlEx::CompareItems(LPARAM first, LPARAM second, LPARAM) {
  const std::map<LPARAM, std::string>& texts = SortTexts();
  auto textOf = [&](LPARAM data) {
    auto found = texts.find(data);
    return found != texts.end() ? found->second.c_str() : "";
  };
  const char* a = textOf(first);
  const char* b = textOf(second);
  if (g_direction != kSortAscending) std::swap(a, b);
  return _mbscmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b));
}

LPCSTR CListCtrlEx::MakeShortString(HDC dc, LPCSTR text, int columnWidth, int offset) {
  static char shortened[kTextBuffer];
  static const char kDots[] = "...";
  if (text == nullptr) return "";
  int length = int(std::strlen(text));
  if (length == 0 || TextWidth(dc, text, length) + offset <= columnWidth) return text;
  int dots = TextWidth(dc, kDots, 3);
  // Only whole characters, and no more than the buffer holds beside the dots.
  int limit = std::min(length - 1, kTextBuffer - 4);
  int best = 0;
  for (int bytes = 0; bytes < limit;) {
    int next = bytes + (IsCp932LeadByte(BYTE(text[bytes])) && bytes + 1 < length ? 2 : 1);
    if (next > limit || TextWidth(dc, text, next) + offset + dots > columnWidth) break;
    best = bytes = next;
  }
  std::memcpy(shortened, text, size_t(best));
  std::memcpy(shortened + best, kDots, sizeof kDots);
  return shortened;
}

void CListCtrlEx::DrawItem(LPDRAWITEMSTRUCT draw) { DrawSortableListRow(m_hWnd, draw); }

void DrawSortableListRow(HWND list, LPDRAWITEMSTRUCT draw, bool trimFirstColumn, CellShortener shorten) {
  if (shorten == nullptr) shorten = ShortenWithBuffer;
  static char itemText[kCellTextBuffer];
  HDC dc = draw->hDC;
  int row = int(draw->itemID);
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
  item.iItem = row;
  item.stateMask = 0xFFFF;
  item.pszText = itemText;
  item.cchTextMax = kCellTextBuffer;
  itemText[0] = '\0';
  SendMessageA(list, LVM_GETITEMA, 0, LPARAM(&item));

  bool highlighted = (item.state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0;
  RECT bounds = ItemRect(list, row, LVIR_BOUNDS);
  RECT label = ItemRect(list, row, LVIR_LABEL);
  RECT icon = ItemRect(list, row, LVIR_ICON);
  RECT band{label.left, bounds.top, bounds.right, bounds.bottom};
  COLORREF oldText = GetTextColor(dc), oldBack = GetBkColor(dc);
  COLORREF listBack = COLORREF(SendMessageA(list, LVM_GETBKCOLOR, 0, 0));
  COLORREF paper = highlighted ? GetSysColor(COLOR_HIGHLIGHT) : listBack;
  SetTextColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : COLORREF(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0)));
  SetBkColor(dc, paper);
  HBRUSH brush = CreateSolidBrush(paper);
  FillRect(dc, &band, brush);
  DeleteObject(brush);

  UINT style = ILD_TRANSPARENT;
  COLORREF blend = CLR_NONE;
  if (item.state & LVIS_CUT) {
    style = ILD_BLEND50;
    blend = listBack;
  } else if (highlighted) {
    style = ILD_BLEND50;
    blend = GetSysColor(COLOR_HIGHLIGHT);
  }
  UINT stateImage = (item.state & LVIS_STATEIMAGEMASK) >> 12;
  HIMAGELIST states = HIMAGELIST(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  if (stateImage > 0 && states != 0) {
    ImageList_Draw(states, int(stateImage) - 1, dc, draw->rcItem.left, draw->rcItem.top, ILD_TRANSPARENT);
  }
  HIMAGELIST icons = HIMAGELIST(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
  if (icons != 0 && icon.right - icon.left > 1) {
    ImageList_DrawEx(icons, item.iImage, dc, icon.left, icon.top, 16, 16, listBack, blend,
                     style | (item.state & LVIS_OVERLAYMASK));
  }

  RECT first{label.left + 2, label.top, label.right - 2, label.bottom};
  const char* firstText = itemText;
  while (trimFirstColumn && *firstText == ' ') ++firstText;
  DrawCell(dc, shorten(dc, firstText, int(first.right - first.left), 4).c_str(), first, DT_LEFT);
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH;
  LONG left = label.right;
  for (int c = 1; SendMessageA(list, LVM_GETCOLUMNA, WPARAM(c), LPARAM(&column)); ++c) {
    RECT cell{left, bounds.top, left + column.cx, bounds.bottom};
    left = cell.right;
    std::string text = ListCellText(list, row, c, kCellTextBuffer);
    if (text.empty()) continue;
    std::string shown = shorten(dc, text, column.cx, 12);
    UINT alignment = DT_LEFT;
    if (shown == text) {
      int format = column.fmt & LVCFMT_JUSTIFYMASK;
      alignment = format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    }
    RECT inner{cell.left + 6, cell.top, cell.right - 6, cell.bottom};
    DrawCell(dc, shown.c_str(), inner, alignment);
  }
  if ((item.state & LVIS_FOCUSED) && ::GetFocus() == list) DrawFocusRect(dc, &band);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
}

void CListCtrlEx::RepaintSelectedItems() { RepaintSelectedRows(m_hWnd); }

std::string ListCellText(HWND list, int row, int column, int limit) {
  std::string buffer(size_t(std::max(1, limit)), '\0');
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = buffer.data();
  item.cchTextMax = int(buffer.size());
  SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
  buffer.resize(strnlen(buffer.c_str(), buffer.size()));
  return buffer;
}

void RepaintSelectedRows(HWND list) {
  int focused = int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
  if (focused >= 0) {
    RECT rect = ItemRect(list, focused, LVIR_BOUNDS);
    ::InvalidateRect(list, &rect, FALSE);
  }
  if (!(GetWindowLongA(list, GWL_STYLE) & LVS_SHOWSELALWAYS)) {
    for (int row = int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); row >= 0;
         row = int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED))) {
      RECT rect = ItemRect(list, row, LVIR_BOUNDS);
      ::InvalidateRect(list, &rect, FALSE);
    }
  }
  ::UpdateWindow(list);
}

void CListCtrlEx::OnSetfocus(NMHDR*, LRESULT* result) {
  RepaintSelectedItems();
  *result = 0;
}

void CListCtrlEx::OnKillfocus(NMHDR* header, LRESULT* result) { OnSetfocus(header, result); }

void CListCtrlEx::OnColumnclick(NMHDR* header, LRESULT* result) {
  *result = 0;
  int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
  std::vector<ULONG>& attributes = SortAttributes();
  HCURSOR previous = SetCursor(LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT)));
  if (column >= 0 && size_t(column) < attributes.size()) {
    ULONG& attribute = attributes[size_t(column)];
    attribute = attribute == kSortAscending ? kSortDescending : kSortAscending;
    DoSortFunc(column, attribute);
  }
  SortTexts().clear();
  SetCursor(previous);
}

BOOL CListCtrlEx::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM) {
    auto* draw = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    if (draw == nullptr || draw->hwndItem != m_hWnd) return FALSE;
    DrawItem(draw);
    *result = TRUE;
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr || header->hwndFrom != m_hWnd) return FALSE;
  switch (header->code) {
    case NM_SETFOCUS: OnSetfocus(header, result); return TRUE;
    case NM_KILLFOCUS: OnKillfocus(header, result); return TRUE;
    case LVN_COLUMNCLICK: OnColumnclick(header, result); return TRUE;
    default: return FALSE;
  }
}
