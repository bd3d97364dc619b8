// The postal-code dictionary of postdic7 as the address module uses it: loaded at most once per
// module lifetime (a failed load is not tried again; the library counts its loads) and released
// at the module's end.
#pragma once

#include "platform/ui/ui_types.h"

// Loads the dictionary, moving `progress` (may be 0), unless it was tried before; 1 when it is
// available. The result is also handed to the address data (SetZipDictionaryLoaded).
int LoadPostalDictionary(HWND progress);
// The same without a progress bar, for the first use of the dictionary.
inline int EnsurePostalDictionary() { return LoadPostalDictionary(0); }
// Whether a load was tried.
bool PostalDictionaryTried();
// Gives back the load taken by LoadPostalDictionary, when one was taken.
void ReleasePostalDictionary();
