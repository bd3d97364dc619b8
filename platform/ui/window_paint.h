// Invalidation and painting. A window keeps an image of what it shows; WM_PAINT draws the
// invalid parts of it from inside Qt's paint event, GetDC draws into it at any time.
#pragma once

#include <memory>

#include "platform/ui/ui_types.h"

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;  // the background still needs erasing
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_INTERNALPAINT = 0x0002;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_NOERASE = 0x0020;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_FRAME = 0x0400;

// Adds a client rectangle (null: all of it) to the part that WM_PAINT must draw.
VRN_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
VRN_API BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
VRN_API BOOL ValidateRect(HWND window, const RECT* rect);
// The bounding box of the invalid part; FALSE when nothing is invalid.
VRN_API BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Paints the invalid part now, when the window is shown.
VRN_API BOOL UpdateWindow(HWND window);
VRN_API BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
// Inside WM_PAINT: a device context clipped to the part being painted; sends WM_ERASEBKGND
// first when the background must be erased. Outside WM_PAINT, the whole client area.
VRN_API HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
VRN_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// Scrolls the client area's image and invalidates the uncovered part.
VRN_API BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);

struct Window;
// Keeps the window's image the size of its client area; a new size invalidates it all.
void ResizeWindowImage(const std::shared_ptr<Window>& window);
// Sends WM_PAINT for the invalid part of the image (from the widget's paint event), unless
// redrawing is switched off for the window or one of its parents.
void PaintInvalidParts(const std::shared_ptr<Window>& window);
// WM_SETREDRAW: while off, the window and its children keep showing what they showed and
// collect what becomes invalid; switched on, they paint it.
void SetRedraw(const std::shared_ptr<Window>& window, bool on);
