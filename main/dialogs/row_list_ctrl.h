// CRowListCtrl: a report list that selects and draws whole rows, each column's text shortened
// to its width with "..."; the first column's leading blanks (numbers padded for sorting) are
// not drawn. It sorts nothing itself.
#pragma once

#include "platform/afx/afx.h"

class CRowListCtrl : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  // The selection band is drawn only while the list has the focus: it is repainted when that
  // changes.
  void OnFocusChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
