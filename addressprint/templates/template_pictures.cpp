/*
 * Loads the blank-paper pictures from the template library and plays them under a layout. A
 * template number is looked up as a picture id, whose bytes are checked, measured and converted to
 * an enhanced metafile. Failure at any of these steps ends in a 0 handle, which the drawing side
 * takes as nothing to draw. Handles are not cached: each use loads a new metafile and deletes it
 * after playing or measuring.
 */
#include "addressprint/templates/template_pictures.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "addressprint/papers/editor_settings.h"
#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "util/picture/placeable_header.h"

namespace {

// The position is the template number, so the order must stay as it is; number 41 holds 0 and has
// no picture.
constexpr uint16_t kTemplateIds[kTemplateNumbers] = {
    406, 405, 227, 407, 229, 254, 255, 256, 197, 258,  //
    409, 408, 232, 410, 234, 259, 260, 261, 201, 263,  //
    236, 245, 237, 183, 239, 264, 265, 266, 191, 268,  //
    240, 241, 242, 184, 244, 269, 270, 271, 192, 273,  //
    424, 0,   247, 425, 249, 274, 0,   275, 193, 277,  //
    426, 0,   251, 427, 253, 278, 0,   279, 195, 281,  //
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    //
    411, 414, 415, 416, 417, 418, 420, 421, 423, 412,  //
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    //
    200, 199, 198, 0,   0,   0,   0,   0,   0,   0,    //
    282, 283, 284, 285, 0,   286, 287, 288, 289, 0,    //
    290, 291, 292, 293, 0,   294, 295, 296, 297, 0,    //
    298, 299, 300, 301, 0,   302, 303, 304, 305, 0,    //
    402, 401, 404, 403, 0,   0,   0,   0,   0,   0,    //
    428, 162, 429, 196, 0,   0,   0,   0,   0,   0,    //
    155, 156, 157, 161, 0,   0,   0,   0,   0,   0,    //
    420, 0,   0,   0,   0,   0,   0,   0,   0,   0,
};

// The library's own pictures: a placeable header, then the metafile as long as its header says.
std::string_view ResourceBytes(int id) {
  const BYTE* bytes = GetMetaFileResource(DWORD(id));
  if (bytes == nullptr) return {};
  uint32_t words = 0;
  // The total size stands 6 bytes into the metafile header, in 16-bit words, hence the doubling
  // below. The view returned points into the resource itself and copies nothing.
  std::memcpy(&words, bytes + kPlaceableHeaderBytes + 6, sizeof words);
  return std::string_view(reinterpret_cast<const char*>(bytes), kPlaceableHeaderBytes + size_t(words) * 2);
}

RECT FrameOf(HENHMETAFILE metafile) {
  ENHMETAHEADER header{};
  if (GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) return RECT{0, 0, 0, 0};
  return RECT{header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom};
}

// Gives 0 for a negative index as well as for a failed load, so callers test only the handle.
HENHMETAFILE CurrentTemplate() {
  const int number = GetTemplateIndex();
  return number < 0 ? 0 : LoadTemplateMetafile(TemplateIdOf(number));
}

}  // namespace

int TemplateIdOf(int templateNumber) {
  if (templateNumber < 0 || templateNumber >= kTemplateNumbers) return 0;
  return kTemplateIds[templateNumber];
}

HENHMETAFILE LoadTemplateMetafile(int id) {
  if (id <= 0) return 0;
  const std::string_view data = ResourceBytes(id);
  if (!IsPlaceableMetafile(data)) return 0;
  const PlaceableHeader header = PlaceableHeaderOf(data);
  const std::string_view bits = WindowsMetafileBits(data.substr(kPlaceableHeaderBytes));
  if (bits.empty()) return 0;
  HDC screen = GetDC(0);
  METAFILEPICT picture{MM_ANISOTROPIC, header.right - header.left, header.bottom - header.top, 0};
  HENHMETAFILE made = SetWinMetaFileBits(UINT(bits.size()), reinterpret_cast<const BYTE*>(bits.data()), screen, &picture);
  ReleaseDC(0, screen);
  if (made == 0) return 0;
  // A null file name makes the copy in memory. The first metafile is deleted whether or not
  // copying worked, so the caller owns exactly one handle or gets 0.
  HENHMETAFILE copy = CopyEnhMetaFileA(made, nullptr);
  DeleteEnhMetaFile(made);
  return copy;
}

// The side that would overflow the target's proportions is cut and the other kept. For a 300 x 200
// source in a 90 x 90 target, 27000 is not below 18000, so the height becomes 90 * 200 / 300 = 60;
// centring puts top at 15. An empty source leaves the target alone.
void FitRectKeepAspect(const RECT& source, RECT* target, bool fit, bool centre) {
  const int64_t sw = std::abs(int64_t(source.right) - source.left), sh = std::abs(int64_t(source.bottom) - source.top);
  if (!fit || sw == 0 || sh == 0) return;
  const int64_t w = int64_t(target->right) - target->left, h = int64_t(target->bottom) - target->top;
  int64_t newWidth = w, newHeight = h;
  if (std::abs(h * sw) < std::abs(w * sh)) newWidth = h * sw / sh;
  else newHeight = w * sh / sw;
  if (centre) {
    target->left = LONG((w - newWidth) / 2);
    target->top = LONG((h - newHeight) / 2);
  }
  target->right = LONG(target->left + newWidth);
  target->bottom = LONG(target->top + newHeight);
}

void PlayTemplateMetafile(HDC dc, HENHMETAFILE metafile, RECT* rect, bool fit, bool centre) {
  if (metafile == 0) return;
  // The fit writes into the caller's rectangle, which afterwards tells where the picture was
  // played.
  FitRectKeepAspect(FrameOf(metafile), rect, fit, centre);
  PlayEnhMetaFile(dc, metafile, rect);
}

void DrawTemplateInRect(HDC dc, const RECT& rect) {
  // The grey goes down first, so it shows wherever the picture paints nothing, and alone when
  // there is no picture.
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &rect, grey);
  DeleteObject(grey);
  if (HENHMETAFILE metafile = CurrentTemplate()) {
    RECT target = rect;
    PlayTemplateMetafile(dc, metafile, &target, false, false);
    DeleteEnhMetaFile(metafile);
  }
}

void GetTemplateRect(RECT* rect) {
  if (HENHMETAFILE metafile = CurrentTemplate()) {
    // Fitting without centring changes only right and bottom, and the metafile is loaded just for
    // its frame.
    FitRectKeepAspect(FrameOf(metafile), rect, true, false);
    DeleteEnhMetaFile(metafile);
  }
}
