/*
 * Sorts a report list by a clicked column from texts gathered beforehand, and shortens cell texts
 * while drawing. A click flips the column's direction, reads the column into a map keyed by item
 * data, sorts, and empties the map. The comparison is a static callback without access to the
 * list, so it finds direction and texts in file-level variables that all instances share. Item
 * data must therefore differ from row to row, or rows would be compared by one another's text.
 */
#include "address/view/sort_list_ctrl.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/afx/wait_cursor.h"
#include "platform/base/cp932.h"
#include "platform/base/mbstring.h"
#include "util/list_ctrl_ex.h"

namespace {

// A cell holds at most 511 bytes.
constexpr int kCellBytes = 512;
constexpr char kDots[] = "...";

int g_sortDirections[kSortableColumns];
// The sorted column's texts by item data, read once before a sort.
std::map<LPARAM, std::string> g_sortTexts;

int Width(HDC dc, const char* text, size_t bytes) {
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text, int(bytes), &size);
  return size.cx;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSortListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_KILLFOCUS, OnFocusChange)
  ON_NOTIFY_REFLECT(NM_SETFOCUS, OnFocusChange)
  ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
END_MESSAGE_MAP()

CSortListCtrl::CSortListCtrl() { std::memset(g_sortDirections, 0, sizeof g_sortDirections); }

int CSortListCtrl::SortDirection(int column) {
  return column >= 0 && column < kSortableColumns ? g_sortDirections[column] : kColumnUnsorted;
}

std::string CSortListCtrl::ShortenToFit(HDC dc, const std::string& text, int width, int margin) {
  if (text.empty() || Width(dc, text.data(), text.size()) + margin <= width) return text;
  const int dots = Width(dc, kDots, 3);
  // The widths grow with the bytes kept: the most that fit, found by halving.
  size_t low = 1;
  // The whole text is already known not to fit, so at least one byte goes.
  size_t high = text.size() - 1;
  while (low < high) {
    // Rounding up lets the search end: with low 1 and high 2 the middle is 2, where rounding down
    // would repeat 1 forever.
    size_t middle = (low + high + 1) / 2;
    if (Width(dc, text.data(), middle) + dots + margin <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  size_t kept = low;
  // The last byte kept must not open a double-byte character.
  size_t start = 0;
  // At least 1, so that the walk over the characters always advances.
  auto length = [&](size_t at) { return size_t(std::max(1, Cp932CharLength(text.c_str() + at))); };
  while (start + length(start) < kept) start += length(start);
  // In a text of double-byte characters, kept 3 ends inside the second one and drops to 2; kept 4
  // stays.
  if (start + length(start) > kept) kept = start;
  return text.substr(0, kept) + kDots;
}

void CSortListCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
  DrawSortableListRow(m_hWnd, item, true, &CSortListCtrl::ShortenToFit);
}

void CSortListCtrl::OnFocusChange(NMHDR*, LRESULT* result) {
  RepaintSelectedRows(m_hWnd);
  *result = 0;
}

void CSortListCtrl::OnColumnClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
  if (column < 0 || column >= kSortableColumns) return;
  CWaitCursor wait;
  m_sortColumn = column;
  int& direction = g_sortDirections[column];
  // Set before sorting because the comparison reads it: unsorted becomes 32, then 16, then 32
  // again.
  direction = direction == kColumnSortedDescending ? kColumnSortedAscending : kColumnSortedDescending;
  g_sortTexts.clear();
  for (int row = 0, rows = GetItemCount(); row < rows; ++row) g_sortTexts[LPARAM(GetItemData(row))] = ListCellText(m_hWnd, row, column, kCellBytes);
  SortItems(&CSortListCtrl::CompareRows, DWORD_PTR(column));
  g_sortTexts.clear();
}

int CALLBACK CSortListCtrl::CompareRows(LPARAM first, LPARAM second, LPARAM column) {
  const int direction = SortDirection(int(column));
  if (direction == kColumnUnsorted) return 0;
  auto textOf = [](LPARAM data) {
    auto found = g_sortTexts.find(data);
    return found != g_sortTexts.end() ? found->second.c_str() : "";
  };
  const char* a = textOf(first);
  const char* b = textOf(second);
  if (direction == kColumnSortedDescending) std::swap(a, b);
  return _mbscmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b));
}
