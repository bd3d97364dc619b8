/*
 * Sorts a report list by the text of the clicked column. The click comes back to the list through
 * OnChildNotify, which has SortByColumn switch the direction, collect the column's texts and sort.
 * The item data is the key that joins a row to its text, so rows sharing one value would also
 * share one text.
 */
#include "addressprint/wizard/wizard_list_ctrl.h"

#include <map>
#include <string>

#include "platform/base/mbstring.h"
#include "util/list_ctrl_ex.h"

namespace {

// What a row's cell is read up to, its NUL included.
constexpr int kCellTextLimit = 512;

struct SortTexts {
  std::map<LPARAM, std::string> byData;
  bool descending = false;
};

// The list hands over the rows' item data, not their indexes. Descending order comes from swapping
// the two operands; an unknown key compares as empty text.
int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM sort) {
  const auto* texts = reinterpret_cast<const SortTexts*>(sort);
  auto textOf = [&](LPARAM data) {
    auto found = texts->byData.find(data);
    return reinterpret_cast<const unsigned char*>(found != texts->byData.end() ? found->second.c_str() : "");
  };
  return texts->descending ? _mbscmp(textOf(second), textOf(first)) : _mbscmp(textOf(first), textOf(second));
}

}  // namespace

int CWizardListCtrl::Direction(int column) const {
  return column >= 0 && column < kSortedColumns ? directions_[size_t(column)] : kNotSorted;
}

void CWizardListCtrl::SortByColumn(int column) {
  if (column < 0 || column >= kSortedColumns) return;
  int& direction = directions_[size_t(column)];
  // A fresh column holds 0, so it turns to 32, then 16, then 32 again. Other columns keep their
  // directions.
  direction = direction == kDescending ? kAscending : kDescending;
  SortTexts texts;
  texts.descending = direction == kDescending;
  // The texts are read before sorting starts, as row numbers shift during it. SortItems returns
  // only when done, so the local map may be passed by address.
  for (int row = 0, rows = GetItemCount(); row < rows; ++row)
    texts.byData[LPARAM(GetItemData(row))] = ListCellText(m_hWnd, row, column, kCellTextLimit);
  SortItems(CompareRows, DWORD_PTR(&texts));
}

void CWizardListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) { DrawSortableListRow(m_hWnd, draw, true); }

BOOL CWizardListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->hwndFrom != m_hWnd) return CListCtrl::OnChildNotify(message, wParam, lParam, result);
    if (header->code == NM_SETFOCUS || header->code == NM_KILLFOCUS) {
      RepaintSelectedRows(m_hWnd);
      return FALSE;  // the page may want them too
    }
    if (header->code == LVN_COLUMNCLICK) {
      // TRUE ends the handling here, unlike the focus notifications above.
      SortByColumn(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
      if (result != nullptr) *result = 0;
      return TRUE;
    }
  }
  return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}
