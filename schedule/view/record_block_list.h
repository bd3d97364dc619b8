// A list box that owns the record blocks in its lines' item data: each block is freed with its
// line, when the line is deleted, the list emptied or the window destroyed.
#pragma once

#include "platform/afx/control_classes.h"

class CRecordBlockList : public CListBox {
 public:
  void DeleteItem(LPDELETEITEMSTRUCT item) override;
};
