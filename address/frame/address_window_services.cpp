// The address records' window services (AddressWindows), installed by the screens' objects as
// they load: wherever the screens are, the records' long commits and searches serve them.
#include <vector>

#include "address/data/address_windows.h"
#include "address/search/search_progress_dlg.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window_messages.h"
#include "util/main_window_box.h"
#include "util/module_messages.h"

namespace {

// Handled inside the commit, these would run code of the library, or unload it, under the
// commit's feet.
bool WaitsForTheCommit(UINT message) { return message == WM_CLOSE || message == WM_SYSCOMMAND || message == WM_COMMAND; }

// The windows keep painting, but keystrokes typed meanwhile are dropped, the cursor stays as it
// is, and what would close the program or start another command waits until the commit is
// done: it is posted again behind the messages the pump took.
void ServeWindowsDuringCommit() {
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

bool ConfirmGroup(HWND frame, DWORD division, DWORD previous) {
  return SendMessageA(frame, WM_MAIN_CONFIRMGROUP, division, static_cast<LPARAM>(previous)) != 0;
}

const AddressWindows kScreens = {ServeWindowsDuringCommit, BeginSearchProgress, SearchProgressStopped,
                                 TopLevelAboveMainWindow, ConfirmGroup};

[[maybe_unused]] const bool kInstalled = (SetAddressWindows(&kScreens), true);

}  // namespace
