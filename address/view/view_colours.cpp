#include "address/view/view_colours.h"

#include <algorithm>

#include "platform/ui/ui.h"

COLORREF GetShadeColor(HDC dc) {
  COLORREF back = GetBkColor(dc);
  auto darker = [](int channel) { return std::max(channel - 0x40, 0); };
  return RGB(darker(GetRValue(back)), darker(GetGValue(back)), darker(GetBValue(back)));
}
