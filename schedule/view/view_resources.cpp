// The module's pictures that the shared view parts use: the marks of the to-do lines (from the
// Tango icon theme) and the built-in stamp bitmaps, drawn when the module is loaded: each
// category has its colour and each bitmap a figure of its own.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resource_bitmaps.h"
#include "schedule/view/stamp_icon_dlg.h"
#include "schedule/view/stamp_pictures.h"
#include "schedule/view/todo_line_painter.h"

extern const unsigned char kLinkMarkPng[];
extern const unsigned int kLinkMarkPng_size;
extern const unsigned char kAlarmMarkPng[];
extern const unsigned int kAlarmMarkPng_size;

namespace {

constexpr int kSize = kBuiltInStampSize;

const COLORREF kCategoryColours[kStampCategoryCount] = {
    RGB(70, 140, 220), RGB(200, 60, 60),  RGB(110, 80, 190), RGB(230, 120, 40), RGB(60, 150, 90),
    RGB(40, 120, 160), RGB(120, 100, 80), RGB(210, 80, 150), RGB(60, 170, 60),  RGB(230, 150, 60),
    RGB(150, 110, 60), RGB(90, 90, 90),   RGB(160, 160, 40)};

// Whether the pixel (x, y) lies in figure `shape` of scale `grow` (0 to 5).
bool InFigure(int shape, int grow, int x, int y) {
  const int c = kSize / 2;
  const int dx = x - c;
  const int dy = y - c;
  const int r = 6 + 2 * grow;
  switch (shape) {
    case 0: return dx * dx + dy * dy <= r * r;
    case 1: return dx * dx + dy * dy <= r * r && dx * dx + dy * dy >= (r - 3) * (r - 3);
    case 2: return std::abs(dx) <= r - 2 && std::abs(dy) <= r - 2;
    case 3: return std::abs(dx) + std::abs(dy) <= r;
    case 4: return dy >= -r && dy <= r / 2 && std::abs(dx) * 2 <= dy + r;
    case 5: return (std::abs(dx) <= 2 || std::abs(dy) <= 2) && std::abs(dx) <= r && std::abs(dy) <= r;
    case 6: return std::abs(dy) <= r && ((dy + 32) / 3) % 2 == 0 && std::abs(dx) <= r;
    default: return std::abs(dx) <= r && std::abs(dy) <= r && (((x / 4) + (y / 4)) % 2 == 0);
  }
}

// The picture of the n-th bitmap of a category.
std::vector<std::string> StampRows(int n) {
  std::vector<std::string> rows(kSize, std::string(kSize, 'w'));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2) {
        rows[size_t(y)][size_t(x)] = 'c';
      } else if (InFigure(n % 8, (n / 8) % 6, x, y)) {
        rows[size_t(y)][size_t(x)] = (n / 48) % 2 == 0 ? 'c' : 'd';
      }
    }
  }
  return rows;
}

ResourceEntry StampBitmap(int category, int n, int id) {
  const std::vector<std::string> rows = StampRows(n);
  BitmapArt art;
  COLORREF colour = kCategoryColours[category - 1];
  art.colours = {{'w', RGB(255, 255, 255)}, {'c', colour}, {'d', RGB(40, 40, 40)}};
  for (const std::string& row : rows) art.rows.push_back(row.c_str());
  return DrawnBitmap(MAKEINTRESOURCEA(id), art);
}

std::vector<ResourceEntry> Entries() {
  std::vector<ResourceEntry> entries = {
      {RT_GROUP_ICON, MAKEINTRESOURCEA(kLinkMarkIcon), kLinkMarkPng, DWORD(kLinkMarkPng_size)},
      {RT_GROUP_ICON, MAKEINTRESOURCEA(kAlarmMarkIcon), kAlarmMarkPng, DWORD(kAlarmMarkPng_size)},
      {RT_DIALOG, MAKEINTRESOURCEA(IDD_STAMP_ICONS), StampIconTemplate(), DWORD(sizeof(DialogTemplate))},
  };
  for (int category = 1; category <= kStampCategoryCount; ++category) {
    const int* ids = StampBitmapList(category);
    for (int n = 0; ids[n] != 0; ++n) entries.push_back(StampBitmap(category, n, ids[n]));
  }
  return entries;
}

const ModuleResources kViewResources(Entries(), {});

}  // namespace
