// The data combo box of the main program's dialogs: a combo box that selects entries by their
// item data and fills itself with the groups of the data-file preferences. The functions work
// on any combo box window; CDataComboBox is the class the dialogs subclass their control with.
#pragma once

#include "platform/afx/control_classes.h"
#include "platform/ui/ui_types.h"

// Selects the first entry whose item data equals `value` (compared as 32-bit values, so a
// negative group id matches however it was widened); without one, entry 0 (nothing on an
// empty list). Returns the result of CB_SETCURSEL.
LRESULT SelectComboByData(HWND combo, DWORD_PTR value);
// The item data of an entry; 0 for a negative index or one past the end.
DWORD_PTR ComboDataAt(HWND combo, int index);
// Adds every listed group of the data-file preferences `dataPrefs` (see ListedGroups), in
// table order, with its name as text and its id as item data.
void AddListedGroups(HWND combo, const void* dataPrefs);

class CDataComboBox : public CComboBox {
 public:
  // Selects the first entry whose item data is `value`, else entry 0 (nothing on an empty
  // list); returns the result of the selection.
  int SelectByData(DWORD_PTR value) { return int(SelectComboByData(m_hWnd, value)); }
  // The item data of an entry; 0 for a negative index or one past the end.
  DWORD_PTR GetDataAt(int index) const { return ComboDataAt(m_hWnd, index); }

 protected:
  // On attaching to its window: the listed groups of the open data-file preferences. The base
  // class's step is not called.
  void PreSubclassWindow() override;
};
