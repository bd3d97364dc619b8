// The messages of the address-image window and pane that are their own (the address module's
// are in util/module_messages.h).
#pragma once

#include "platform/ui/ui_types.h"

// wParam a record block or 0; lParam 0 rebuilds from the current form and record, 1 shows the
// given record.
inline constexpr UINT WM_ADRS_IMAGE_REFRESH = 11004;
// Sent to itself at creation: the first layout and record.
inline constexpr UINT WM_ADRS_IMAGE_INIT = 11006;
// wParam the PrintJobRecord to print (copied), lParam 1 to close the window after the run.
inline constexpr UINT WM_ADRS_IMAGE_PRINT = 11008;
