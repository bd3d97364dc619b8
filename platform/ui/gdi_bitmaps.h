// Copying pixels between device contexts, and drawing device-independent bitmaps.
#pragma once

#include "platform/ui/dib.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/ui_types.h"

inline constexpr DWORD CBM_INIT = 0x04;

// Combines a rectangle of the source context with the destination by a raster operation
// (SRCCOPY...). A monochrome source draws its black in the destination's text colour and
// its white in its background colour; a monochrome destination takes the source's
// background colour as white and everything else as black.
VRN_API BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                    int sourceY, DWORD rop);
// BitBlt with scaling; a negative width or height mirrors.
VRN_API BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source,
                        int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
// Draws part of a DIB scaled into a rectangle; the source origin of a bottom-up DIB is its
// lower-left corner. Returns the lines drawn, 0 for a damaged header.
VRN_API int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, const void* bits,
                          const BITMAPINFO* info, UINT usage, DWORD rop);
// Draws `lines` scan lines of a DIB starting at scan `startScan` (counted from the bottom).
VRN_API int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX,
                              int sourceY, UINT startScan, UINT lines, const void* bits,
                              const BITMAPINFO* info, UINT usage);
// A colour bitmap of the DIB's size, filled from its pixels when `init` has CBM_INIT.
VRN_API HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init,
                               const void* bits, const BITMAPINFO* info, UINT usage);
// Copies a bitmap's rows into a caller's 24- or 32-bit DIB (`bits` null: fills in the header's
// size fields only). Returns the lines copied.
VRN_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT lines, LPVOID bits,
                      BITMAPINFO* info, UINT usage);
