// The exports of the utility library vrnutl: help, message boxes and small shared helpers.
#pragma once

#include "platform/ui/ui_types.h"
#include "platform/afx/cstring.h"
#include "util/sync/server_names.h"
#include "util/sync/sync_questions.h"
#include "util/picture/pictures.h"
#include "util/win_help_commands.h"

// Shows help from `helpFile` (a full path) through HTML Help, the old help-file names mapped
// onto the compiled help files. A missing file is reported in a box and gives FALSE. `data` is
// the context id (HELP_CONTEXT) or the address of the caller's zero-terminated pairs of control
// and context ids (HELP_CONTEXTMENU, HELP_WM_HELP). TRUE when a help window came back.
VRN_API BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);
// MessageBoxA with the application's top-level window disabled while the box is up.
VRN_API int MessageBoxPlus(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// Appends the mark put behind marked records ("●") and returns the same text.
VRN_API CString* SetMarkData(CString* text);
// The running system's version: 1 Win32s; 20, 21, 22 the NT family (other, 4, 5); 10, 11, 12
// the Windows 95 family (other, minor 0, minor 1); 0 when the version cannot be read.
VRN_API int U_GetOSVersion();
