// The scroll bars of windows with WS_VSCROLL or WS_HSCROLL (child windows): the window keeps
// the range, page and position; moving a bar sends WM_VSCROLL / WM_HSCROLL, and the window
// moves the thumb itself with SetScrollPos or SetScrollInfo, as in Win32. A bar shows while
// its range is larger than its page; showing or hiding it resizes the client area.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// WM_VSCROLL and WM_HSCROLL codes (low word of wParam; the high word holds the thumb position
// for SB_THUMBPOSITION and SB_THUMBTRACK).
inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

// Scroll-bar controls (class "ScrollBar"): a bar as a child window of its own. With an align
// style the bar takes the standard thickness at that edge of the rectangle it is created in.
inline constexpr const char* WC_SCROLLBARA = "ScrollBar";
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
inline constexpr DWORD SBS_TOPALIGN = 0x0002;
inline constexpr DWORD SBS_LEFTALIGN = 0x0002;
inline constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
inline constexpr DWORD SBS_RIGHTALIGN = 0x0004;
inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;
inline constexpr UINT SBM_GETRANGE = 0x00E3;
inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// EnableScrollBar.
inline constexpr UINT ESB_ENABLE_BOTH = 0;
inline constexpr UINT ESB_DISABLE_LTUP = 1;
inline constexpr UINT ESB_DISABLE_RTDN = 2;
inline constexpr UINT ESB_DISABLE_BOTH = 3;

struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
static_assert(sizeof(SCROLLINFO) == 28);

// `bar` is SB_HORZ or SB_VERT for a window's own bars, SB_CTL for a scroll-bar control.
// Sets what the mask names; the position is kept inside the range. Returns the position.
VRN_API int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
VRN_API BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
VRN_API int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
VRN_API int GetScrollPos(HWND window, int bar);
VRN_API BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
VRN_API BOOL GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum);
VRN_API BOOL ShowScrollBar(HWND window, int bar, BOOL show);
// Disables the arrows ESB_ names (SB_BOTH: both of a window's bars). A bar with both arrows
// disabled takes no input; one arrow alone is remembered but the bar stays usable, as a Qt bar
// has no arrow of its own to disable. FALSE when nothing changed or there is no such bar.
VRN_API BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);

struct Window;
class QWidget;
// Makes the Qt scroll bars of a new window that has the styles.
void CreateScrollBars(Window& window);
// Places the client area, border and scroll bars inside the window's frame.
void LayoutFrame(Window& window);
// Makes the Qt bar that is a scroll-bar control's widget.
QWidget* MakeScrollBarControl(HWND hwnd, QWidget* parent);
// Registers the "ScrollBar" class; RegisterStandardControls calls it.
void RegisterScrollBarClass();
