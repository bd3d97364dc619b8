// CKeyComboBox: the To-Do categories of the data file in a drop-down list, each row with its
// colour and its record key.
#pragma once

#include <vector>

#include "platform/afx/afx.h"

class CKeyComboBox : public CComboBox {
 public:
  // The key of a category row (the rows the box added itself, from 0); 0 outside them.
  DWORD KeyAt(int categoryRow) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}

 protected:
  // Lists the categories when it is attached.
  void PreSubclassWindow() override;

 private:
  std::vector<DWORD> m_keys;
};
