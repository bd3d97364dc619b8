/*
 * Places child controls with MoveWindow, which takes the parent's client coordinates, hence the
 * conversion from screen coordinates in ChildRect.
 */
#include "schedule/view/dialog_layout.h"

RECT ChildRect(CWnd& dialog, CWnd& control) {
  RECT rect;
  control.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

void GrowChild(CWnd& dialog, CWnd& control, int dx, int dy) {
  const RECT rect = ChildRect(dialog, control);
  control.MoveWindow(rect.left, rect.top, rect.right - rect.left + dx, rect.bottom - rect.top + dy);
}

void SpreadButtons(std::initializer_list<CWnd*> buttons, int left, int right, int top, int height, int gap) {
  const int count = int(buttons.size());
  if (count == 0) return;
  for (CWnd* button : buttons)
    if (button == nullptr) return;
  // Whole pixels only: three buttons over 200 with gaps of 5 are 63 wide and end at 199.
  const int width = (right - left - (count - 1) * gap) / count;
  int x = left;
  for (CWnd* button : buttons) {
    button->MoveWindow(x, top, width, height);
    x += width + gap;
  }
}
