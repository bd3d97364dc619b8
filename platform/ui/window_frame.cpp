/*
 * Works out how wide a child window's border is and paints it. ChildBorderWidth and
 * PaintChildBorder test the styles in the same order and must go on doing so, or the painted rings
 * would not fill the width set aside for them. WindowFrame keeps the styles it was last given and
 * repaints from them.
 */
#include "platform/ui/window_frame.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/gdi_object.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window_styles.h"

// The widths do not add up: WS_EX_CLIENTEDGE together with WS_BORDER gives 2, not 3.
int ChildBorderWidth(DWORD style, DWORD exStyle) {
  if (exStyle & WS_EX_CLIENTEDGE) return 2;
  if ((exStyle & WS_EX_STATICEDGE) || (style & WS_BORDER)) return 1;
  return 0;
}

WindowFrame::WindowFrame(DWORD style, DWORD exStyle, QWidget* parent)
    : QWidget(parent), style_(style), exStyle_(exStyle) {
  // paintEvent fills the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowFrame::SetStyles(DWORD style, DWORD exStyle) {
  style_ = style;
  exStyle_ = exStyle;
  update();
}

void PaintChildBorder(QPainter& painter, const QRect& box, DWORD style, DWORD exStyle) {
  const QRect& r = box;  // QRect's right and bottom are its last pixels
  // The bottom and right lines come last, so the corners they share with the left and top lines
  // take the second colour.
  auto ring = [&](QRect edge, int topLeft, int bottomRight) {
    painter.setPen(ColorOf(GetSysColor(topLeft)));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(ColorOf(GetSysColor(bottomRight)));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
  };
  if (exStyle & WS_EX_CLIENTEDGE) {
    ring(r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    ring(r.adjusted(1, 1, -1, -1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  } else if (exStyle & WS_EX_STATICEDGE) {
    ring(r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  } else if (style & WS_BORDER) {
    ring(r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  }
}

void WindowFrame::changeEvent(QEvent* e) {
  // The border looks the same enabled or disabled.
  if (e->type() == QEvent::EnabledChange) return;
  QWidget::changeEvent(e);
}

void WindowFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorOf(GetSysColor(COLOR_BTNFACE)));  // the corner between two bars
  PaintChildBorder(painter, rect(), style_, exStyle_);
}
