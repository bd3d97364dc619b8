// Device contexts: drawing surfaces of windows and memory bitmaps with their drawing state
// (selected objects, colours, modes, mapping and clipping).
#pragma once

#include "platform/ui/ui_types.h"

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Raster operations of pens and brushes (SetROP2).
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;

// Polygon fill modes.
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

// Stretch modes.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

// Mapping modes.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

// GetDeviceCaps indexes.
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int RASTERCAPS = 38;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_STRETCHDIB = 0x2000;
inline constexpr int RC_DIBTODEV = 0x0200;

// The device context of the window's client area (0: the screen) for drawing outside WM_PAINT;
// what is drawn shows at once. Release it with ReleaseDC.
VRN_API HDC GetDC(HWND window);
VRN_API HDC GetWindowDC(HWND window);
VRN_API int ReleaseDC(HWND window, HDC dc);
// A memory device context, holding a 1 by 1 monochrome bitmap until one is selected.
VRN_API HDC CreateCompatibleDC(HDC dc);
VRN_API BOOL DeleteDC(HDC dc);
// The window a device context draws on, or 0.
VRN_API HWND WindowFromDC(HDC dc);
// Saves the drawing state; returns its level. RestoreDC takes a level, or -1 for the last.
VRN_API int SaveDC(HDC dc);
VRN_API BOOL RestoreDC(HDC dc, int level);
VRN_API HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

VRN_API COLORREF SetTextColor(HDC dc, COLORREF color);
VRN_API COLORREF GetTextColor(HDC dc);
VRN_API COLORREF SetBkColor(HDC dc, COLORREF color);
VRN_API COLORREF GetBkColor(HDC dc);
VRN_API int SetBkMode(HDC dc, int mode);
VRN_API int GetBkMode(HDC dc);
VRN_API int SetROP2(HDC dc, int mode);
VRN_API int GetROP2(HDC dc);
VRN_API int SetPolyFillMode(HDC dc, int mode);
VRN_API int SetStretchBltMode(HDC dc, int mode);
VRN_API BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);

// Mapping: device = (logical - window origin) * viewport extent / window extent + viewport
// origin. The fixed metric and English modes use 96 pixels per inch with y growing upwards.
VRN_API int SetMapMode(HDC dc, int mode);
VRN_API int GetMapMode(HDC dc);
VRN_API BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
VRN_API BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
VRN_API BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
VRN_API BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
VRN_API BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
VRN_API BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
// Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC.
VRN_API BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
VRN_API BOOL GetWindowExtEx(HDC dc, LPSIZE extent);
VRN_API BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
VRN_API BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
VRN_API BOOL LPtoDP(HDC dc, LPPOINT points, int count);
VRN_API BOOL DPtoLP(HDC dc, LPPOINT points, int count);

// Clipping, in logical units for rectangles and device units for regions.
VRN_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
VRN_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// Replaces the clipping with a copy of the region (0 removes it).
VRN_API int SelectClipRgn(HDC dc, HRGN region);
// The bounding rectangle of what can be drawn, in logical units.
VRN_API int GetClipBox(HDC dc, LPRECT rect);
VRN_API BOOL PtVisible(HDC dc, int x, int y);

// Device capabilities: a display of 96 dots per inch in 32-bit colour.
VRN_API int GetDeviceCaps(HDC dc, int index);
