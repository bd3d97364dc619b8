// Lines, shapes, fills and pixels. Shapes are outlined with the selected pen and filled with the
// selected brush; a rectangle (left, top, right, bottom) covers left..right-1 and top..bottom-1.
#pragma once

#include "platform/ui/ui_types.h"

// PatBlt and BitBlt raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// DrawEdge.
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = 0x000F;
inline constexpr UINT BF_MIDDLE = 0x0800;
inline constexpr UINT BF_ADJUST = 0x2000;

// DrawFrameControl.
inline constexpr UINT DFC_CAPTION = 1;
inline constexpr UINT DFC_MENU = 2;
inline constexpr UINT DFC_SCROLL = 3;
inline constexpr UINT DFC_BUTTON = 4;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0000;
inline constexpr UINT DFCS_BUTTONRADIO = 0x0004;
inline constexpr UINT DFCS_BUTTONPUSH = 0x0010;
inline constexpr UINT DFCS_SCROLLUP = 0x0000;
inline constexpr UINT DFCS_SCROLLDOWN = 0x0001;
inline constexpr UINT DFCS_SCROLLLEFT = 0x0002;
inline constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
inline constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
inline constexpr UINT DFCS_CAPTIONCLOSE = 0x0000;
inline constexpr UINT DFCS_CAPTIONMIN = 0x0001;
inline constexpr UINT DFCS_CAPTIONMAX = 0x0002;
inline constexpr UINT DFCS_CAPTIONRESTORE = 0x0003;
inline constexpr UINT DFCS_INACTIVE = 0x0100;
inline constexpr UINT DFCS_PUSHED = 0x0200;
inline constexpr UINT DFCS_CHECKED = 0x0400;
inline constexpr UINT DFCS_FLAT = 0x4000;

VRN_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// A line from the current position to (x, y), leaving out the end point, which becomes the
// current position.
VRN_API BOOL LineTo(HDC dc, int x, int y);
VRN_API BOOL Polyline(HDC dc, const POINT* points, int count);
VRN_API BOOL Polygon(HDC dc, const POINT* points, int count);
VRN_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
VRN_API BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
VRN_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Fills with a brush, leaving the pen and the raster operation aside.
VRN_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel frame drawn with a brush.
VRN_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Inverts every pixel of the rectangle.
VRN_API BOOL InvertRect(HDC dc, const RECT* rect);
// The dotted focus frame, drawn by inverting, so that a second call removes it.
VRN_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
// Fills a rectangle from the brush and the destination by a raster operation (PATCOPY,
// PATINVERT, DSTINVERT, BLACKNESS, WHITENESS).
VRN_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
VRN_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
VRN_API BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
VRN_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
// The colour of a pixel; CLR_INVALID outside the surface or the clipping.
VRN_API COLORREF GetPixel(HDC dc, int x, int y);
// Three-dimensional borders in the system colours.
VRN_API BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
// The frames of standard controls: push buttons, check boxes, radio buttons, scroll arrows.
VRN_API BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
