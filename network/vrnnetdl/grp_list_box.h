// CGrpListBox: the group list of the select and release dialogs, each row an icon square and
// the group's name. In select mode a shown group carries the person icon, in release mode a
// writable group the sheet with the pencil.
#pragma once

#include "platform/afx/afx.h"

class CGrpListBox : public CListBox {
 public:
  enum class Mode { kSelect, kRelease };
  void SetMode(Mode mode) { mode_ = mode; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 private:
  Mode mode_ = Mode::kSelect;
};

// Makes the list a whole number of rows high (plus 2 pixels), its other edges kept.
void FitListToItems(CListBox* list);
