#include "platform/ui/print_preview.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ui/device_context_object.h"
#include "platform/ui/image_bitmap.h"
#include "platform/ui/printer_device.h"

namespace {

// Keeps the last page instead of printing it.
class PreviewOutput : public PrintOutput {
 public:
  // The preview shows the page's dots scaled, as a raster print of it would put them.
  bool TakesRecordedPages() const override { return false; }
  int AddPage(PrinterPage page, const PageGeometry& geometry) override {
    if (QImage* dots = page.dots()) page_ = std::move(*dots);
    geometry_ = geometry;
    return 0;
  }
  int Finish() override { return 0; }

  const QImage& page() const { return page_; }
  const PageGeometry& geometry() const { return geometry_; }

 private:
  QImage page_;
  PageGeometry geometry_;
};

// The dots [first[i], last[i]) that preview pixel i shows along a line of `dots` shown in
// `pixels`: each dot goes to exactly one pixel, as a raster print scaled to that size puts it, so
// a hairline stays one pixel and as dark as there instead of being shared by two lighter ones.
// Enlarged, a pixel shows the dot it lies on.
void DotsOfPixels(int dots, int pixels, std::vector<int>* first, std::vector<int>* last) {
  first->resize(size_t(pixels));
  last->resize(size_t(pixels));
  for (int i = 0; i < pixels; ++i) {
    int from = int(int64_t(i) * dots / pixels);
    (*first)[size_t(i)] = from;
    (*last)[size_t(i)] = std::max(int(int64_t(i + 1) * dots / pixels), from + 1);
  }
}

// The page scaled to `size`, every pixel the average of the dots it shows.
QImage ScaledPage(const QImage& page, QSize size) {
  QImage dots = page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
  QImage scaled(size, QImage::Format_RGB32);
  if (scaled.isNull()) return scaled;
  std::vector<int> left, right, top, bottom;
  DotsOfPixels(dots.width(), size.width(), &left, &right);
  DotsOfPixels(dots.height(), size.height(), &top, &bottom);
  std::vector<uint64_t> sums(size_t(size.width()) * 3);
  for (int y = 0; y < size.height(); ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int row = top[size_t(y)]; row < bottom[size_t(y)]; ++row) {
      const QRgb* line = reinterpret_cast<const QRgb*>(dots.constScanLine(row));
      for (int x = 0; x < size.width(); ++x) {
        uint64_t* sum = &sums[size_t(x) * 3];
        for (int column = left[size_t(x)]; column < right[size_t(x)]; ++column) {
          QRgb dot = line[column];
          sum[0] += uint64_t(qRed(dot));
          sum[1] += uint64_t(qGreen(dot));
          sum[2] += uint64_t(qBlue(dot));
        }
      }
    }
    QRgb* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    const uint64_t rows = uint64_t(bottom[size_t(y)] - top[size_t(y)]);
    for (int x = 0; x < size.width(); ++x) {
      const uint64_t count = rows * uint64_t(right[size_t(x)] - left[size_t(x)]);
      const uint64_t* sum = &sums[size_t(x) * 3];
      out[x] = qRgb(int((sum[0] + count / 2) / count), int((sum[1] + count / 2) / count),
                    int((sum[2] + count / 2) / count));
    }
  }
  return scaled;
}

}  // namespace

HDC CreatePreviewDC(HDC printer) {
  std::shared_ptr<DeviceContext> source = FindDeviceContext(printer);
  if (!source || !source->printer) return 0;
  auto device = std::make_shared<PrinterDevice>();
  device->printer = source->printer->printer;
  device->settings = source->printer->settings;
  device->geometry = source->printer->geometry;
  device->output = std::make_unique<PreviewOutput>();
  device->state = PrinterDevice::State::InDocument;
  std::shared_ptr<DeviceContext> dc = NewDeviceContext(DeviceContext::Kind::Printer);
  dc->printer = std::move(device);
  return AddHandle(dc);
}

HBITMAP CreatePreviewPageBitmap(HDC preview, int width, int height) {
  std::shared_ptr<DeviceContext> dc = FindDeviceContext(preview);
  auto* output = dc && dc->printer ? dynamic_cast<PreviewOutput*>(dc->printer->output.get()) : nullptr;
  if (output == nullptr || output->page().isNull() || width <= 0 || height <= 0) return 0;
  const PageGeometry& g = output->geometry();
  QImage sheet(width, height, QImage::Format_RGB32);
  if (sheet.isNull()) return 0;
  sheet.fill(Qt::white);
  // The area covers every pixel it reaches, as a raster print's image does; counted in whole
  // numbers, so that an edge on a pixel's edge stays there.
  const int64_t sheetWidth = std::max(1, g.physicalWidth), sheetHeight = std::max(1, g.physicalHeight);
  const auto below = [](int64_t dots, int64_t pixels, int64_t sheet) { return int(dots * pixels / sheet); };
  const auto above = [](int64_t dots, int64_t pixels, int64_t sheet) { return int((dots * pixels + sheet - 1) / sheet); };
  const QRect area(QPoint(below(g.offsetX, width, sheetWidth), below(g.offsetY, height, sheetHeight)),
                   QPoint(above(g.offsetX + g.printableWidth, width, sheetWidth) - 1,
                          above(g.offsetY + g.printableHeight, height, sheetHeight) - 1));
  if (area.width() > 0 && area.height() > 0) {
    QImage page = ScaledPage(output->page(), area.size());
    if (page.isNull()) return 0;
    QPainter painter(&sheet);
    painter.drawImage(area.topLeft(), page);
  }
  return CreateBitmapFromImage(sheet);
}
