/*
 * Corrects a number edit and its up-down together when the typed value leaves the range.
 */
#include "addressprint/dialogs/number_edit.h"

#include <cstdlib>

#include "platform/ui/dialog.h"
#include "platform/ui/up_down.h"

void KeepNumberInRange(HWND dialog, int edit, int upDown, int largest) {
  char text[32] = {};
  ::GetDlgItemTextA(dialog, edit, text, sizeof text);
  if (text[0] == '\0') return;
  const long value = std::strtol(text, nullptr, 10);
  int corrected = 0;
  // With `largest` 20, 35 becomes 20, while 0, a negative number or text without digits becomes 1.
  // A corrected value of 0 means nothing to change.
  if (value >= long(largest) + 1) corrected = largest;
  if (value <= 0) corrected = 1;
  if (corrected == 0) return;
  // The corrected text comes back through here once, in range.
  ::SendDlgItemMessageA(dialog, upDown, UDM_SETPOS, 0, MAKELONG(corrected, 0));
  ::SetDlgItemInt(dialog, edit, UINT(corrected), FALSE);
}
