#include "platform/ui/print_preview.h"

#include <QPainter>

#include "platform/ui/device_context_object.h"
#include "platform/ui/image_bitmap.h"
#include "platform/ui/printer_device.h"

namespace {

// Keeps the last page instead of printing it.
class PreviewOutput : public PrintOutput {
 public:
  int AddPage(const QImage& page, const PageGeometry& geometry) override {
    page_ = page;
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
  double sx = double(width) / std::max(1, g.physicalWidth), sy = double(height) / std::max(1, g.physicalHeight);
  QRect area(QPoint(int(g.offsetX * sx), int(g.offsetY * sy)),
             QPoint(int((g.offsetX + g.printableWidth) * sx) - 1, int((g.offsetY + g.printableHeight) * sy) - 1));
  if (area.width() > 0 && area.height() > 0) {
    // Scaling down averages the dots, so that thin lines and small text stay visible.
    QImage page = output->page().scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&sheet);
    painter.drawImage(area.topLeft(), page);
  }
  return CreateBitmapFromImage(sheet);
}
