// A two-digit number edit of the form pages: what is typed is kept only when it is digits, in
// range and accepted by the page's own rule; anything else puts the last kept value back at
// once, without a message.
#pragma once

#include <functional>

#include "platform/ui/ui_types.h"

class KeptNumber {
 public:
  KeptNumber(int edit, int upDown, int smallest, int largest) : edit_(edit), upDown_(upDown), smallest_(smallest), largest_(largest) {}

  int Edit() const { return edit_; }
  int Value() const { return value_; }
  // The edit's limit and the up-down's range.
  void Prepare(HWND page) const;
  // Shows `value` and keeps it.
  void Show(HWND page, int value);
  // On the edit's EN_CHANGE: true when the text was kept. `accept` may refuse a value in range.
  bool Changed(HWND page, const std::function<bool(int)>& accept = {});

 private:
  int edit_, upDown_, smallest_, largest_;
  int value_ = 0;
};
