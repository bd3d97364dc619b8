#include "testsupport/dc_raster.h"

#include <QImage>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/device_context.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"

DcRaster::DcRaster(int width, int height) : width_(width), height_(height) {
  HDC screen = GetDC(0);
  dc_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(0, screen);
  old_ = SelectObject(dc_, bitmap_);
  RECT all{0, 0, width, height};
  FillRect(dc_, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
}

DcRaster::~DcRaster() {
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void DcRaster::Capture() {
  pixels_.assign(size_t(width_) * size_t(height_) * 4, 0xFF);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  SelectObject(dc_, old_);
  GetDIBits(dc_, bitmap_, 0, UINT(height_), pixels_.data(), &info, DIB_RGB_COLORS);
  old_ = SelectObject(dc_, bitmap_);
}

bool DcRaster::Ink(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return false;
  const unsigned char* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return (p[0] + p[1] + p[2]) < 3 * 128;
}

RECT DcRaster::InkBox() const { return InkBox(RECT{0, 0, width_, height_}); }

RECT DcRaster::InkBox(const RECT& area) const {
  RECT box{area.right, area.bottom, area.left, area.top};
  for (int y = std::max<int>(0, area.top); y < std::min<int>(height_, area.bottom); ++y) {
    for (int x = std::max<int>(0, area.left); x < std::min<int>(width_, area.right); ++x) {
      if (!Ink(x, y)) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  if (box.left >= box.right) return RECT{0, 0, 0, 0};
  return box;
}

std::vector<std::pair<int, int>> DcRaster::InkColumns(int top, int bottom) const {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  for (int x = 0; x <= width_; ++x) {
    bool ink = false;
    for (int y = std::max(0, top); x < width_ && y < std::min(height_, bottom) && !ink; ++y) ink = Ink(x, y);
    if (ink && start < 0) start = x;
    if (!ink && start >= 0) {
      runs.emplace_back(start, x);
      start = -1;
    }
  }
  return runs;
}

void DcRaster::Save(const std::string& name) const {
  const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
  if (folder == nullptr || folder[0] == '\0' || pixels_.empty()) return;
  mkdir(folder, 0755);
  QImage image(pixels_.data(), width_, height_, width_ * 4, QImage::Format_RGB32);
  image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
}
