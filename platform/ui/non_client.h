// Where the mouse is, as windows are asked about it. For every mouse move and press the layer
// sends the window under the mouse WM_NCHITTEST (where the point lies), for a press
// WM_MOUSEACTIVATE (which the window's parents answer first), and WM_SETCURSOR (let it set the
// cursor), as Win32 does, unless a window has captured the mouse. When the answer puts
// the point outside the client area, the window gets the non-client form of the mouse message
// (WM_NCLBUTTONDOWN with the hit-test code and the screen point) instead, and the default
// handling of a press on a caption or sizing code moves or sizes the top-level window through
// the window system.
#pragma once

#include "platform/ui/ui_types.h"

// WM_NCHITTEST answers and the hit-test codes of WM_SETCURSOR and the WM_NC... mouse messages.
inline constexpr LRESULT HTERROR = -2;
inline constexpr LRESULT HTTRANSPARENT = -1;
inline constexpr LRESULT HTNOWHERE = 0;
inline constexpr LRESULT HTCLIENT = 1;
inline constexpr LRESULT HTCAPTION = 2;
inline constexpr LRESULT HTSYSMENU = 3;
inline constexpr LRESULT HTMENU = 5;
inline constexpr LRESULT HTHSCROLL = 6;
inline constexpr LRESULT HTVSCROLL = 7;
inline constexpr LRESULT HTMINBUTTON = 8;
inline constexpr LRESULT HTMAXBUTTON = 9;
inline constexpr LRESULT HTLEFT = 10;
inline constexpr LRESULT HTRIGHT = 11;
inline constexpr LRESULT HTTOP = 12;
inline constexpr LRESULT HTTOPLEFT = 13;
inline constexpr LRESULT HTTOPRIGHT = 14;
inline constexpr LRESULT HTBOTTOM = 15;
inline constexpr LRESULT HTBOTTOMLEFT = 16;
inline constexpr LRESULT HTBOTTOMRIGHT = 17;
inline constexpr LRESULT HTBORDER = 18;
inline constexpr LRESULT HTCLOSE = 20;

// WM_MOUSEACTIVATE answers: whether the press activates the top-level window, and whether the
// press itself is dropped ("eat").
inline constexpr LRESULT MA_ACTIVATE = 1;
inline constexpr LRESULT MA_ACTIVATEANDEAT = 2;
inline constexpr LRESULT MA_NOACTIVATE = 3;
inline constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// For the layer's own sources.
class QWidget;
// Asks the window under the mouse about a mouse message at a screen point (WM_NCHITTEST,
// WM_SETCURSOR) and posts the message in the form the answer calls for: the client message
// (`keys`, client coordinates) for HTCLIENT, the non-client one for another code, the parent's
// for HTTRANSPARENT, none for HTNOWHERE and HTERROR.
void PostMouseThroughHitTest(HWND hwnd, UINT message, WPARAM keys, POINT screen);
// The default handling of WM_NCHITTEST, WM_MOUSEACTIVATE, WM_SETCURSOR and the WM_NC... mouse
// messages.
LRESULT DefNonClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The screen point of the mouse input being hit-tested: true and `point` set while
// WM_NCHITTEST, WM_MOUSEACTIVATE and WM_SETCURSOR are answered for it.
bool HitTestPoint(POINT* point);
// The widget a SetCursor call changes: the one under the mouse while WM_SETCURSOR is being
// answered, else null.
QWidget* CursorTargetWidget();
