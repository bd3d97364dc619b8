// The report list of the wizard's address page: rows drawn as the other sortable lists draw
// them, and sorted by a column's text when its header is clicked, the direction switching on
// each click. Each list keeps its own sort state.
#pragma once

#include <array>

#include "platform/afx/afx.h"

class CWizardListCtrl : public CListCtrl {
 public:
  static constexpr int kSortedColumns = 20;
  // The direction a column was last sorted in.
  static constexpr int kNotSorted = 0;
  static constexpr int kAscending = 16;
  static constexpr int kDescending = 32;

  int Direction(int column) const;
  // Switches the column's direction (first descending) and sorts the rows by its texts.
  void SortByColumn(int column);

  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  // Its own drawing, focus changes and header clicks, passed on by the page.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::array<int, kSortedColumns> directions_{};
};
