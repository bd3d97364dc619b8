// The Qt window of a top-level window that has a non-client area (a frame, a caption, a menu
// bar): the layer draws that area itself, as Windows does, so that every desktop shows the
// same caption and menu bar and GetWindowRect is larger than GetClientRect by it. The client
// area's widget sits inside at the place WM_NCCALCSIZE gives; what WM_NCPAINT draws through
// GetWindowDC is shown around it. Mouse input over the frame is hit-tested as over the client
// area (a press on the caption arrives as WM_NCLBUTTONDOWN with HTCAPTION), and the window
// system's close request is the caption's close command.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/ui_types.h"

struct Window;

class TopLevelFrame : public QWidget {
 public:
  explicit TopLevelFrame(HWND hwnd);
  HWND hwnd() const { return hwnd_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  HWND hwnd_;
};

// Whether a top-level window shows a menu bar (SetMenu, or the menu it was made with); a
// minimised one shows none.
bool HasMenuBar(const Window& window);
// The window's top-level frame, or null for a window without one.
TopLevelFrame* TopLevelFrameOf(const Window& window);
// Asks the window for its client rectangle (WM_NCCALCSIZE, once WM_NCCREATE has been answered;
// the default layout before) and puts the client widget there.
void LayoutTopLevelFrame(Window& window);
// Marks the non-client area for a WM_NCPAINT and has it shown.
void InvalidateNonClient(Window& window);
// Paints the non-client area now when it wants it (before the frame is shown or grabbed).
void PaintNonClient(const std::shared_ptr<Window>& window);
