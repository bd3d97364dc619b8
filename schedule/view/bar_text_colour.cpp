/*
 * Looks the fill up by exact value, so a near shade such as 0x0000FE gets white text.
 */
#include "schedule/view/bar_text_colour.h"

#include <algorithm>
#include <iterator>

COLORREF BarTextColour(COLORREF fill) {
  static constexpr COLORREF kLight[] = {0x0000FF, 0x008080, 0x00FF00, 0x00FFFF, 0xC0C0C0, 0xFF00FF, 0xFFFF00};
  bool light = std::find(std::begin(kLight), std::end(kLight), fill) != std::end(kLight);
  return light ? RGB(0, 0, 0) : RGB(255, 255, 255);
}
