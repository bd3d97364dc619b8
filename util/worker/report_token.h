// Report tokens: the context a dialog gives the data library's worker threads instead of
// itself. A token stands for the dialog's window while the dialog listens, so that a report
// arriving after the dialog went (a server search runs to its time-out) finds no window instead
// of a freed object. Safe to call from any thread.
#pragma once

#include "platform/base/types.h"

// A new token for the window; never one handed out before.
VRN_SHARED void* OpenReportToken(HWND window);
// The token no longer stands for a window.
VRN_SHARED void CloseReportToken(void* token);
// The window of an open token; 0 for a closed or unknown one.
VRN_SHARED HWND ReportTokenWindow(void* token);
