// The report list of the address book's dialogs: whole rows drawn selected, texts that do not
// fit shortened with "...", the selection redrawn as the focus comes and goes, and rows sorted
// by the text of a clicked column, descending at the first click and switching at each next.
// The sort directions of the first 20 columns are shared by every such list of the module.
#pragma once

#include <string>

#include "platform/afx/control_classes.h"

inline constexpr int kSortableColumns = 20;
inline constexpr int kColumnUnsorted = 0;
inline constexpr int kColumnSortedAscending = 16;
inline constexpr int kColumnSortedDescending = 32;

class CSortListCtrl : public CListCtrl {
 public:
  // Every column of every list of the module starts unsorted.
  CSortListCtrl();

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // `text` when it fits `width` with `margin`, else its first bytes followed by "..." that fit
  // (one byte at least), never ending in half of a double-byte character.
  static std::string ShortenToFit(HDC dc, const std::string& text, int width, int margin);
  // The direction a column was last sorted in (kColumnUnsorted for columns 20 and up).
  static int SortDirection(int column);
  int SortColumn() const { return m_sortColumn; }

 protected:
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnFocusChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM column);

  int m_sortColumn = 0;
};
