// The fine adjustment of an item form's positions in the address-image window, with a record
// shown on the form and the layout switches of the sheet.
#pragma once

#include "addressprint/forms/form_context.h"

// Hides the image window, lets the user move `form`'s items (0.1 mm on the paper; category,
// paper and form from 1) in the window's fine-adjustment mode, modally over `owner`, and shows
// the window again. True after OK, with the items changed in place.
bool AdjustFormInImageWindow(HWND owner, FormContext* form, const int* layoutSwitches);
