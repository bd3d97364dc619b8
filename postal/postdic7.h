// The exports of the postal dictionary library postdic7: postal code to address and back over
// zipdic7.dat, the user dictionary and its dialog, and the splitting of addresses. Texts are
// code page 932.
#pragma once

#include "platform/base/global_memory.h"
#include "platform/ui/ui_types.h"

// Loads the dictionary from the folder of `module` (counted: only the first call reads);
// `progress` (may be 0) is a progress bar moved from 0 to 100. 1 available, 0 not.
VRN_API int InitZipAdrsData7(HMODULE module, HWND progress);
// Releases one load; the last frees everything. Returns 1.
VRN_API int FreeZipAdrsData7();

// Lists the addresses of a code of one to seven digits (a hyphen after the third allowed,
// removed from `code` in place): user entries first, then "123-4567 : address" items. Returns
// the number of dictionary items.
VRN_API int ZipAdr_Search_LB7(HWND list, char* code);
// Copies the code of the selected item into `edit`; 0 when nothing is selected.
VRN_API int GetZip_LB7(HWND list, HWND edit);
// The same for a combo box, whose own edit text stays; the code goes into that edit.
VRN_API int ZipAdr_Search_CB7(HWND combo, char* code);
VRN_API int GetZip_CB7(HWND combo);

// Lists the entries an address names (`address`, at most 255 bytes in a buffer of 512, has its
// digits turned into kanji numerals in place). Returns the number of items.
VRN_API int AdrZip_Search_LB7(HWND list, char* address);
// Copies code and address of the selected item into the two edits; 0 when nothing is selected.
VRN_API int GetAdrs_LB7(HWND list, HWND addressEdit, HWND codeEdit);
VRN_API int AdrZip_Search_CB7(HWND combo, char* address);
VRN_API int GetAdrs_CB7(HWND combo, HWND codeEdit);

// The user dictionary dialog, modal over `owner`; returns 1 after it closes.
VRN_API int ZipAdrUserDicDialog7(HWND owner);
VRN_API INT_PTR ZipAdrUserDicDlgProc7(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Splits an address into prefecture, town part and rest: a movable block holding a
// SeparatedAddress, which the caller frees; 0 when the dictionary is not loaded, the text is
// empty or longer than 255 bytes. `designatedCity` non-zero lets a city be followed by its ward.
VRN_API HGLOBAL Separate_Address(const char* address, int designatedCity);
