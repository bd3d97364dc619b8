#include "testsupport/dialog_controls.h"

HWND FindDialog(const char* caption) { return ::FindWindowA(nullptr, caption); }

void TypeInto(HWND dialog, int control, const std::string& text) {
  HWND edit = ::GetDlgItem(dialog, control);
  ::SetFocus(edit);
  ::SetWindowTextA(edit, text.c_str());
}

void ClickControl(HWND dialog, int control) {
  ::SendMessageA(::GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

std::string ControlText(HWND dialog, int control) {
  char text[512] = "";
  ::GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}
