// Logical palettes: GDI objects (GetObjectType gives OBJ_PAL, DeleteObject frees them) that a
// device context selects and realises. The display has true colour, so realising maps no
// entries and colours draw as given.
#pragma once

#include "platform/ui/ui_types.h"

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};
static_assert(sizeof(PALETTEENTRY) == 4);

// A header followed by palNumEntries entries (the array is declared with one).
struct LOGPALETTE {
  WORD palVersion;  // 0x300
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};
static_assert(sizeof(LOGPALETTE) == 8);

inline constexpr UINT GDI_ERROR = 0xFFFFFFFFu;

// A palette with the entries of `palette`; 0 for null, a version other than 0x300 or no entries.
VRN_API HPALETTE CreatePalette(const LOGPALETTE* palette);
// Copies up to `count` entries from `start` into `entries` and returns how many it copied (null
// `entries`: returns the number of entries); 0 for an invalid palette or `start` past the end.
VRN_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// Makes `palette` the context's palette and returns the one it replaces (the stock palette when
// none was selected or the selected one was deleted); 0 for an invalid context or palette.
VRN_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// Realises the selected palette: returns the entries mapped into the system palette (none on a
// true-colour display), GDI_ERROR for an invalid context.
VRN_API UINT RealizePalette(HDC dc);
