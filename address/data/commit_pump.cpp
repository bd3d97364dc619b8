#include "address/data/commit_pump.h"

#include <vector>

#include "platform/ui/focus_capture.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"

namespace {

// Handled inside the commit, these would run code of the library, or unload it, under the
// commit's feet.
bool WaitsForTheCommit(UINT message) { return message == WM_CLOSE || message == WM_SYSCOMMAND || message == WM_COMMAND; }

}  // namespace

void PumpCommitMessages() {
  HCURSOR cursor = GetCursor();
  MSG message;
  std::vector<MSG> waiting;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
    // The program is asked to end: that stays for its own loop.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (message.message == WM_SETCURSOR || message.message == WM_KEYDOWN) continue;
    if (WaitsForTheCommit(message.message)) {
      waiting.push_back(message);
      continue;
    }
    DispatchMessageA(&message);
  }
  for (const MSG& later : waiting) PostMessageA(later.hwnd, later.message, later.wParam, later.lParam);
  SetCursor(cursor);
}
