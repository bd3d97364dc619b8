// The pictures of the panels' buttons, drawn when the module is loaded: white arrows (one,
// two or three heads, pointing back or forward), the today mark and the tick box, each above
// its pushed look, which stands one pixel lower and to the right in grey.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/resource_bitmaps.h"
#include "schedule/view/panel_button.h"

namespace {

constexpr int kSide = 32;
constexpr int kHalf = 16;

using Figure = bool (*)(int x, int y, int heads, bool back);

// An arrow head 5 pixels wide and 9 high; heads stand side by side from x = `first`.
bool InArrows(int x, int y, int heads, bool back) {
  const int first = heads == 1 ? 4 : heads == 2 ? 5 : 6;
  for (int head = 0; head < heads; ++head) {
    int dx = x - (first + 5 * head);
    int dy = y - 4;
    if (dx < 0 || dx > 4 || dy < 0 || dy > 8) continue;
    int reach = back ? 4 - dx : dx;  // the head's point
    if (std::abs(dy - 4) <= 4 - reach) return true;
  }
  return false;
}

bool InTodayMark(int x, int y, int, bool) {
  int dx = x - 9;
  int dy = y - 8;
  return dx * dx + dy * dy <= 16;
}

bool InTickBox(int x, int y, int ticked, bool) {
  bool frame = (x == 2 || x == 11) && y >= 3 && y <= 12;
  frame = frame || ((y == 3 || y == 12) && x >= 2 && x <= 11);
  bool tick = ticked != 0 && ((x >= 4 && x <= 6 && y == x + 3) || (x >= 6 && x <= 9 && y == 15 - x));
  return frame || tick;
}

ResourceEntry Icon(int id, Figure figure, int heads, bool back, bool tickBox = false) {
  std::vector<std::string> rows(kSide, std::string(kSide, '.'));
  for (int y = 0; y < kHalf; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (tickBox) {
        if (figure(x, y, 1, back)) rows[size_t(y)][size_t(x)] = 'w';
        if (figure(x, y, 0, back)) rows[size_t(y + kHalf)][size_t(x)] = 'w';
        continue;
      }
      if (figure(x, y, heads, back)) rows[size_t(y)][size_t(x)] = 'w';
      if (x > 0 && y > 0 && figure(x - 1, y - 1, heads, back)) rows[size_t(y + kHalf)][size_t(x)] = 'g';
    }
  }
  BitmapArt art;
  art.colours = {{'.', kTitleBandColour}, {'w', RGB(0xFF, 0xFF, 0xFF)}, {'g', RGB(0xC0, 0xC0, 0xC0)}};
  for (const std::string& row : rows) art.rows.push_back(row.c_str());
  return DrawnIcon(MAKEINTRESOURCEA(id), art, '.');
}

const ModuleResources kPanelIcons({
    Icon(kTodayIcon, InTodayMark, 0, false),
    Icon(kBackIcon, InArrows, 1, true),
    Icon(kFarBackIcon, InArrows, 2, true),
    Icon(kFarthestBackIcon, InArrows, 3, true),
    Icon(kForwardIcon, InArrows, 1, false),
    Icon(kFarForwardIcon, InArrows, 2, false),
    Icon(kFarthestForwardIcon, InArrows, 3, false),
    Icon(kTickIcon, InTickBox, 0, false, true),
});

}  // namespace
