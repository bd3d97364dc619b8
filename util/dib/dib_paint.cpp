/*
 * Paints a packed DIB from global memory onto a device context. The block stays locked from the
 * fit check until the drawing call is done, because the header and pixel pointers lead into it.
 * Rectangles of equal size take the one-to-one call, others the stretching one.
 */
#include "platform/base/global_memory.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "util/dib/dib_helpers.h"
#include "platform/ui/gdi_palette.h"

BOOL PaintDIB(HDC dc, const RECT* destination, HGLOBAL dib, const RECT* source,
              CPalette* palette) {
  if (dib == 0 || destination == nullptr) return FALSE;
  const BYTE* info = static_cast<const BYTE*>(GlobalLock(dib));
  if (info == nullptr) return FALSE;
  if (!DibFitsBlock(info, GlobalSize(dib))) {
    GlobalUnlock(dib);
    return FALSE;
  }
  const BYTE* pixels = GetDIBPixels(info);
  const auto* header = reinterpret_cast<const BITMAPINFO*>(info);

  HPALETTE previous = 0;
  if (palette != nullptr && palette->GetSafeHandle() != 0) {
    // TRUE selects the palette as a background palette, and the previous one is kept for the end
    // of the function.
    previous = SelectPalette(dc, palette->GetSafeHandle(), TRUE);
    RealizePalette(dc);
  }
  RECT whole{0, 0, GetDIBWidth(info), GetDIBHeight(info)};
  const RECT& from = source != nullptr ? *source : whole;
  // When shrinking, surplus rows and columns are dropped instead of being combined bitwise with
  // their neighbours, which would falsify the colours.
  SetStretchBltMode(dc, COLORONCOLOR);

  int destination_width = destination->right - destination->left;
  int destination_height = destination->bottom - destination->top;
  int source_width = from.right - from.left;
  int source_height = from.bottom - from.top;
  int result;
  if (destination_width == source_width && destination_height == source_height) {
    LONG height = GetDIBHeight(info);
    // DibFitsBlock admits bottom-up rows only, and for those this call counts the source y from
    // the lower edge: with height 100 and a source from 10 to 30, it is 100 - 30 = 70.
    result = SetDIBitsToDevice(dc, destination->left, destination->top, DWORD(source_width),
                               DWORD(source_height), from.left, height - from.bottom, 0,
                               WORD(height), pixels, header, DIB_RGB_COLORS);
  } else {
    result = StretchDIBits(dc, destination->left, destination->top, destination_width,
                           destination_height, from.left, from.top, source_width, source_height,
                           pixels, header, DIB_RGB_COLORS, SRCCOPY);
  }
  GlobalUnlock(dib);
  if (previous != 0) SelectPalette(dc, previous, TRUE);
  return result;
}
