#include "data/server/data_message_box.h"

#include "data/server/net_state.h"
#include "data/store/window_liveness.h"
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
  MessageBeep(icon);
  HWND shownBy = owner != 0 && IsLiveWindow(owner) ? owner : 0;
  return MessageBoxA(shownBy, text, caption, buttons | icon | MB_SETFOREGROUND);
}
