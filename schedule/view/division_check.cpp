/*
 * Asks through SendMessageA, which returns only after the frame has answered, so the caller waits
 * for the decision.
 */
#include "schedule/view/division_check.h"

#include "platform/ui/ui.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"

bool ConfirmDivision(int32_t division, int32_t previous) {
  HWND frame = ViewFrameWindow();
  if (frame == 0) return false;
  return SendMessageA(frame, WM_MAIN_CONFIRMGROUP, WPARAM(uint32_t(division)), LPARAM(previous)) != 0;
}
