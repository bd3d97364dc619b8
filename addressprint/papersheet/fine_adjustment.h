// The fine adjustment of an item form's positions in the address-image window.
#pragma once

#include "addressprint/forms/form_context.h"
#include "platform/afx/afx.h"

// Hides the open image window, lets the user move `form`'s items (0.1 mm on the paper;
// category, paper and form from 1) in the window's fine adjustment, modally over `owner`, drawn
// with `switches` (the selection's when null), and shows the open window again. True after OK, with the items changed in
// place.
bool AdjustFormInImageWindow(CWnd* owner, FormContext* form, const LayoutSwitches* switches);
