// The postal-code dictionary of postdic7 as the address module uses it: loaded once per module
// lifetime (the library counts its loads) and released at the module's end.
#pragma once

#include "platform/ui/ui_types.h"

// Loads the dictionary, moving `progress` (may be 0); 1 when it is available. The result is
// also handed to the address data (SetZipDictionaryLoaded).
int LoadPostalDictionary(HWND progress);
// Gives back the load taken by LoadPostalDictionary, when one was taken.
void ReleasePostalDictionary();
