#include "address/view/view_layout.h"

#include <algorithm>
#include <iterator>
#include <cstdint>

ViewLayout LayOutView(int W, int H, const ViewMetrics& m, const ViewSettings& s, const ViewLayout* previous) {
  ViewLayout l;
  if (previous != nullptr) {
    std::copy(std::begin(previous->limits), std::end(previous->limits), l.limits);
    l.limitsSet = previous->limitsSet;
  }
  const int icon = m.icon;
  const int VS = m.vscroll;
  const int HS = m.hscroll;
  const int lnkH = m.link.cy;
  l.minimumTableWidth = int(uint16_t(m.tab.cx)) * 13 + 2;

  // Split x: the table's share, when the detail area has room beside it.
  if (s.splitMode != 0) {
    l.splitX = W - 1;
  } else {
    l.splitX = W * s.tablePercent / 100;
    if (l.splitX + 5 < W - VS - 2) {
      l.detailArea = true;
    } else {
      l.splitX = W - 5;
    }
  }
  l.splitX = std::max(l.splitX, l.minimumTableWidth);
  // A table raised to its least width can leave the detail area no room.
  if (l.splitX + 5 >= W - VS - 2) l.detailArea = false;
  const int sx = l.splitX;

  l.splitY = std::min(H * s.detailPercent / 100, H - lnkH - 15);
  bool anyFormat = s.detailList || s.cardOrLabel != 0;
  if (anyFormat) {
    l.splitY = std::max(l.splitY, icon + lnkH + 13);
    int limits[4] = {l.minimumTableWidth - sx + 1, icon + lnkH - l.splitY + 13, W, H - lnkH - l.splitY - 15};
    std::copy(std::begin(limits), std::end(limits), l.limits);
    l.limitsSet = true;
  } else if (s.picture) {
    l.splitY = std::max(l.splitY, icon + 11);
    int limits[4] = {l.minimumTableWidth - sx + 1, icon + 16 - l.splitY, W, H - lnkH - l.splitY - 15};
    std::copy(std::begin(limits), std::end(limits), l.limits);
    l.limitsSet = true;
  }
  const int sy = l.splitY;

  if (s.splitMode == 0) l.verticalSplit = RECT{sx, 1, sx + 4, H - 1};

  l.table = RECT{4, icon + lnkH + 12, sx - VS - 2, H - lnkH - HS - 12};
  l.tableVScroll = RECT{sx - VS, icon + lnkH + 16, sx, H - lnkH - HS - 11};
  l.tableHScroll = RECT{4, H - lnkH - HS - 11, sx - VS - 1, H - lnkH - 11};
  l.captionStrip = RECT{4, icon + 9, sx - VS - 2, icon + lnkH + 10};

  if (l.detailArea) {
    int half = (W - sx - VS - 9) / 2 - 1;
    l.homeTab = RECT{sx + 6, icon + 10, sx + 6 + half, icon + 10 + lnkH + 1};
    l.workTab = RECT{sx + half + 7, icon + 10, sx + 2 * half + 7, icon + 10 + lnkH + 1};
    l.shopTab = RECT{sx + 6, icon + 10, sx + 6 + 2 * half, icon + 10 + lnkH + 1};
    l.detailList = RECT{sx + 5, icon + lnkH + 12, W - VS - 4, sy - 1};
    l.detailScroll = RECT{W - VS - 2, icon + 9, W - 2, sy};
    l.detailHeader = RECT{l.detailList.left - 1, icon + 9, l.detailList.right + 1, l.detailList.top};
    l.linkPane = RECT{sx + 5, sy + 4, W - VS - 4, H - lnkH - 11};
    l.linkScroll = RECT{W - VS - 2, sy + 3, W - 2, H - lnkH - 10};
    l.horizontalSplit = RECT{sx, sy, W - 1, sy + 3};
    l.rightPlace = RECT{sx + 5, icon + 10, W - 3, sy - 1};
    l.leftPicture = RECT{4, icon + 9, sx - 1, H - lnkH - 11};
    l.leftCard = RECT{3, icon + 9, sx - 1, H - lnkH - 11};
  }

  l.status = RECT{l.table.left, H - lnkH - 7, l.table.right - 2, H - 5};
  int filterLeft = (l.table.right - l.table.left) / 2 - m.filterCaption / 2;
  l.filterLabel = RECT{filterLeft, l.status.top, filterLeft + m.filterCaption, l.status.bottom};

  // The top band: index tabs spread over the table's width when they have room.
  int firstX = 0;
  if (m.tab.cx * 13 < sx) {
    l.tabWidth = int(uint16_t(sx / 14));
    firstX = l.tabWidth / 2;
  } else {
    l.tabWidth = m.tab.cx;
  }
  int tabTop = int(uint16_t(icon - m.tab.cy + 5));
  l.captionButton = RECT{firstX, 1, firstX + m.editCaption, tabTop};
  l.editButton = RECT{sx - m.mark.cx - m.editCaption - 5, 2, sx - 5, m.mark.cy + 4};
  for (int i = 0; i < 13; ++i) {
    int x = firstX + i * l.tabWidth;
    l.indexTabs[i] = RECT{x, tabTop, x + l.tabWidth, tabTop + m.tab.cy};
  }

  // The detail-format buttons centred over the detail area, the navigation buttons at the right.
  int widths[4];
  int total = 4 * m.mark.cx + 10;
  for (int i = 0; i < 4; ++i) {
    widths[i] = m.mark.cx + m.formatCaption[i] + 3;
    total += m.formatCaption[i];
  }
  int room = W - sx - 5;
  l.formatButtonsShown = room >= total + 85;
  l.navigationShown = room >= 83;
  if (l.formatButtonsShown) {
    int x = (W - sx - 86) / 2 + sx - total / 2 + 6;
    const FormatButton order[4] = {kDetailButton, kCardButton, kLabelButton, kPictureButton};
    for (FormatButton button : order) {
      if (button == kLabelButton && !s.printing) continue;
      l.formatButtons[button] = RECT{x, tabTop + 2, x + widths[button], tabTop + m.mark.cy + 4};
      x += widths[button] + 4;
    }
  }
  if (l.navigationShown) {
    int top = icon - 12;
    l.navigation[0] = RECT{W - 77, top, W - 57, top + 20};
    l.navigation[1] = RECT{W - 54, top, W - 43, top + 20};
    l.navigation[2] = RECT{W - 40, top, W - 29, top + 20};
    l.navigation[3] = RECT{W - 26, top, W - 6, top + 20};
  }
  return l;
}
