// The report list of the schedule module's list dialogs (search results and the like): drawn
// as the sortable lists of the other modules, sorted by a clicked column whose direction
// switches on each click, ties broken by the other columns, each in its own direction.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afx.h"

inline constexpr uint32_t kColumnAscending = 16;
inline constexpr uint32_t kColumnDescending = 32;

class CSortListCtrl : public CListCtrl {
 public:
  // Column 0 empties the attributes and appends this one; another column stores it at its
  // index, growing the attributes with zeros.
  void SetSortColumn(int column, uint32_t attribute);
  // No column sorts: header clicks change nothing.
  void ClearSortColumns() { m_attributes.clear(); }
  // Makes `direction` current and sorts by the column; the list view's answer.
  int SortByColumn(int column, uint32_t direction);
  uint32_t GetAttribute(int column) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void RepaintSelectedItems();
  void OnColumnclick(NMHDR* header, LRESULT* result);
  void OnSetfocus(NMHDR* header, LRESULT* result);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM self);
  int CompareRows(LPARAM first, LPARAM second) const;

  std::vector<uint32_t> m_attributes;
  uint32_t m_direction = kColumnAscending;
  int m_sortColumn = 0;
};
