#include "main/bitmap_painter.h"

#include <vector>

#include "platform/ui/dib.h"

namespace {

// The packed DIB of a bitmap resource and its size in bytes, or null.
const void* ResourceDib(UINT id, HMODULE module, DWORD* size) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(int(id)), RT_BITMAP);
  if (found == 0) return nullptr;
  *size = SizeofResource(module, found);
  return LockResource(LoadResource(module, found));
}

}  // namespace

bool CBitmapPainter::ResourceBitmapSize(UINT id, HMODULE module, SIZE* size) {
  DWORD bytes = 0;
  const void* dib = ResourceDib(id, module, &bytes);
  DibLayout layout;
  if (dib == nullptr || !ReadDibLayout(dib, bytes, &layout)) return false;
  *size = {layout.width, layout.height};
  return true;
}

BOOL CBitmapPainter::DrawResourceBitmap(CDC* dc, UINT id, CPalette* palette, HMODULE module) {
  DWORD bytes = 0;
  const void* dib = ResourceDib(id, module, &bytes);
  DibLayout layout;
  if (dc == nullptr || dib == nullptr || !ReadDibLayout(dib, bytes, &layout)) return FALSE;
  const auto* info = static_cast<const BITMAPINFO*>(dib);
  if (palette != nullptr && layout.colorCount > 0) {
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + layout.colorCount * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(layout.colorCount);
    for (size_t i = 0; i < layout.colorCount && !layout.core; ++i) {
      const RGBQUAD& c = info->bmiColors[i];
      logical->palPalEntry[i] = {c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    }
    palette->DeleteObject();
    palette->CreatePalette(logical);
  }
  return SetDIBitsToDevice(dc->m_hDC, 0, 0, DWORD(layout.width), DWORD(layout.height), 0, 0, 0, UINT(layout.height),
                           static_cast<const BYTE*>(dib) + layout.headerBytes + layout.colorCount * layout.paletteBytes, info,
                           DIB_RGB_COLORS) != 0;
}
