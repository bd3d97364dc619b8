// The hourglass over the program's windows while a long operation runs. Waits nest: the
// hourglass shows from the first begin to the last end, and every window of the class library
// keeps it when the mouse moves (WM_SETCURSOR) unless its own handler sets a cursor. The end of
// the last wait brings back the cursor that was there before the first.
#pragma once

#include "platform/base/types.h"

// A wait for the life of the object.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  // Shows the hourglass again after something (a message box) changed the cursor.
  void Restore();
};

// 1 begins a wait, -1 ends one, 0 shows the hourglass again while a wait is open.
void AfxDoWaitCursor(int code);
// Whether a wait is open.
BOOL AfxWaitCursorShown();
