// Bitmap 133: a text memo, a picture memo, a closed folder, an open folder, and an empty
// picture, side by side.
#include "memo/tree/memo_tree_images.h"

#include <string>

#include "platform/base/resources.h"
#include "platform/ui/resource_bitmaps.h"

namespace {

// At 16 pixels each, the pictures form a strip 80 wide and 16 high. Their order in the table is
// their order in the strip, so a new one belongs at the end, or the later ones shift.
constexpr int kPictures = 5;

// Each picture's 16 rows; white ('w') is the mask.
const char* const kPictureRows[kPictures][16] = {
    {"wwwwwwwwwwwwwwww", "wwwkkkkkkkkwwwww", "wwwkyyyyyykkwwww", "wwwkyyyyyykykwww", "wwwkybbbbykkkkww",
     "wwwkyyyyyyyyykww", "wwwkybbbbbbbykww", "wwwkyyyyyyyyykww", "wwwkybbbbbbbykww", "wwwkyyyyyyyyykww",
     "wwwkybbbbbbbykww", "wwwkyyyyyyyyykww", "wwwkybbbbbyyykww", "wwwkyyyyyyyyykww", "wwwkkkkkkkkkkkww",
     "wwwwwwwwwwwwwwww"},
    {"wwwwwwwwwwwwwwww", "wwkkkkkkkkkkkkww", "wwkyyyyyyyyyykww", "wwkyccccccccykww", "wwkyccccccocykww",
     "wwkyccccccccykww", "wwkycccgccccykww", "wwkyccgggcccykww", "wwkycgggggccykww", "wwkyggggggggykww",
     "wwkyggggggggykww", "wwkyyyyyyyyyykww", "wwkyyyyyyyyyykww", "wwkkkkkkkkkkkkww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww"},
    {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwkkkkkwwwwwwww", "wwkfffffkwwwwwww", "wkkkkkkkkkkkkkww",
     "wkfffffffffffkww", "wkfffffffffffkww", "wkfffffffffffkww", "wkfffffffffffkww", "wkfffffffffffkww",
     "wkfffffffffffkww", "wkfffffffffffkww", "wkfffffffffffkww", "wkkkkkkkkkkkkkww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww"},
    {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwkkkkkwwwwwwww", "wwkfffffkwwwwwww", "wkfffffffkkkkkww",
     "wkfffffffffffkww", "wkffkkkkkkkkkkkk", "wkfkllllllllllkw", "wkfkllllllllllkw", "wkkllllllllllkww",
     "wkkllllllllllkww", "wkllllllllllkwww", "wkllllllllllkwww", "wkkkkkkkkkkkkwww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww"},
    {"wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwww",
     "wwwwwwwwwwwwwwww"},
};

BitmapArt TreeArt() {
  // Static, so the c_str() pointers given to art.rows stay valid after the return. A further call
  // clears and refills the same strings.
  static std::string rows[16];
  BitmapArt art;
  // Each letter used in the rows needs its colour here.
  art.colours = {{'w', RGB(255, 255, 255)}, {'k', RGB(64, 64, 64)},    {'y', RGB(255, 255, 240)},
                 {'b', RGB(0, 0, 160)},     {'c', RGB(160, 210, 255)}, {'g', RGB(0, 140, 60)},
                 {'o', RGB(230, 120, 0)},   {'f', RGB(220, 170, 40)},  {'l', RGB(250, 215, 110)}};
  // Row n of the strip is row n of all five pictures joined, 80 letters in all. The pointer is
  // taken only when the row is complete, since appending can move a string's buffer.
  for (int row = 0; row < 16; ++row) {
    rows[row].clear();
    for (const auto& picture : kPictureRows) rows[row] += picture[row];
    art.rows.push_back(rows[row].c_str());
  }
  return art;
}

// TreeArt runs while the program's static objects are set up; the picture table holds only
// constants and is ready by then.
const ModuleResources kMemoTreeResources({DrawnBitmap(MAKEINTRESOURCEA(int(kMemoTreeBitmap)), TreeArt())});

}  // namespace
