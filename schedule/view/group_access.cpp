/*
 * Decides without a message when no group is involved and otherwise waits for the frame's answer.
 */
#include "schedule/view/group_access.h"

#include "platform/ui/ui.h"
#include "schedule/view/view_messages.h"

BOOL ConfirmGroupAccess(HWND frame, uint32_t division, uint32_t previous) {
  // Both divisions count: moving a record from division 5 to 1 still asks.
  if (division < kFirstGroupDivision && previous < kFirstGroupDivision) return TRUE;
  if (frame == 0) return FALSE;
  const LPARAM before = previous == division ? 0 : LPARAM(previous);
  return SendMessageA(frame, WM_MAIN_CONFIRMGROUP, WPARAM(division), before) != 0 ? TRUE : FALSE;
}
