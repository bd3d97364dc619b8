/*
 * Passes a dialog's help request to WinHelp with the entry help file.
 */
#include "address/entry/address_help.h"

#include "address/entry/entry_page.h"
#include "util/vrnutl.h"

BOOL ShowAddressHelp(HWND window, UINT command, ULONG_PTR data) {
  return WinHelp(window, EntryHelpFile(), command, data);
}
