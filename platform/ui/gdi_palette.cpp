/*
 * Palettes live as GDI objects behind handles; a device context stores just the handle, so
 * selecting looks the object up again.
 */
#include "platform/ui/gdi_palette.h"

#include <algorithm>

#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"

HPALETTE StockPalette() {
  // Built on the first call and kept, so later calls return the same handle.
  static HPALETTE palette = [] {
    auto object = std::make_shared<GdiPalette>();
    object->stock = true;
    object->entries = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    return AddHandle(object);
  }();
  return palette;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0) return 0;
  auto object = std::make_shared<GdiPalette>();
  const PALETTEENTRY* entries = palette->palPalEntry;
  // The entries are copied, so the caller may free its structure; palNumEntries must match the
  // array's real length.
  object->entries.assign(entries, entries + palette->palNumEntries);
  return AddHandle(object);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  std::shared_ptr<GdiPalette> object = FindGdiObject<GdiPalette>(palette);
  if (!object) return 0;
  UINT size = UINT(object->entries.size());
  if (entries == nullptr) return size;
  if (start >= size) return 0;
  // start is below size here, so the subtraction cannot wrap: size 16, start 10, count 20 copies
  // 6.
  UINT n = std::min(count, size - start);
  std::copy_n(object->entries.begin() + start, n, entries);
  return n;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  std::shared_ptr<DeviceContext> context = FindDeviceContext(dc);
  if (!context || !FindGdiObject<GdiPalette>(palette)) return 0;
  HPALETTE previous = context->state.paletteHandle;
  // A deleted palette's handle may linger in the context.
  if (previous == 0 || !FindGdiObject<GdiPalette>(previous)) previous = StockPalette();
  context->state.paletteHandle = palette;
  return previous;
}

UINT RealizePalette(HDC dc) {
  if (!FindDeviceContext(dc)) return GDI_ERROR;
  return 0;
}
