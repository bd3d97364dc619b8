#include "platform/ui/window_snapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdlib>

#include "platform/ui/top_level_frame.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window.h"
#include "platform/ui/window_paint.h"

namespace {

void PaintTree(const std::shared_ptr<Window>& window) {
  PaintInvalidParts(window);
  for (HWND child : window->children) {
    if (std::shared_ptr<Window> c = FindWindowObject(child)) PaintTree(c);
  }
}

// What lies outside the window's region is not the window's: transparent in the picture.
void ClearOutsideRegion(QImage* image, const QRegion& region) {
  for (int y = 0; y < image->height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (int x = 0; x < image->width(); ++x) {
      if (!region.contains(QPoint(x, y))) line[x] = 0;
    }
  }
}

// The client area, or the whole window with its non-client area.
QImage Render(HWND hwnd, bool whole) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return QImage();
  QCoreApplication::sendPostedEvents();
  PaintNonClient(window);
  PaintTree(window);
  QWidget* shown = whole ? window->Outer() : window->widget.data();
  if (shown == nullptr) return QImage();  // the painting above may have destroyed the window
  QImage image = shown->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  if (window->hasRegion) ClearOutsideRegion(&image, window->region.translated(-shown->mapTo(window->Outer(), QPoint(0, 0))));
  return image;
}

WindowImage ToWindowImage(const QImage& image) {
  WindowImage result;
  if (image.isNull()) return result;
  result.width = image.width();
  result.height = image.height();
  result.pixels.reserve(size_t(result.width) * size_t(result.height));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) result.pixels.push_back(line[x] & 0xFFFFFFu);
  }
  return result;
}

}  // namespace

COLORREF WindowImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  uint32_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int WindowImage::Count(const RECT& area, COLORREF color) const {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) n += At(x, y) == color ? 1 : 0;
  }
  return n;
}

int WindowImage::CountOther(const RECT& area, COLORREF color) const {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      COLORREF c = At(x, y);
      n += c != CLR_INVALID && c != color ? 1 : 0;
    }
  }
  return n;
}

WindowImage RenderWindow(HWND hwnd) { return ToWindowImage(Render(hwnd, false)); }

WindowImage RenderWholeWindow(HWND hwnd) { return ToWindowImage(Render(hwnd, true)); }

WindowImage SnapshotWindow(HWND hwnd, const std::string& name) {
  const char* folder = std::getenv("VRN_SNAPSHOT_DIR");
  if (folder == nullptr || folder[0] == '\0') return ToWindowImage(Render(hwnd, false));
  // One rendering for the file and the answer: a second one would handle the events posted
  // meanwhile, and a message among them (a WM_CLOSE sent by whoever saw the file) could
  // destroy the window between the two.
  QImage whole = Render(hwnd, true);
  if (whole.isNull()) return WindowImage();
  // Measured after the painting, which may have moved or sized the window.
  POINT origin{0, 0};
  RECT window{}, client{};
  ClientToScreen(hwnd, &origin);
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  QString dir = QString::fromUtf8(folder);
  QDir().mkpath(dir);
  whole.save(dir + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".png"), "PNG");
  return ToWindowImage(whole.copy(origin.x - window.left, origin.y - window.top, client.right, client.bottom));
}
