#include "main/dialogs/password_text.h"

#include <algorithm>

#include "platform/base/cp932.h"

PasswordText::PasswordText(CWnd* dialog, int control, size_t maxLength) {
  size_t length = std::min(maxLength, kMaxLength);
  ::GetDlgItemTextA(dialog->m_hWnd, control, text_, int(length + 1));
  // A cut in the middle of a double-byte character leaves its lead byte alone at the end.
  size_t end = 0;
  while (end < length && text_[end] != '\0') {
    size_t step = IsDBCSLeadByte(BYTE(text_[end])) ? 2 : 1;
    if (end + step > length || (step == 2 && text_[end + 1] == '\0')) break;
    end += step;
  }
  std::fill(text_ + end, text_ + sizeof text_, '\0');
}

PasswordText::~PasswordText() {
  // Through a volatile pointer, so that the wipe of a buffer about to go is not left out.
  volatile char* bytes = text_;
  for (size_t i = 0; i < sizeof text_; ++i) bytes[i] = '\0';
}
