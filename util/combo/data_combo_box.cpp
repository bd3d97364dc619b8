/*
 * Finds, reads and fills combo box lines through their item data. Everything goes by window
 * messages, so a plain combo handle serves as well as a CDataComboBox, which fills itself once
 * when it is attached to its window.
 */
#include "util/combo/data_combo_box.h"

#include "data/settings/prefs_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_loop.h"
#include "util/combo/group_table.h"

LRESULT SelectComboByData(HWND combo, DWORD_PTR value) {
  LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
  WPARAM chosen = 0;
  for (LRESULT i = 0; i < count; ++i) {
    // Item data holds 32-bit values, as it did where a pointer had 32 bits.
    if (DWORD(SendMessageA(combo, CB_GETITEMDATA, WPARAM(i), 0)) == DWORD(value)) {
      chosen = WPARAM(i);
      break;
    }
  }
  return SendMessageA(combo, CB_SETCURSEL, chosen, 0);
}

DWORD_PTR ComboDataAt(HWND combo, int index) {
  if (index < 0 || index >= SendMessageA(combo, CB_GETCOUNT, 0, 0)) return 0;
  return DWORD_PTR(SendMessageA(combo, CB_GETITEMDATA, WPARAM(index), 0));
}

void AddListedGroups(HWND combo, const void* dataPrefs) {
  for (const ListedGroup& group : ListedGroups(dataPrefs)) {
    LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(group.name.c_str()));
    // CB_ERR and CB_ERRSPACE are both negative; the group is then left out and the rest still go
    // in.
    if (index < 0) continue;
    // A sorting combo may place the line anywhere, so the returned index is used, not a running
    // count.
    SendMessageA(combo, CB_SETITEMDATA, WPARAM(index), LPARAM(group.id));
  }
}

void CDataComboBox::PreSubclassWindow() { AddListedGroups(m_hWnd, GetDataPrefsPtr()); }
