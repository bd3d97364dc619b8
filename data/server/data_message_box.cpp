/*
 * Shows a Windows message box, or answers at once without one when the message mode is silent. The
 * window services are optional: their hooks are tested before use, and without them only the
 * hand-back of the front and the repaint are left out.
 */
#include "data/server/data_message_box.h"

#include "data/core/library_state.h"
#include "data/core/window_liveness.h"
#include "data/core/window_services.h"
#include "data/server/net_state.h"
#include "platform/base/message_box.h"

namespace {

int SilentAnswer(UINT buttons) {
  switch (buttons) {
    case MB_OK:
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDIGNORE;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return 0;
  }
}

}  // namespace

int DataMessageBox(HWND owner, const char* text, const char* caption, UINT buttons, UINT icon) {
  if (GetMessageEnable() == kMessageSilent) return SilentAnswer(buttons);
  const WindowServices* windows = InstalledWindowServices();
  // Read before the box opens, because afterwards the box itself has taken the front.
  HWND front = windows != nullptr && windows->foregroundWindow ? windows->foregroundWindow() : 0;
  MessageBeep(icon);
  // MessageBoxA fails on a dead owner handle, so the box then goes up without an owner.
  HWND shownBy = owner != 0 && IsLiveWindow(owner) ? owner : 0;
  int answer = MessageBoxA(shownBy, text, caption, buttons | icon | MB_SETFOREGROUND);
  if (windows != nullptr) {
    // The box took the front; give it back, and repaint the main window the box covered.
    if (front != 0 && IsLiveWindow(front) && windows->setForegroundWindow) {
      windows->setForegroundWindow(front);
    }
    HWND main = Library().ownerWindow;
    if (main != 0 && IsLiveWindow(main) && windows->redrawNow) windows->redrawNow(main);
  }
  return answer;
}
