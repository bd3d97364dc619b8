#include "platform/ui/printer_page.h"

#include <QPaintEngine>

PrinterPage PrinterPage::Recorded(QSize size) {
  PrinterPage page;
  page.size_ = size;
  return page;
}

PrinterPage PrinterPage::Dots(QImage image) {
  PrinterPage page;
  page.size_ = image.size();
  page.dots_ = std::move(image);
  return page;
}

QPicture* PrinterPage::NextPicture() { return recorded() ? &pictures_.emplace_back() : nullptr; }

QImage* PrinterPage::ToDots(QImage blank) {
  if (!dots_.isNull()) return &dots_;
  if (isNull() || blank.isNull() || blank.size() != size_) return nullptr;
  {
    QPainter painter(&blank);
    Draw(painter);
  }
  pictures_.clear();
  dots_ = std::move(blank);
  return &dots_;
}

void PrinterPage::Draw(QPainter& painter) const {
  if (!dots_.isNull()) {
    painter.drawImage(QPoint(0, 0), dots_);
    return;
  }
  const QPaintDevice* device = painter.device();
  for (const QPicture& picture : pictures_) {
    painter.save();
    // A picture scales itself from the resolution it was recorded at to the device's; its
    // coordinates are the page's dots already.
    painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                  double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
  }
}

bool PaintsIntoPicture(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}
