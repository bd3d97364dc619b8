// GDI objects: pens, brushes, fonts, bitmaps and regions, the stock objects, selecting them
// into device contexts and deleting them.
#pragma once

#include <cstddef>

#include "platform/ui/ui_types.h"

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = 1;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int DEFAULT_PALETTE = 15;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Font weights, character sets, pitch and family, quality.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_HEAVY = 900;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE SHIFTJIS_CHARSET = 128;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE OUT_TT_ONLY_PRECIS = 7;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;
inline constexpr int LF_FACESIZE = 32;

// Object kinds of GetObjectType.
inline constexpr DWORD OBJ_PEN = 1;
inline constexpr DWORD OBJ_BRUSH = 2;
inline constexpr DWORD OBJ_DC = 3;
inline constexpr DWORD OBJ_PAL = 5;
inline constexpr DWORD OBJ_FONT = 6;
inline constexpr DWORD OBJ_BITMAP = 7;
inline constexpr DWORD OBJ_REGION = 8;
inline constexpr DWORD OBJ_MEMDC = 10;

// Region results and CombineRgn modes.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// Returned by SelectObject when it fails.
inline constexpr HGDIOBJ HGDI_ERROR = 0xFFFFFFFFu;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // only x counts
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

struct LOGFONTA {
  LONG lfHeight;  // < 0: character height in logical units; > 0: cell height; 0: default
  LONG lfWidth;   // average character width, 0 for the face's own
  LONG lfEscapement;  // tenths of a degree, counter-clockwise
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];  // code page 932
};
static_assert(sizeof(LOGFONTA) == 60 && offsetof(LOGFONTA, lfFaceName) == 28);
using LPLOGFONTA = LOGFONTA*;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

VRN_API HPEN CreatePen(int style, int width, COLORREF color);
VRN_API HPEN CreatePenIndirect(const LOGPEN* pen);
VRN_API HBRUSH CreateSolidBrush(COLORREF color);
VRN_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
VRN_API HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// A brush that tiles a bitmap (the bitmap is copied).
VRN_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
// A font from its description; the face names of the system's Japanese fonts are mapped to
// the installed IPA fonts.
VRN_API HFONT CreateFontIndirectA(const LOGFONTA* font);
VRN_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                          DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                          DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                          DWORD pitchAndFamily, LPCSTR face);
// A bitmap of the given size: 1 bit per pixel is monochrome, anything else colour. `bits`
// (rows padded to 16 bits) may be null.
VRN_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                             const void* bits);
// The same from a description (its bmBits may be null).
VRN_API HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// Copies up to `bytes` bytes of the bitmap's pixel rows, in the layout CreateBitmap takes and
// GetObjectA describes (rows padded to 16 bits: 1 bit a pixel for a monochrome bitmap, else
// 32 bits blue, green, red, 0); returns the bytes copied, 0 for no bitmap.
VRN_API LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, LPVOID bits);
// A colour bitmap for drawing in memory, initially black.
VRN_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
VRN_API HGDIOBJ GetStockObject(int which);
// Selects a pen, brush, font or bitmap into the device context and returns the one it
// replaces; a region sets the clipping and returns its kind. HGDI_ERROR / 0 on failure.
VRN_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes an object; stock objects stay. An object still selected somewhere lives until it is
// deselected.
VRN_API BOOL DeleteObject(HGDIOBJ object);
// Copies the description of an object (LOGPEN, LOGBRUSH, LOGFONTA, BITMAP, a palette's WORD
// count of entries); returns the bytes written, or the size needed when `buffer` is null.
VRN_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
VRN_API DWORD GetObjectType(HGDIOBJ object);

VRN_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
VRN_API HRGN CreateRectRgnIndirect(const RECT* rect);
VRN_API HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// A rectangle whose corners are quarters of a `width` x `height` ellipse.
VRN_API HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
VRN_API BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
// target = a op b; returns the kind of the result.
VRN_API int CombineRgn(HRGN target, HRGN a, HRGN b, int mode);
VRN_API BOOL PtInRegion(HRGN region, int x, int y);
VRN_API int GetRgnBox(HRGN region, LPRECT rect);
VRN_API int OffsetRgn(HRGN region, int dx, int dy);
VRN_API BOOL EqualRgn(HRGN a, HRGN b);
