// The clipboard, shared with the desktop through Qt: CF_TEXT travels as text (code page 932
// inside, UTF-8 outside), registered formats as bytes under a MIME type of their name. Data are
// global-memory blocks: SetClipboardData takes the block over, GetClipboardData's block stays
// the clipboard's until it is next emptied.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_UNICODETEXT = 13;

// Opens the clipboard for the window's changes; FALSE when another window has it open.
VRN_API BOOL OpenClipboard(HWND owner);
VRN_API BOOL CloseClipboard();
// Empties it and makes the opening window its owner; needs it open.
VRN_API BOOL EmptyClipboard();
// Puts a block under a format (the clipboard takes it over); returns the block, 0 on failure.
VRN_API HANDLE SetClipboardData(UINT format, HANDLE data);
// The block of a format, 0 when there is none; needs the clipboard open.
VRN_API HANDLE GetClipboardData(UINT format);
VRN_API BOOL IsClipboardFormatAvailable(UINT format);
// The number of a format by name (0xC000 and up), the same for every process of the session.
VRN_API UINT RegisterClipboardFormatA(LPCSTR name);
VRN_API HWND GetClipboardOwner();
