// The messages between the address-image window and the runs that print what it shows.
#pragma once

#include "platform/ui/ui_types.h"

// wParam the record count, lParam the run's window object.
inline constexpr UINT WM_ADRS_IMAGE_RUNSTART = 11300;
inline constexpr UINT WM_ADRS_IMAGE_RUNEND = 11301;
// wParam a record block (0: no record follows), lParam the record number. To the image window
// the block is its own from then on; to a run it means: print this record.
inline constexpr UINT WM_ADRS_IMAGE_RUNRECORD = 11302;
inline constexpr UINT WM_ADRS_IMAGE_RUNPREV = 11303;
inline constexpr UINT WM_ADRS_IMAGE_RUNNEXT = 11304;
