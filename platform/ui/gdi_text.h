// Text drawing and measuring. Text arrives in code page 932 with lengths in bytes (-1: up to
// the NUL where allowed) and is drawn with the selected font, text colour and background mode.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_TABSTOP = 0x00000080;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;
inline constexpr UINT DT_INTERNAL = 0x00001000;
inline constexpr UINT DT_EDITCONTROL = 0x00002000;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
inline constexpr UINT DT_END_ELLIPSIS = 0x00008000;
inline constexpr UINT DT_MODIFYSTRING = 0x00010000;
inline constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;

inline constexpr BYTE TMPF_FIXED_PITCH = 0x01;  // set for variable pitch, as in Win32
inline constexpr BYTE TMPF_VECTOR = 0x02;
inline constexpr BYTE TMPF_TRUETYPE = 0x04;

struct TEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using LPTEXTMETRICA = TEXTMETRICA*;

// Draws text at a point placed by the text alignment (TA_...).
VRN_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
// TextOutA with an optional rectangle filled with the background colour (ETO_OPAQUE) or
// clipping the text (ETO_CLIPPED), and optional advances per byte.
VRN_API BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                         UINT length, const INT* advances);
// Draws formatted text in a rectangle (DT_...); returns the height of the text. With
// DT_CALCRECT it draws nothing and sets the rectangle's right and bottom to fit the text.
VRN_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
// The width and height of a line of text.
VRN_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
VRN_API BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int length, LPSIZE size);
// How many bytes of the text fit in `maxExtent` (when `fit` is given) and the running widths
// of the characters, one entry per byte.
VRN_API BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit,
                                   LPINT widths, LPSIZE size);
VRN_API BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
// The face name of the selected font as it was asked for.
VRN_API int GetTextFaceA(HDC dc, int size, LPSTR face);
VRN_API UINT SetTextAlign(HDC dc, UINT align);
VRN_API UINT GetTextAlign(HDC dc);
VRN_API int SetTextCharacterExtra(HDC dc, int extra);
