#include "testsupport/dialog_controls.h"

#include <cstring>

#include "platform/ui/controls.h"

HWND FindDialog(const char* caption) { return ::FindWindowA(nullptr, caption); }

HWND PageWithControl(HWND dialog, int control) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT))
    if (::GetDlgItem(child, control) != 0) return child;
  return 0;
}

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

bool Enabled(HWND dialog, int control) { return ::IsWindowEnabled(::GetDlgItem(dialog, control)) != FALSE; }

std::vector<std::string> ComboLines(HWND dialog, int combo) {
  HWND control = ::GetDlgItem(dialog, combo);
  std::vector<std::string> lines;
  const int count = int(::SendMessageA(control, CB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line) {
    char text[512] = {};
    ::SendMessageA(control, CB_GETLBTEXT, WPARAM(line), LPARAM(text));
    lines.push_back(text);
  }
  return lines;
}

std::string ChosenLine(HWND dialog, int combo) {
  HWND control = ::GetDlgItem(dialog, combo);
  const LRESULT line = ::SendMessageA(control, CB_GETCURSEL, 0, 0);
  if (line == CB_ERR) return "(none)";
  char text[512] = {};
  ::SendMessageA(control, CB_GETLBTEXT, WPARAM(line), LPARAM(text));
  return text;
}

std::vector<std::string> ListBoxLines(HWND list) {
  std::vector<std::string> lines;
  const int count = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int line = 0; line < count; ++line) {
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, WPARAM(line), 0);
    std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
    ::SendMessageA(list, LB_GETTEXT, WPARAM(line), LPARAM(text.data()));
    text.resize(std::strlen(text.c_str()));
    lines.push_back(text);
  }
  return lines;
}

std::vector<std::string> ListBoxLines(HWND dialog, int list) { return ListBoxLines(::GetDlgItem(dialog, list)); }

void ChooseComboLine(HWND dialog, int combo, int line) {
  HWND control = ::GetDlgItem(dialog, combo);
  ::SendMessageA(control, CB_SETCURSEL, WPARAM(line), 0);
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(control));
}
