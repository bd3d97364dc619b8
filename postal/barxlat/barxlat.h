// The export of the customer barcode library barxlat.
#pragma once

#include "platform/base/types.h"

// Turns a postal code (7 digits, other characters passed over) and an address (code page 932)
// into the customer barcode string: `barcode` (24 bytes) receives "!", 20 code characters, the
// check character, '"' and NUL for results 0 (checked, or built from the address alone when no
// lookup source could be used) and 11 (the code is unknown to the lookup source), and stays as
// it was for 1 (bad arguments) and 2 (address and code disagree). A non-zero `trace` appends
// the conversion's trace to barxlat.LOG in the user's data folder.
VRN_API int AdrsToBarCode(const char* postalCode, const char* address, char* barcode, int trace);
