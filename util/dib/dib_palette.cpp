/*
 * Builds a logical palette from a DIB's colour table and hands the created palette handle to the
 * caller's CPalette.
 */
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/gdi_objects.h"
#include "util/dib/dib_helpers.h"
#include "platform/ui/gdi_palette.h"

BOOL CreateDIBPalette(HGLOBAL dib, CPalette* palette) {
  if (dib == 0 || palette == nullptr) return FALSE;
  const BYTE* info = static_cast<const BYTE*>(GlobalLock(dib));
  if (info == nullptr) return FALSE;
  // A DIB that does not fit its block counts as one without colours, so both share one exit.
  DWORD count = DibFitsBlock(info, GlobalSize(dib)) ? GetDIBColorCount(info) : 0;
  if (count == 0) {
    GlobalUnlock(dib);
    return FALSE;
  }
  bool info_header = DibHasInfoHeader(info);
  size_t header = info_header ? sizeof(BITMAPINFOHEADER) : sizeof(BITMAPCOREHEADER);
  size_t entry = info_header ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);

  // LOGPALETTE declares a single entry, so the room is reckoned by hand: 256 colours take 4 + 256
  // * 4 = 1028 bytes.
  std::vector<BYTE> storage(offsetof(LOGPALETTE, palPalEntry) + count * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = WORD(count);
  PALETTEENTRY* entries = logical->palPalEntry;
  for (DWORD i = 0; i < count; ++i) {
    // Both entry forms start blue, green, red.
    const BYTE* color = info + header + i * entry;
    entries[i] = PALETTEENTRY{color[2], color[1], color[0], 0};
  }
  HPALETTE created = CreatePalette(logical);
  BOOL attached = palette->Attach(created);
  // Ownership passes with a successful attach; otherwise the handle would be lost unless it is
  // deleted here.
  if (!attached && created != 0) DeleteObject(created);
  GlobalUnlock(dib);
  return attached;
}
