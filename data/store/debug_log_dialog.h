// The debug-log settings dialog, offered at the library's start while Shift and Ctrl are held:
// whether the library writes its trace, and into one file or a new numbered file at each start.
#pragma once

#include "platform/base/types.h"

inline constexpr int IDD_DEBUG_LOG = 111;
inline constexpr int IDC_DEBUG_LOG_ON = 1008;
inline constexpr int IDC_DEBUG_LOG_OVERWRITE = 1009;
inline constexpr int IDC_DEBUG_LOG_NUMBERED = 1010;
inline constexpr int IDC_DEBUG_LOG_TEXT = 1011;

// Whether Shift and Ctrl are both held down.
bool DebugSwitchHeld();

// Runs the dialog modally for a program kind, owned by the library's window when that window
// exists. OK stores the chosen mode for the program (WriteDebugMode); Cancel stores nothing.
// Returns IDOK or IDCANCEL, -1 when the dialog could not be made.
INT_PTR ShowDebugLogDialog(int programKind);
