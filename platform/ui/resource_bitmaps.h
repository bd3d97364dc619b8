// Bitmaps from a module's resources, and the small generator that draws the system's own
// bitmap resources from pictures written in the source as rows of colour letters.
#pragma once

#include <utility>
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/ui_types.h"

// The system's own bitmaps, which LoadBitmapA gives for instance 0 when the program has no
// bitmap of that id: the scroll-bar arrows, drawn as the scroll bars draw them (16 x 16).
inline constexpr int OBM_DNARROWD = 32742;
inline constexpr int OBM_UPARROWD = 32743;
inline constexpr int OBM_DNARROW = 32752;
inline constexpr int OBM_UPARROW = 32753;

// The RT_BITMAP resource as a bitmap of its size and pixels; 0 with
// ERROR_RESOURCE_NAME_NOT_FOUND when the module (0: the program) has none, ERROR_INVALID_DATA
// when its block is not a DIB.
VRN_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

// A picture drawn in letters: each row is a text of one letter per pixel, top row first, and
// each letter stands for a colour; every row is as wide as the first. `scale` repeats each
// pixel in both directions.
struct BitmapArt {
  std::vector<std::pair<char, COLORREF>> colours;
  std::vector<const char*> rows;
  int scale = 1;
};

// The picture as a packed 8-bit DIB with its colour table (one entry per colour, in order),
// stored bottom-up as a bitmap file stores it. Letters that name no colour take the first one.
std::vector<BYTE> DrawBitmapDib(const BitmapArt& art);
// An RT_BITMAP entry holding the drawn picture.
ResourceEntry DrawnBitmap(LPCSTR name, const BitmapArt& art);
// An RT_GROUP_ICON entry holding the drawn picture as a PNG image, in which the pixels of the
// letter `transparent` (0: none) are fully transparent.
ResourceEntry DrawnIcon(LPCSTR name, const BitmapArt& art, char transparent = 0);
// An RT_GROUP_CURSOR entry holding the drawn picture (as DrawnIcon draws it) and its hot spot,
// in pixels of the drawn picture.
ResourceEntry DrawnCursor(LPCSTR name, const BitmapArt& art, char transparent, WORD hotX, WORD hotY);
