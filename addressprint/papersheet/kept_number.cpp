/*
 * Keeps the last good number of an edit apart from its text: a change is read, checked, and either
 * kept or overwritten with the kept value, so an emptied edit refills at once.
 */
#include "addressprint/papersheet/kept_number.h"

#include <cctype>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/up_down.h"

void KeptNumber::Prepare(HWND page) const {
  ::SendDlgItemMessageA(page, edit_, EM_LIMITTEXT, 2, 0);
  if (upDown_ != 0) ::SendDlgItemMessageA(page, upDown_, UDM_SETRANGE, 0, MAKELONG(largest_, smallest_));
}

void KeptNumber::Show(HWND page, int value) {
  // Set before the text, because SetDlgItemInt raises EN_CHANGE at once and Changed then compares
  // with this value.
  value_ = value;
  ::SetDlgItemInt(page, edit_, UINT(value), FALSE);
  if (upDown_ != 0) ::SendDlgItemMessageA(page, upDown_, UDM_SETPOS, 0, MAKELONG(value, 0));
}

bool KeptNumber::Changed(HWND page, const std::function<bool(int)>& accept) {
  char text[8] = {};
  const int length = ::GetDlgItemTextA(page, edit_, text, sizeof text);
  bool digits = length >= 1 && length <= 2;
  for (int i = 0; digits && i < length; ++i) digits = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  const int value = digits ? (length == 2 ? (text[0] - '0') * 10 + (text[1] - '0') : text[0] - '0') : -1;
  if (digits && value >= smallest_ && value <= largest_ && (!accept || accept(value))) {
    value_ = value;
    return true;
  }
  // A refused number equal to the kept one is not shown again, which ends the nested EN_CHANGE.
  if (value != value_ || !digits) Show(page, value_);
  return false;
}
