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

PagePicture* PrinterPage::NextPicture() { return recorded() ? &pictures_.emplace_back() : nullptr; }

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
  for (const PagePicture& picture : pictures_) {
    painter.save();
    // A picture scales itself from the resolution it was recorded at to the device's; its
    // coordinates are the page's dots already.
    painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                  double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
    for (const PagePicture::Glyphs& glyphs : picture.glyphs) {
      painter.save();
      if (glyphs.clipped) painter.setClipPath(glyphs.clip, Qt::IntersectClip);
      painter.setTransform(glyphs.transform, true);
      painter.setPen(glyphs.pen);
      painter.setOpacity(glyphs.opacity);
      painter.setRenderHints(glyphs.hints);
      painter.drawGlyphRun(glyphs.origin, glyphs.run);
      painter.restore();
    }
  }
}

bool PaintsIntoPicture(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

void DrawGlyphRunOn(QPainter& painter, QPointF origin, const QGlyphRun& run) {
  auto* picture = PaintsIntoPicture(painter) ? dynamic_cast<PagePicture*>(painter.device()) : nullptr;
  if (picture == nullptr) {
    painter.drawGlyphRun(origin, run);
    return;
  }
  PagePicture::Glyphs& glyphs = picture->glyphs.emplace_back();
  glyphs.run = run;
  glyphs.origin = origin;
  glyphs.transform = painter.combinedTransform();
  glyphs.clipped = painter.hasClipping();
  if (glyphs.clipped) glyphs.clip = glyphs.transform.map(painter.clipPath());
  glyphs.pen = painter.pen();
  glyphs.opacity = painter.opacity();
  glyphs.hints = painter.renderHints();
}
