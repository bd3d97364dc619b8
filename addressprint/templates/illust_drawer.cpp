/*
 * Draws an item's picture into a device context: a placeable metafile is played, any other data is
 * painted as a bitmap. The 0.1 mm entry point converts its rectangle to device units, then a
 * dispatcher drops empty input and picks the path by the placeable header. Both paths size the
 * picture with the same fitting function, so its proportions hold in either format.
 */
#include "addressprint/templates/illust_drawer.h"

#include <algorithm>
#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_context.h"
#include "platform/ui/metafile.h"
#include "util/dib/dib_helpers.h"
#include "util/picture/pictures.h"
#include "addressprint/report/message_owner.h"

namespace {

// A movable block holding the bytes, for the bitmap calls that take one.
HGLOBAL BlockOf(std::string_view data) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, data.size());
  void* bytes = block != 0 ? GlobalLock(block) : nullptr;
  if (bytes == nullptr) {
    if (block != 0) GlobalFree(block);
    return 0;
  }
  std::memcpy(bytes, data.data(), data.size());
  GlobalUnlock(block);
  return block;
}

void DrawBitmap(HDC dc, std::string_view data, const RECT& rect) {
  if (!DibFitsBlock(data.data(), data.size())) return;
  HGLOBAL block = BlockOf(data);
  if (block == 0) return;
  // Bitmaps without a colour table go through an 8-bit copy, whose palette can be made.
  if (GetDIBColorCount(data.data()) == 0) {
    // The converted block replaces the first, which is freed here so that a single block is left
    // for the final GlobalFree. If conversion fails, the original is painted without a palette.
    if (HGLOBAL converted = U_BitmapConvert(8, block); converted != 0) {
      GlobalFree(block);
      block = converted;
    }
  }
  const void* dib = GlobalLock(block);
  // A top-down bitmap stores a negative height, so the size is its absolute value.
  const double width = double(GetDIBWidth(dib)), height = double(std::abs(GetDIBHeight(dib)));
  GlobalUnlock(block);
  if (width > 0 && height > 0) {
    const RECT box{0, 0, LONG(width), LONG(height)};
    const RECT target = FitKeepAspectCentred(box, rect);
    CPalette palette;
    // The lock taken in this condition is released on both branches. With no colours the palette
    // is not created, its handle stays null and PaintDIB gets none.
    if (GetDIBColorCount(GlobalLock(block)) != 0 && !CreateDIBPalette(block, &palette)) {
      GlobalUnlock(block);
      MessageBoxA(MessageOwner(), "メモリ不足のため、イラストは表示できません。", "エラー", MB_OK);
    } else {
      GlobalUnlock(block);
      PaintDIB(dc, &target, block, nullptr, palette.m_hObject != 0 ? &palette : nullptr);
    }
  }
  GlobalFree(block);
}

}  // namespace

// The smaller scale wins, so neither side outgrows the target: a 200 x 100 box in a 100 x 100
// target at the origin gets scale 0.5 and becomes {0, 25, 100, 75}. A box without width or height
// returns the whole target, before the division by zero it would cause.
RECT FitKeepAspectCentred(const RECT& box, const RECT& target) {
  const double boxWidth = double(box.right - box.left), boxHeight = double(box.bottom - box.top);
  const double width = double(target.right - target.left), height = double(target.bottom - target.top);
  if (boxWidth <= 0 || boxHeight <= 0) return target;
  const double scale = std::min(width / boxWidth, height / boxHeight);
  const LONG w = LONG(boxWidth * scale), h = LONG(boxHeight * scale);
  const LONG left = target.left + LONG((width - w) / 2), top = target.top + LONG((height - h) / 2);
  return {left, top, left + w, top + h};
}

void CIllustDrawer::DrawIllustration(HDC dc, std::string_view data, int left, int top, int right, int bottom,
                                     bool directPlay) {
  RECT rect{left * 10, top * 10, right * 10, bottom * 10};
  // The coordinates are in 0.01 mm by now: an item from 50 to 250 became 500 to 2500 and shrinks
  // to 600 to 2400.
  if (IsPlaceableMetafile(data)) rect = {rect.left + 100, rect.top + 100, rect.right - 100, rect.bottom - 100};
  RectToDeviceUnits(&rect);
  Draw(dc, data, rect, directPlay);
}

void CIllustDrawer::Draw(HDC dc, std::string_view data, const RECT& rect, bool directPlay) {
  if (dc == 0 || data.empty() || rect.right <= rect.left || rect.bottom <= rect.top) return;
  if (IsPlaceableMetafile(data)) {
    PlayIllustrationMetafile(dc, data, rect, directPlay);
  } else {
    DrawBitmap(dc, data, rect);
  }
}

void CIllustDrawer::PlayIllustrationMetafile(HDC dc, std::string_view data, const RECT& rect, bool directPlay) {
  // substr throws on data shorter than the header; Draw comes here only after IsPlaceableMetafile
  // has accepted the data.
  const std::string_view bits = WindowsMetafileBits(data.substr(kPlaceableHeaderBytes));
  if (bits.empty()) return;
  const PlaceableHeader header = PlaceableHeaderOf(data);
  if (directPlay) {
    HMETAFILE metafile = SetMetaFileBitsEx(UINT(bits.size()), reinterpret_cast<const BYTE*>(bits.data()));
    if (metafile == 0) return;
    const int perInch = header.unitsPerInch != 0 ? header.unitsPerInch : 1440;
    const RECT box{0, 0, (header.right - header.left) * 96 / perInch, (header.bottom - header.top) * 96 / perInch};
    const RECT target = FitKeepAspectCentred(box, rect);
    const int saved = SaveDC(dc);
    POINT origin{};
    // The window origin must be read before it is replaced below. Subtracting it keeps the
    // caller's shift: with origin 100, a target left of 300 becomes viewport origin 200.
    GetWindowOrgEx(dc, &origin);
    // The mode comes first because fixed modes such as MM_TEXT ignore the extents set next.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, std::max<LONG>(1, header.right - header.left), std::max<LONG>(1, header.bottom - header.top), nullptr);
    SetViewportExtEx(dc, target.right - target.left, target.bottom - target.top, nullptr);
    SetViewportOrgEx(dc, target.left - origin.x, target.top - origin.y, nullptr);
    SetWindowOrgEx(dc, header.left, header.top, nullptr);
    PlayMetaFile(dc, metafile);
    RestoreDC(dc, saved);
    DeleteMetaFile(metafile);
    return;
  }
  METAFILEPICT picture{MM_ANISOTROPIC, header.right - header.left, header.bottom - header.top, 0};
  HENHMETAFILE enhanced = SetWinMetaFileBits(UINT(bits.size()), reinterpret_cast<const BYTE*>(bits.data()), dc, &picture);
  if (enhanced == 0) enhanced = SetWinMetaFileBits(UINT(bits.size()), reinterpret_cast<const BYTE*>(bits.data()), 0, &picture);
  if (enhanced == 0) return;
  const RECT box{0, 0, header.right - header.left, header.bottom - header.top};
  const RECT target = FitKeepAspectCentred(box, rect);
  PlayEnhMetaFile(dc, enhanced, &target);
  DeleteEnhMetaFile(enhanced);
}
