#include "util/standin/palette_standin.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/ui/gdi_object.h"

namespace {

struct GdiPalette : GdiObject {
  GdiPalette() : GdiObject(OBJ_PAL) {}
  std::vector<PALETTEENTRY> entries;
};

// The palette of a context is kept beside the layer's context records.
std::mutex selection_mutex;
std::map<HDC, HPALETTE> selection;

bool IsContext(HDC dc) {
  DWORD kind = GetObjectType(dc);
  return kind == OBJ_DC || kind == OBJ_MEMDC;
}

HPALETTE DefaultPalette() {
  static HPALETTE palette = [] {
    auto object = std::make_shared<GdiPalette>();
    object->stock = true;
    object->entries = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    return AddHandle(object);
  }();
  return palette;
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0) return 0;
  auto object = std::make_shared<GdiPalette>();
  const PALETTEENTRY* entries = palette->palPalEntry;
  object->entries.assign(entries, entries + palette->palNumEntries);
  return AddHandle(object);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  std::shared_ptr<GdiPalette> object = FindGdiObject<GdiPalette>(palette);
  if (!object) return 0;
  UINT size = UINT(object->entries.size());
  if (entries == nullptr) return size;
  if (start >= size) return 0;
  UINT n = std::min(count, size - start);
  for (UINT i = 0; i < n; ++i) entries[i] = object->entries[start + i];
  return n;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
  if (!IsContext(dc) || !FindGdiObject<GdiPalette>(palette)) return 0;
  std::lock_guard<std::mutex> lock(selection_mutex);
  auto found = selection.find(dc);
  HPALETTE previous = DefaultPalette();
  if (found != selection.end() && FindGdiObject<GdiPalette>(found->second)) {
    previous = found->second;
  }
  selection[dc] = palette;
  return previous;
}

UINT RealizePalette(HDC dc) {
  if (!IsContext(dc)) return GDI_ERROR;
  return 0;
}
