// The non-client part of child windows (border and scroll bars): WS_BORDER draws a line in the window-frame colour,
// WS_EX_STATICEDGE a one-pixel and WS_EX_CLIENTEDGE a two-pixel sunken edge. The client area
// lies inside it, so GetClientRect is smaller than GetWindowRect by the border on each side.
#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/ui/ui_types.h"

// The width of the border a child window of these styles has (0 for none).
int ChildBorderWidth(DWORD style, DWORD exStyle);
// Draws that border along the inside of `box`.
void PaintChildBorder(QPainter& painter, const QRect& box, DWORD style, DWORD exStyle);

class WindowFrame : public QWidget {
 public:
  WindowFrame(DWORD style, DWORD exStyle, QWidget* parent);
  // The styles changed with a frame change (SWP_FRAMECHANGED): the border drawn from now on.
  void SetStyles(DWORD style, DWORD exStyle);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  DWORD style_;
  DWORD exStyle_;
};
