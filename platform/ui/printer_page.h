// A printer's page while it is drawn. Drawing is recorded as pictures, so that the page reaches
// a PDF or a printer as lines, shapes and text; an operation that needs the dots already on the
// sheet (a raster operation that reads them, reading a pixel back) turns the page into an image
// first, with everything recorded so far drawn into it, and the page goes on as dots.
#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QSize>
#include <deque>
#include <vector>

// One drawing call's recording. A picture keeps a glyph run only as the outlines of its glyphs,
// which makes it large and reaches a PDF as shapes; the call's glyph runs are kept beside it as
// they are, with the painter's state they were drawn in, and drawn over the rest of the call.
class PagePicture : public QPicture {
 public:
  struct Glyphs {
    QGlyphRun run;
    QPointF origin;
    QTransform transform;  // from the run's coordinates to the page's dots
    bool clipped = false;
    QPainterPath clip;  // in the page's dots
    QPen pen;
    qreal opacity = 1;
    QPainter::RenderHints hints;
  };
  std::vector<Glyphs> glyphs;
};

class PrinterPage {
 public:
  PrinterPage() = default;
  // A white page of `size` dots, recorded.
  static PrinterPage Recorded(QSize size);
  // A page drawn as dots from the start into `image` (white, of the page's size).
  static PrinterPage Dots(QImage image);

  bool isNull() const { return size_.isEmpty(); }
  QSize size() const { return size_; }
  bool recorded() const { return !isNull() && dots_.isNull(); }

  // A picture at the end of the recording for the next drawing call, in the page's dots. Only
  // for a recorded page.
  PagePicture* NextPicture();
  // The page as dots: a recorded page is drawn into `blank` (white, of the page's size) and is
  // dots from then on. Null when the page is null or `blank` is.
  QImage* ToDots(QImage blank);
  // The dots of a page drawn as dots, else null.
  QImage* dots() { return dots_.isNull() ? nullptr : &dots_; }

  // Draws the page on `painter`, whose coordinates are the page's dots from its corner.
  void Draw(QPainter& painter) const;

 private:
  QSize size_;
  std::deque<PagePicture> pictures_;  // a deque: a picture being recorded stays where it is
  QImage dots_;
};

// Whether `painter` records into a picture: text drawn there is given as text, not glyphs,
// for the recording keeps glyphs only as outlines.
bool PaintsIntoPicture(const QPainter& painter);

// Draws `run` at `origin` with `painter`; into a page's recording, it is kept as a glyph run.
void DrawGlyphRunOn(QPainter& painter, QPointF origin, const QGlyphRun& run);
