// A password read from a dialog's edit: the buffer is wiped when it goes, so that no copy of
// the password stays behind in memory.
#pragma once

#include <cstddef>

#include "platform/afx/afx.h"

class PasswordText {
 public:
  // Reads the control's text, cut at `maxLength` bytes.
  PasswordText(CWnd* dialog, int control, size_t maxLength);
  ~PasswordText();
  PasswordText(const PasswordText&) = delete;
  PasswordText& operator=(const PasswordText&) = delete;

  const char* c_str() const { return text_; }

  // The longest text any dialog reads.
  static constexpr size_t kMaxLength = 15;

 private:
  char text_[kMaxLength + 1] = {};
};
