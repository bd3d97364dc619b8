#include "main/dialogs/tests/dialog_test_support.h"

#include "platform/base/text_encoding.h"
#include "testsupport/qt_input.h"

HWND FindDialog(const char* caption) { return ::FindWindowA(nullptr, caption); }

void TypeInto(HWND dialog, int control, const std::string& text) {
  HWND edit = ::GetDlgItem(dialog, control);
  // What was there goes first, as a person selects it all and types over it.
  ::SetWindowTextA(edit, "");
  ::SetFocus(edit);
  // The keys go where the focus is once the window system has moved it.
  ProcessQtEvents();
  if (text.empty()) return;
  bool plain = true;
  for (char c : text) plain = plain && c > ' ' && c < 0x7F;
  if (!plain) {
    CommitInputTextAsUser(Cp932ToUtf8(text));
    return;
  }
  // Key by key, as on a keyboard: a password edit takes no input-method text.
  for (char c : text) {
    bool upper = c >= 'A' && c <= 'Z';
    UINT key = (c >= 'a' && c <= 'z') ? UINT(c - 'a' + 'A') : UINT(BYTE(c));
    PressKeyAsUser(key, std::string(1, c), upper);
  }
}

void ClickControl(HWND dialog, int control) {
  HWND button = ::GetDlgItem(dialog, control);
  RECT r{};
  ::GetClientRect(button, &r);
  ClickAsUser(button, r.right / 2, r.bottom / 2);
}

std::string ControlText(HWND dialog, int control) {
  char text[512] = "";
  ::GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}
