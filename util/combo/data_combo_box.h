// What CDataComboBox does, over the combo box's window: selecting entries by their item data
// and filling the list with the groups of the data-file preferences. The class itself waits
// for the class library's CComboBox and calls these.
#pragma once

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
