/*
 * Turns bitmap resources into GDI bitmaps, and letter pictures into resource entries. Loading goes
 * from the resource block through a layout check and the DIB decoder to a 32-bit bitmap, with
 * drawn arrows as the fallback for instance 0. In the other direction, DrawBitmapDib makes a
 * packed DIB that is either stored as it is or decoded again and saved as PNG for icons and
 * cursors. Each entry holds a raw pointer together with the shared owner of the bytes behind it.
 */
#include "platform/ui/resource_bitmaps.h"

#include <QBuffer>
#include <QPainter>
#include <cstring>

#include "platform/base/last_error.h"
#include "platform/ui/dib.h"
#include "platform/ui/dib_decoder.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui.h"

namespace {

constexpr int kSystemBitmapSize = 16;

// A scroll arrow drawn by DrawFrameControl into a bitmap of its own; 0 for other ids.
HBITMAP SystemBitmap(LPCSTR name) {
  // Only an integer id may be cast to a number below; a name that is a real string pointer has no
  // system bitmap.
  if (!IS_INTRESOURCE(name)) return 0;
  UINT state = 0;
  switch (int(reinterpret_cast<uintptr_t>(name))) {
    case OBM_UPARROW: state = DFCS_SCROLLUP; break;
    case OBM_DNARROW: state = DFCS_SCROLLDOWN; break;
    case OBM_UPARROWD: state = DFCS_SCROLLUP | DFCS_PUSHED; break;
    case OBM_DNARROWD: state = DFCS_SCROLLDOWN | DFCS_PUSHED; break;
    default: return 0;
  }
  HBITMAP bitmap = CreateBitmap(kSystemBitmapSize, kSystemBitmapSize, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT rect{0, 0, kSystemBitmapSize, kSystemBitmapSize};
  DrawFrameControl(dc, &rect, DFC_SCROLL, state);
  // The bitmap is taken out of the DC before the DC goes, so the caller gets it selected nowhere.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  HRSRC found = FindResourceA(instance, name, RT_BITMAP);
  // The program's own resource wins over a system bitmap with the same id.
  if (found == 0 && instance == 0) {
    if (HBITMAP bitmap = SystemBitmap(name)) return bitmap;
  }
  if (found == 0) return 0;
  const void* data = LockResource(LoadResource(instance, found));
  size_t size = SizeofResource(instance, found);
  DibLayout layout;
  if (data == nullptr || !ReadDibLayout(data, size, &layout)) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  // Pixels follow the header and colour table: a 40-byte header with 256 four-byte entries puts
  // them at byte 1064.
  size_t bitsOffset = layout.headerBytes + layout.colorCount * layout.paletteBytes;
  // Without this check a truncated block would make `size - bitsOffset` wrap round to a huge
  // length.
  if (bitsOffset > size) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  QImage image = DecodeDib(data, bitsOffset, static_cast<const BYTE*>(data) + bitsOffset,
                           size - bitsOffset, DIB_RGB_COLORS);
  if (image.isNull()) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  HBITMAP bitmap = CreateBitmap(image.width(), image.height(), 1, 32, nullptr);
  if (auto object = FindGdiObject<GdiBitmap>(bitmap)) {
    QPainter painter(&object->image);
    painter.drawImage(0, 0, image);
  }
  return bitmap;
}

std::vector<BYTE> DrawBitmapDib(const BitmapArt& art) {
  const int scale = std::max(art.scale, 1);
  const int columns = art.rows.empty() ? 0 : int(std::strlen(art.rows.front()));
  const int width = columns * scale;
  const int height = int(art.rows.size()) * scale;
  // Pixels are 8-bit indices, so at most 256 colours count. At least one entry is kept, zeroed
  // when the art names none, so that index 0 always has a colour.
  const size_t colours = std::min<size_t>(std::max<size_t>(art.colours.size(), 1), 256);
  // DIB rows are padded to four bytes, so a row can be longer than `width`; the vector starts
  // zeroed, which leaves the padding 0.
  const size_t rowBytes = DibRowBytes(width, 8);
  std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD) + rowBytes * size_t(height));

  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 8;
  header.biCompression = BI_RGB;
  header.biSizeImage = DWORD(rowBytes * size_t(height));
  header.biClrUsed = DWORD(colours);
  std::memcpy(dib.data(), &header, sizeof header);

  BYTE* table = dib.data() + sizeof header;
  for (size_t i = 0; i < colours && i < art.colours.size(); ++i) {
    COLORREF c = art.colours[i].second;
    // RGBQUAD stores blue first, the reverse of COLORREF, hence the swapped order.
    RGBQUAD quad{GetBValue(c), GetGValue(c), GetRValue(c), 0};
    std::memcpy(table + i * sizeof quad, &quad, sizeof quad);
  }
  // The first entry wins when a letter is listed twice.
  auto indexOf = [&](char letter) {
    for (size_t i = 0; i < colours && i < art.colours.size(); ++i) {
      if (art.colours[i].first == letter) return BYTE(i);
    }
    return BYTE(0);
  };
  BYTE* pixels = table + colours * sizeof(RGBQUAD);
  for (int y = 0; y < height; ++y) {
    const char* row = art.rows[size_t(y / scale)];
    const int length = int(std::strlen(row));
    BYTE* stored = pixels + size_t(height - 1 - y) * rowBytes;  // bottom-up
    // With scale 2, x 0 and 1 both read letter 0. A row shorter than the first is filled with
    // index 0, and a longer one is cut at `width`.
    for (int x = 0; x < width; ++x) stored[x] = x / scale < length ? indexOf(row[x / scale]) : 0;
  }
  return dib;
}

ResourceEntry DrawnBitmap(LPCSTR name, const BitmapArt& art) {
  // The entry points into this vector and also holds the shared pointer, so the bytes live as long
  // as a copy of the entry does.
  auto dib = std::make_shared<const std::vector<BYTE>>(DrawBitmapDib(art));
  return ResourceEntry{RT_BITMAP, name, dib->data(), DWORD(dib->size()), LANG_NEUTRAL, dib};
}

namespace {

// The drawn picture as PNG bytes, with the letter `transparent` fully transparent.
std::vector<BYTE> DrawnPng(const BitmapArt& art, char transparent) {
  std::vector<BYTE> dib = DrawBitmapDib(art);
  // This must repeat the clamp in DrawBitmapDib, or the pixel offset would miss the end of the
  // colour table.
  size_t colours = std::min<size_t>(std::max<size_t>(art.colours.size(), 1), 256);
  size_t bitsOffset = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  // In ARGB32 setPixel takes a colour, so 0 means fully transparent; in an indexed image it would
  // be a palette index.
  QImage image = DecodeDib(dib.data(), bitsOffset, dib.data() + bitsOffset, dib.size() - bitsOffset, DIB_RGB_COLORS)
                     .convertToFormat(QImage::Format_ARGB32);
  const int scale = std::max(art.scale, 1);
  for (int y = 0; transparent != 0 && y < image.height(); ++y) {
    const char* row = art.rows[size_t(y / scale)];
    const int length = int(std::strlen(row));
    for (int x = 0; x < image.width(); ++x) {
      // The letter is compared, not its colour, so another letter of the same colour stays opaque,
      // as does the fill after a short row.
      if (x / scale < length && row[x / scale] == transparent) image.setPixel(x, y, 0);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

}  // namespace

ResourceEntry DrawnIcon(LPCSTR name, const BitmapArt& art, char transparent) {
  auto png = std::make_shared<const std::vector<BYTE>>(DrawnPng(art, transparent));
  return ResourceEntry{RT_GROUP_ICON, name, png->data(), DWORD(png->size()), LANG_NEUTRAL, png};
}

ResourceEntry DrawnCursor(LPCSTR name, const BitmapArt& art, char transparent, WORD hotX, WORD hotY) {
  // The block points into the image it is kept with.
  struct Drawn {
    std::vector<BYTE> png;
    CursorResource block;
  };
  auto drawn = std::make_shared<Drawn>();
  drawn->png = DrawnPng(art, transparent);
  // The block is filled only once the PNG sits in its final place, because it keeps a pointer to
  // those bytes. The entry's size is that of the block, not of the PNG.
  drawn->block = CursorResource{hotX, hotY, drawn->png.data(), DWORD(drawn->png.size())};
  return ResourceEntry{RT_GROUP_CURSOR, name, &drawn->block, sizeof drawn->block, LANG_NEUTRAL, drawn};
}
