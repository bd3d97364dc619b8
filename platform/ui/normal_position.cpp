/*
 * Reads and sets a window's show state together with its normal rectangle, which lives in one of
 * two places. While ownState is not kNormal it is the window's ownNormalRect; otherwise it is the
 * current window rectangle or Qt's normal geometry.
 */
#include "platform/ui/normal_position.h"

#include <QWidget>

#include "platform/base/last_error.h"
#include "platform/base/show_commands.h"
#include "platform/ui/window.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_styles.h"

namespace {

// The frame the window system draws around a top-level widget: the window rectangle less the
// widget's geometry.
QMargins FrameMargins(HWND hwnd, const QWidget* outer) {
  // With the window rectangle from 100 to 504 across and a widget 396 wide at 104, the left margin
  // is 104 - 100 = 4 and the right one 504 - (104 + 396) = 4.
  RECT r;
  GetWindowRect(hwnd, &r);
  QPoint origin = outer->mapToGlobal(QPoint(0, 0));
  return QMargins(origin.x() - r.left, origin.y() - r.top, r.right - (origin.x() + outer->width()),
                  r.bottom - (origin.y() + outer->height()));
}

}  // namespace

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT)) return FailWith(ERROR_INVALID_PARAMETER);
  QWidget* outer = window->Outer();
  placement->flags = 0;
  placement->showCmd = IsIconic(hwnd) ? SW_SHOWMINIMIZED : IsZoomed(hwnd) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  // The stored rectangle is already in the form wanted, so no frame is added. The far sides are
  // left + width and top + height because QRect::right() and bottom() are one less than a RECT's.
  if (window->ownState != Window::OwnState::kNormal) {
    const QRect& normal = window->ownNormalRect;
    placement->rcNormalPosition = RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
  } else if (placement->showCmd == SW_SHOWNORMAL || window->parent != 0) {
    GetWindowRect(hwnd, &placement->rcNormalPosition);
  } else {
    // Qt's normal geometry leaves out the window system's frame, so the margins, measured on the
    // window as it is now, are added on each side.
    QRect normal = outer->normalGeometry();
    QMargins frame = FrameMargins(hwnd, outer);
    placement->rcNormalPosition = RECT{normal.left() - frame.left(), normal.top() - frame.top(),
                                       normal.left() + normal.width() + frame.right(),
                                       normal.top() + normal.height() + frame.bottom()};
  }
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || !window->widget) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT)) return FailWith(ERROR_INVALID_PARAMETER);
  const RECT& r = placement->rcNormalPosition;
  if (window->ownState != Window::OwnState::kNormal) {
    // The layer keeps the normal rectangle of a window it placed itself.
    window->ownNormalRect = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // RestoreItself reads this flag. Left set, it would maximise a minimised window again instead
    // of using the rectangle just stored.
    window->ownRestoresMaximized = false;
  } else {
    // Qt's normal rectangle can only be set on a window in its normal state.
    if (IsZoomed(hwnd) || IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  }
  // Showing comes last, so the new rectangle is already in place as the normal one when the window
  // is maximised or minimised.
  ShowWindow(hwnd, int(placement->showCmd));
  return TRUE;
}
