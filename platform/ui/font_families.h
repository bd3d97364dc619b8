// The fonts a device context can use, as EnumFontFamiliesEx gives them: one call per family
// (with its vertical "@" form for a Japanese family), or one per font of a face, with the
// description of the font, its metrics and whether it is scalable (TrueType) or a raster font
// of fixed sizes. Faces are the installed families' names in code page 932.
#pragma once

#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_text.h"

inline constexpr DWORD RASTER_FONTTYPE = 0x0001;
inline constexpr DWORD DEVICE_FONTTYPE = 0x0002;
inline constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;
inline constexpr BYTE MAC_CHARSET = 77;

struct ENUMLOGFONTEXA {
  LOGFONTA elfLogFont;
  BYTE elfFullName[64];
  BYTE elfStyle[32];
  BYTE elfScript[32];
};

// Gets each font (its ENUMLOGFONTEXA as the LOGFONTA), its metrics and its type; returning 0
// ends the enumeration.
using FONTENUMPROCA = int (*)(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType, LPARAM data);

// With an empty lfFaceName every family, else the fonts of that face; lfCharSet
// DEFAULT_CHARSET takes every character set. Returns the callback's last answer (0 when it
// ended the enumeration; 1 when no font was given).
VRN_API int EnumFontFamiliesExA(HDC dc, LOGFONTA* match, FONTENUMPROCA callback, LPARAM data, DWORD flags);
// The same for one face (null: every family).
VRN_API int EnumFontFamiliesA(HDC dc, LPCSTR face, FONTENUMPROCA callback, LPARAM data);
