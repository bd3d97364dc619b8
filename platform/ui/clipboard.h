// The clipboard: one for the whole session, shared by every process of it. Blocks are
// global-memory handles: SetClipboardData takes ownership of the block it is given;
// GetClipboardData returns a block the clipboard keeps owning (lock and read it, never free it),
// valid until the clipboard is next opened or emptied. CF_TEXT is code page 932 text; when a real display
// exists it is also carried to and from the desktop's clipboard as UTF-8 with "\n" line ends,
// so that text copied here can be pasted into other programs and the other way round.
#pragma once

#include "platform/ui/ui_types.h"
#include "platform/ui/window_styles.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_PALETTE = 9;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT CF_ENHMETAFILE = 14;

inline constexpr DWORD ERROR_CLIPBOARD_NOT_OPEN = 1418;

// The number of the format registered under `name` (ASCII case ignored): from 0xC000 up, the
// same in every process of the session. 0 when the name is empty or longer than 255 bytes.
VRN_API UINT RegisterClipboardFormatA(LPCSTR name);
// Opens the clipboard for `window` (0: for this thread). Fails with ERROR_ACCESS_DENIED while
// another window, thread or process has it open; opening again for the same window succeeds.
VRN_API BOOL OpenClipboard(HWND window);
// Closes the clipboard; what was set while it was open becomes visible to every process.
// FALSE when it was not open, or the new contents could not be stored (they are then lost to
// the other processes and the old contents stay for them).
VRN_API BOOL CloseClipboard();
// Removes every format and frees their blocks; the window that opened the clipboard becomes
// its owner. Needs the clipboard open (ERROR_CLIPBOARD_NOT_OPEN).
VRN_API BOOL EmptyClipboard();
// Puts a global-memory block on the clipboard under a format (a standard one whose data is a
// block, such as CF_TEXT or CF_DIB, or a registered one), replacing and freeing the block that
// format had. A CF_METAFILEPICT block travels with its metafile, which the clipboard owns with
// it from then on; a reader gets a block and metafile of its own process. Other formats whose
// data are GDI handles (CF_BITMAP, CF_PALETTE, CF_ENHMETAFILE) cannot travel between processes
// as bytes and are refused. Returns the block, which the clipboard
// owns from then on; 0 on failure (not open, an unsupported format, not a block, or the
// contents would grow beyond the clipboard's limits), and the caller still owns it.
VRN_API HANDLE SetClipboardData(UINT format, HANDLE block);
// The block of a format, owned by the clipboard; 0 when the format is not there or the
// clipboard is not open (ERROR_CLIPBOARD_NOT_OPEN).
VRN_API HANDLE GetClipboardData(UINT format);
// Whether the clipboard holds a format; the clipboard need not be open.
VRN_API BOOL IsClipboardFormatAvailable(UINT format);
// The format after `format` (0: the first one) in the order they were set; 0 at the end (last
// error NO_ERROR) or when the clipboard is not open (ERROR_CLIPBOARD_NOT_OPEN).
VRN_API UINT EnumClipboardFormats(UINT format);
// How many formats the clipboard holds; the clipboard need not be open.
VRN_API int CountClipboardFormats();
// The window that last emptied the clipboard, in whichever process of the session; 0 when none
// or it is gone.
VRN_API HWND GetClipboardOwner();

// Whether CF_TEXT travels to and from the desktop clipboard: on by default when a real display
// exists (not under the offscreen platform); tests turn it on to show the conversion.
void SetDesktopClipboardShared(bool shared);
