#include "address/data/commit_pump.h"

#include "platform/ui/focus_capture.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"

void PumpCommitMessages() {
  HCURSOR cursor = GetCursor();
  MSG message;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
    // The program is asked to end: that stays for its own loop.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (message.message == WM_SETCURSOR || message.message == WM_KEYDOWN) continue;
    DispatchMessageA(&message);
  }
  SetCursor(cursor);
}
