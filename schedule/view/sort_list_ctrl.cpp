#include "schedule/view/sort_list_ctrl.h"

#include <string>

#include "platform/base/mbstring.h"
#include "util/list_ctrl_ex.h"

namespace {

constexpr int kCellText = 260;

std::string CellText(HWND list, int row, int column) {
  char buffer[kCellText] = "";
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = kCellText;
  SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
  return buffer;
}

int RowOf(HWND list, LPARAM data) {
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = data;
  return int(SendMessageA(list, LVM_FINDITEMA, WPARAM(-1), LPARAM(&find)));
}

bool HasColumn(HWND list, int column) {
  LVCOLUMNA info{};
  info.mask = LVCF_WIDTH;
  return SendMessageA(list, LVM_GETCOLUMNA, WPARAM(column), LPARAM(&info)) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSortListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_KILLFOCUS, OnSetfocus)
  ON_NOTIFY_REFLECT(NM_SETFOCUS, OnSetfocus)
  ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnclick)
END_MESSAGE_MAP()

void CSortListCtrl::SetSortColumn(int column, uint32_t attribute) {
  if (column == 0) {
    m_attributes.clear();
    m_attributes.push_back(attribute);
    return;
  }
  if (column < 0) return;
  if (size_t(column) >= m_attributes.size()) m_attributes.resize(size_t(column) + 1, 0);
  m_attributes[size_t(column)] = attribute;
}

uint32_t CSortListCtrl::GetAttribute(int column) const {
  return column >= 0 && size_t(column) < m_attributes.size() ? m_attributes[size_t(column)] : 0;
}

int CSortListCtrl::SortByColumn(int column, uint32_t direction) {
  m_direction = direction;
  m_sortColumn = column;
  return SortItems(&CSortListCtrl::Compare, DWORD_PTR(this)) ? 1 : 0;
}

int CALLBACK CSortListCtrl::Compare(LPARAM first, LPARAM second, LPARAM self) {
  return reinterpret_cast<const CSortListCtrl*>(self)->CompareRows(first, second);
}

int CSortListCtrl::CompareRows(LPARAM first, LPARAM second) const {
  std::vector<int> order{m_sortColumn};
  for (int c = 0; c < m_sortColumn; ++c) order.push_back(c);
  for (int c = m_sortColumn + 1; HasColumn(m_hWnd, c); ++c) order.push_back(c);
  const int a = RowOf(m_hWnd, first);
  const int b = RowOf(m_hWnd, second);
  for (int column : order) {
    std::string x = CellText(m_hWnd, a, column);
    std::string y = CellText(m_hWnd, b, column);
    // A column the owner gave no attribute sorts ascending.
    if (GetAttribute(column) == kColumnDescending) std::swap(x, y);
    int result = _mbscmp(reinterpret_cast<const unsigned char*>(x.c_str()), reinterpret_cast<const unsigned char*>(y.c_str()));
    if (result != 0) return result;
  }
  return 0;
}

void CSortListCtrl::OnColumnclick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
  if (column < 0 || size_t(column) >= m_attributes.size()) return;
  CWaitCursor wait;
  uint32_t& attribute = m_attributes[size_t(column)];
  m_direction = attribute;
  attribute = attribute == kColumnAscending ? kColumnDescending : kColumnAscending;
  SortByColumn(column, attribute);
}

void CSortListCtrl::OnSetfocus(NMHDR*, LRESULT* result) {
  RepaintSelectedItems();
  *result = 0;
}

void CSortListCtrl::DrawItem(LPDRAWITEMSTRUCT item) { DrawSortableListRow(m_hWnd, item); }

void CSortListCtrl::RepaintSelectedItems() { RepaintSelectedRows(m_hWnd); }
