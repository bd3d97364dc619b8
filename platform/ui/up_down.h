// The up-down control ("msctls_updown32"): two arrow buttons that step a position through a
// range, optionally showing it as the text of a buddy window (an edit). Before each step the
// parent hears UDN_DELTAPOS (a nonzero answer cancels the step); after it, WM_VSCROLL (or
// WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the position in the high word, and
// SB_ENDSCROLL when the button or key is released; lParam is the control's handle.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr const char* UPDOWN_CLASSA = "msctls_updown32";

// Styles.
inline constexpr DWORD UDS_WRAP = 0x0001;         // past one end to the other
inline constexpr DWORD UDS_SETBUDDYINT = 0x0002;  // the buddy's text shows the position
inline constexpr DWORD UDS_ALIGNRIGHT = 0x0004;   // placed inside the buddy's right edge
inline constexpr DWORD UDS_ALIGNLEFT = 0x0008;
inline constexpr DWORD UDS_AUTOBUDDY = 0x0010;    // the previous window becomes the buddy
inline constexpr DWORD UDS_ARROWKEYS = 0x0020;    // the up and down keys step too
inline constexpr DWORD UDS_HORZ = 0x0040;
inline constexpr DWORD UDS_NOTHOUSANDS = 0x0080;  // no separator every three digits

// Messages.
inline constexpr UINT UDM_SETRANGE = WM_USER + 101;  // lParam: low word maximum, high word minimum
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;
inline constexpr UINT UDM_SETPOS = WM_USER + 103;    // lParam: low word the position
inline constexpr UINT UDM_GETPOS = WM_USER + 104;    // high word nonzero: the buddy's text is no position
inline constexpr UINT UDM_SETBUDDY = WM_USER + 105;
inline constexpr UINT UDM_GETBUDDY = WM_USER + 106;
inline constexpr UINT UDM_SETACCEL = WM_USER + 107;
inline constexpr UINT UDM_GETACCEL = WM_USER + 108;
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111;  // wParam minimum, lParam maximum
inline constexpr UINT UDM_GETRANGE32 = WM_USER + 112;  // wParam, lParam: int* minimum, maximum
inline constexpr UINT UDM_SETPOS32 = WM_USER + 113;
inline constexpr UINT UDM_GETPOS32 = WM_USER + 114;    // lParam: BOOL* set when the text is no position

// Notifications (NMHDR::code).
inline constexpr UINT UDN_FIRST = 0u - 721u;
inline constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct UDACCEL {
  UINT nSec;
  UINT nInc;
};

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;    // the position before the step
  int iDelta;  // the proposed change
};
using LPNMUPDOWN = NMUPDOWN*;
using NM_UPDOWN = NMUPDOWN;

// Registers the class; RegisterStandardControls calls it.
void RegisterUpDownClass();
