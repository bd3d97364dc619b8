// EM_FORMATRANGE: the rich edit's text laid out for a device (a printer) and drawn page by page
// into its device context.
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "platform/ui/device_context.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/rich_edit_state.h"

namespace {

// Prints the rich edit's text one page at a time. FormatRange takes the resolution from the
// measuring device context, has LayoutFor lay the text out for it, picks the whole lines that fit
// the rectangle and, when asked to render, draws them. It returns the byte position where the next
// page starts, which a caller can pass back as cpMin. The layout stays in s.print for later calls
// with the same resolution and width, and a call with a null range drops it.
int TwipsToDevice(LONG twips, int dpi) { return int(std::lround(TwipsToPixels(twips, dpi))); }

// The text laid out at the device's resolution for a width in device pixels, made once for a
// series of pages.
QTextDocument* LayoutFor(RichEditState& s, int dpiX, int dpiY, int width) {
  PrintLayout& p = s.print;
  if (p.document && p.dpiX == dpiX && p.dpiY == dpiY && p.width == width) return p.document.get();
  p = PrintLayout{};
  // The document's layout keeps a pointer to this image, so the image has to live as long as the
  // document.
  p.device = QImage(1, 1, QImage::Format_RGB32);
  p.device.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
  p.device.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
  p.document.reset(s.editor->document()->clone());
  p.document->documentLayout()->setPaintDevice(&p.device);
  p.document->setDocumentMargin(0);
  p.document->setTextWidth(width);
  p.dpiX = dpiX;
  p.dpiY = dpiY;
  p.width = width;
  return p.document.get();
}

}  // namespace

LRESULT FormatRange(RichEditState& s, bool render, FORMATRANGE* range) {
  if (range == nullptr) {
    s.print = PrintLayout{};
    return 0;
  }
  HDC measure = range->hdcTarget != 0 ? range->hdcTarget : range->hdc;
  int dpiX = GetDeviceCaps(measure, LOGPIXELSX), dpiY = GetDeviceCaps(measure, LOGPIXELSY);
  if (dpiX <= 0 || dpiY <= 0) return 0;
  int width = std::max(1, TwipsToDevice(range->rc.right - range->rc.left, dpiX));
  int height = TwipsToDevice(range->rc.bottom - range->rc.top, dpiY);
  QTextDocument* document = LayoutFor(s, dpiX, dpiY, width);
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  layout->documentSize();  // lays the whole text out

  const TextPositions& positions = Positions(s);
  int end = int(positions.Text().size());
  int start = positions.PositionOf(std::max<LONG>(range->chrg.cpMin, 0));
  int stop = range->chrg.cpMax < 0 ? end : std::max(start, positions.PositionOf(range->chrg.cpMax));
  if (start >= stop) {
    range->rc.bottom = range->rc.top;
    return positions.ByteOf(start);
  }

  // Whole lines from the one holding `start` while they fit; at least one, so that a page
  // too small for a line still gets on.
  double top = 0, bottom = 0;
  bool any = false, full = false;
  int next = start;
  for (QTextBlock block = document->findBlock(start); block.isValid() && !full; block = block.next()) {
    if (block.position() >= stop && block.position() > start) break;
    QTextLayout* lines = block.layout();
    QRectF box = layout->blockBoundingRect(block);
    for (int i = 0; i < lines->lineCount(); ++i) {
      QTextLine line = lines->lineAt(i);
      int lineStart = block.position() + line.textStart();
      int lineEnd = lineStart + line.textLength();
      // The line holding `start` is taken whole. An empty line at `start` also ends there, and the
      // test of lineStart keeps it from being skipped.
      if (lineStart < start && lineEnd <= start) continue;
      if (lineStart >= stop && lineStart > start) {
        full = true;
        break;
      }
      double lineTop = box.top() + line.y(), lineBottom = lineTop + line.height();
      if (!any) top = lineTop;
      if (any && lineBottom - top > height) {
        full = true;
        next = lineStart;
        break;
      }
      any = true;
      bottom = lineBottom;
      // The last line steps over the paragraph separator too: an empty paragraph at 12 gives 13,
      // where lineEnd would give 12 again and the caller would not get on.
      next = i + 1 < lines->lineCount() ? lineEnd : block.position() + block.length();
    }
  }
  next = std::min(next, stop);
  range->rc.bottom = range->rc.top + LONG(std::lround((bottom - top) * 1440.0 / dpiY));

  if (render && any) {
    std::shared_ptr<DeviceContext> dc = FindDeviceContext(range->hdc);
    QPainter painter;
    if (dc && dc->Begin(painter, false)) {
      QPoint origin = dc->ToDevice(0, 0);
      QPointF at(origin.x() + TwipsToPixels(range->rc.left, dpiX), origin.y() + TwipsToPixels(range->rc.top, dpiY));
      // Lines keep their place in the whole document, so the page's first line is moved up to the
      // rectangle's top.
      painter.translate(at.x(), at.y() - top);
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, top, width, bottom - top);
      context.palette.setColor(QPalette::Text, Qt::black);
      painter.setClipRect(context.clip, Qt::IntersectClip);
      layout->draw(&painter, context);
      painter.end();
      dc->Touched(QRect(at.toPoint(), QSize(width, int(std::ceil(bottom - top)))));
    }
  }
  return positions.ByteOf(next);
}
