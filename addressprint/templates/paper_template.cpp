/*
 * Turns papers into template pictures and places them, for a canvas background or for the current
 * paper. A paper leads to a template number, the number to a picture id, and the id to resource
 * bytes that are converted to an enhanced metafile. Every loaded metafile belongs to whoever
 * loaded it, and the drawing functions here delete theirs before returning. Measuring and canvas
 * drawing share one routine, so the rectangle reported without drawing matches the one drawn.
 */
#include "addressprint/templates/paper_template.h"

#include <cstdlib>
#include <cstring>

#include "addressprint/papers/editor_settings.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/templates/illust_drawer.h"
#include "addressprint/vrnprnrc/vrnprnrc.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "util/picture/placeable_header.h"

// Indexed directly by template number, ten to a row: number 13 is the fourth entry of the second
// row, 410. Moving an entry would change the picture of the papers that use its number.
const uint16_t TemplateIdTable[kTemplateIdCount] = {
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
    420, 0,   0,   0,   0,   0,   0,   0,   0,   0,    //
};

namespace {

// The four-card postcard sheets show the picture of one card.
constexpr int kFourCardPortraitIndex = 10, kFourCardLandscapeIndex = 11;
// These ids are used directly for the two sheets in place of the paper record's template number.
constexpr int kFourCardPortraitId = 401, kFourCardLandscapeId = 403;

HENHMETAFILE ConvertTemplateToEnhMetafile(HDC reference, const BYTE* data) {
  // The resource is the library's own, but its sizes are still read before they are followed.
  const std::string_view head(reinterpret_cast<const char*>(data), kPlaceableHeaderBytes + kMetafileHeadBytes);
  if (!IsPlaceableMetafile(head)) return 0;
  const PlaceableHeader header = PlaceableHeaderOf(head);
  uint32_t words = 0;
  // The metafile's own header holds its total size at byte 6, counted in 16-bit words; memcpy
  // reads it without needing alignment. A count of 500 means 1000 bytes.
  std::memcpy(&words, data + kPlaceableHeaderBytes + 6, sizeof words);
  const uint64_t bytes = uint64_t(words) * 2;
  // The size must cover at least the metafile header and stay within 16 MB; the 64-bit product
  // cannot wrap before this test.
  if (bytes < kMetafileHeadBytes || bytes > 0x1000000) return 0;
  METAFILEPICT picture{MM_ANISOTROPIC, header.right - header.left, header.bottom - header.top, 0};
  return SetWinMetaFileBits(UINT(bytes), data + kPlaceableHeaderBytes, reference, &picture);
}

RECT Inner(const RECT& rect) { return {rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2}; }

// An unreadable header gives an empty frame, for which both fitting functions leave the target at
// its full size.
RECT FrameOf(HENHMETAFILE metafile) {
  ENHMETAHEADER header{};
  if (GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) return {0, 0, 0, 0};
  return {header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom};
}

}  // namespace

int TemplateIdOf(int templateNumber) {
  return templateNumber >= 0 && templateNumber < kTemplateIdCount ? TemplateIdTable[templateNumber] : 0;
}

HENHMETAFILE LoadTemplateMetafile(int id) {
  if (id <= 0) return 0;
  const BYTE* data = GetMetaFileResource(DWORD(id));
  if (data == nullptr) return 0;
  HDC screen = GetDC(0);
  HENHMETAFILE metafile = ConvertTemplateToEnhMetafile(screen, data);
  ReleaseDC(0, screen);
  return metafile;
}

int PaperTemplateId(int categoryIndex, int paperIndex) {
  PaperRecord paper{};
  // The paper is looked up before the special sheets, so a missing paper gives 0 even at their
  // indices.
  if (GetPaperInfo(categoryIndex, paperIndex, &paper) != 0) return 0;
  if (categoryIndex == 0 && paperIndex == kFourCardPortraitIndex) return kFourCardPortraitId;
  if (categoryIndex == 0 && paperIndex == kFourCardLandscapeIndex) return kFourCardLandscapeId;
  return TemplateIdOf(paper.frontTemplate);
}

namespace {

// Fits the picture, or without one the paper's own proportions, into `rect` shrunk by 2; draws
// into `dc` when one is given.
BOOL PlaceTemplate(HDC dc, const RECT& rect, int categoryIndex, int paperIndex, RECT* fitted) {
  PaperRecord paper{};
  // This precedes the white fill, so an unknown paper leaves the canvas and `fitted` untouched.
  if (GetPaperInfo(categoryIndex, paperIndex, &paper) != 0) return FALSE;
  if (dc != 0) FillRect(dc, &rect, HBRUSH(GetStockObject(WHITE_BRUSH)));
  HENHMETAFILE metafile = LoadTemplateMetafile(PaperTemplateId(categoryIndex, paperIndex));
  if (metafile != 0) {
    *fitted = FitKeepAspectCentred(FrameOf(metafile), Inner(rect));
    if (dc != 0) PlayEnhMetaFile(dc, metafile, fitted);
    DeleteEnhMetaFile(metafile);
    return TRUE;
  }
  int width = paper.width, height = paper.height;
  // Both sides are halved, so a 200 x 296 sheet stands for one 100 x 148 card.
  if (categoryIndex == 0 && paperIndex >= kFourCardPortraitIndex) width /= 2, height /= 2;
  *fitted = FitKeepAspectCentred({0, 0, width, height}, Inner(rect));
  if (dc != 0) FrameRect(dc, fitted, HBRUSH(GetStockObject(GRAY_BRUSH)));
  return TRUE;
}

}  // namespace

BOOL PaperTemplateRect(const RECT& rect, int categoryIndex, int paperIndex, RECT* fitted) {
  return PlaceTemplate(0, rect, categoryIndex, paperIndex, fitted);
}

BOOL DrawPaperTemplate(HDC dc, const RECT& rect, int categoryIndex, int paperIndex, RECT* fitted) {
  return PlaceTemplate(dc, rect, categoryIndex, paperIndex, fitted);
}

namespace {

// A negative index means there is no current template. The caller deletes the metafile returned.
HENHMETAFILE CurrentTemplate() {
  const int number = GetTemplateIndex();
  return number < 0 ? 0 : LoadTemplateMetafile(TemplateIdOf(number));
}

}  // namespace

// Only one side shrinks; cross products decide which, in 64 bits so that large coordinates do not
// overflow. A 100 x 148 source in a 200 x 200 target compares 20000 with 29600, so the height
// stays 200 and the width becomes 200 * 100 / 148 = 135. With `centre`, left is then (200 - 135) /
// 2 = 32 and top is 0.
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
  FitRectKeepAspect(FrameOf(metafile), rect, fit, centre);
  PlayEnhMetaFile(dc, metafile, rect);
}

void DrawTemplateInRect(HDC dc, const RECT& rect) {
  // The pictures draw the printed parts only: the card itself is white, framed in grey.
  FillRect(dc, &rect, HBRUSH(GetStockObject(WHITE_BRUSH)));
  if (HENHMETAFILE metafile = CurrentTemplate()) {
    // Playing takes a rectangle it may change, so it gets a copy and the frame below still follows
    // `rect`.
    RECT target = rect;
    PlayTemplateMetafile(dc, metafile, &target, false, false);
    DeleteEnhMetaFile(metafile);
  }
  HPEN grey = CreatePen(PS_SOLID, 0, RGB(128, 128, 128));
  const HGDIOBJ oldPen = SelectObject(dc, grey);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  // The created pen must be out of the DC before DeleteObject, which fails on a selected pen.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(grey);
}

void GetTemplateRect(RECT* rect) {
  if (HENHMETAFILE metafile = CurrentTemplate()) {
    // Without centring the corner stays: {10, 20, 110, 120} with a picture twice as wide as high
    // becomes {10, 20, 110, 70}.
    FitRectKeepAspect(FrameOf(metafile), rect, true, false);
    DeleteEnhMetaFile(metafile);
  }
}
