// One item of a form while the layout canvas edits it: the form item's kind, font, colour,
// direction and text, whether it is selected, its frame with handles in window pixels and its
// box in the canvas's logical units (printer dots). An illustration holds its picture, a
// placeable metafile or a packed DIB, as bytes of its own.
#pragma once

#include <cstdint>
#include <string>

#include "addressprint/forms/form_records.h"
#include "platform/afx/crecttracker.h"

inline constexpr int kTrackerHandleSize = 6;

// Copies `from` into a field of `size` bytes, cut so that its NUL fits.
void CopyIntoField(char* to, size_t size, const char* from);

// The height in screen pixels (96 to the inch) of a font of `points`, rounded.
inline int ScreenFontHeight(int points) { return (points * 96 + 36) / 72; }
inline constexpr UINT kCanvasTrackerStyle = CRectTracker::dottedLine | CRectTracker::resizeInside;

struct CanvasItem {
  int32_t selected = 0;
  int32_t kind = 0;
  FormFontBlock font{};  // face, size, bold, italic, the two spare bytes, colour
  int32_t vertical = 0;
  char text[256] = {};
  CRectTracker tracker;
  std::string picture;
  RECT box{0, 0, 0, 0};
  // The 0.1 mm rectangle on the paper the box was placed from, while the box stays there: what
  // the host shows and the form gets back, not a reading of the box through printer dots.
  RECT layout{0, 0, 0, 0};
  bool placedFromLayout = false;
  bool hasLayout = false;  // `layout` holds the last place the item was put at

  // A loaded form item: not selected, its rectangle already in window pixels in `rect`.
  static CanvasItem FromFormItem(const FormItem& item, const std::string& picture, const RECT& rect, const RECT& box);
  // A new item the user added, selected. Free text starts as "ＭＳ 明朝" at 12 points; an
  // address kind with its default face and the size for the paper (0-based indices).
  static CanvasItem NewItem(int categoryIndex, int paperIndex, int kind, bool vertical, const char* text,
                            const RECT& rect, const RECT& box);
  // A new postal code of a label cell, in the sender's size.
  static CanvasItem NewCellItem(int kind, bool vertical, const RECT& rect, const RECT& box);
  static CanvasItem NewReplyCardItem(int kind, bool vertical, const RECT& rect, const RECT& box, bool bold);
  static CanvasItem NewIllustration(std::string picture, bool selected, const RECT& rect, const RECT& box);

  // Selection shows the handles; an unselected item is hit only on its inside.
  void Select(bool on);
  RECT GetRect() const { return tracker.m_rect; }
  RECT GetBox() const { return box; }
  // A box that moves leaves the rectangle it was placed from.
  void SetRectAndBox(const RECT& rect, const RECT& newBox);
  void PlaceFrom(const RECT& tenths) {
    layout = tenths;
    placedFromLayout = true;
    hasLayout = true;
  }
  // Whether the frame lies strictly inside the rectangle.
  bool IsInside(const RECT& outer) const;
  // The frame's hit code: -1 nothing, 0-7 handles, 8 inside.
  int HitTest(POINT point) const;

  // The item's text or sample into its frame, scaled as on the paper: `paperPixels` is the
  // paper's size at the screen's resolution, `picturePixels` that of the paper picture.
  void Draw(HDC dc, SIZE paperPixels, SIZE picturePixels, int categoryIndex) const;
  void DrawPicture(HDC dc) const;
  void DrawTracker(HDC dc) const;
  // The frame's outline moved by (current - start), erasing the one at (previous - start)
  // unless previous is start.
  void DrawMoveOutline(HDC dc, POINT start, POINT previous, POINT current) const;
  void EraseMoveOutline(HDC dc, POINT start, POINT last) const;

  // The form item back, with `rect` (0.1 mm on the paper) as its rectangle; the picture goes
  // to `picture`.
  void ToFormItem(const RECT& rect, FormItem* out, std::string* picture) const;
};
