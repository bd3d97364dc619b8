// The styles the program's dialog templates share, so that every dialog of a kind looks and
// keys alike.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"

// A modal dialog with a title bar and a close box.
inline constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A page inside a dialog (a tab's contents).
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL | DS_SETFONT | DS_3DLOOK;
// The id of an item the code never asks for: labels, frames.
inline constexpr int kStatic = 0xFFFF;

inline constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// A number typed in, and the arrows after it that step it (the number is their buddy).
inline constexpr DWORD kNumberStyle = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kUpDownStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
inline constexpr DWORD kPasswordEdit = ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
inline constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// A date typed or picked from the list.
inline constexpr DWORD kDateBox = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
