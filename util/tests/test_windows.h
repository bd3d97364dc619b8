// Plain windows for the tests of the utility libraries; each test destroys what it made.
#pragma once

#include <vector>

#include "platform/ui/message_loop.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_styles.h"

class TestWindows {
 public:
  ~TestWindows();
  // A top-level window, owned by `owner` when one is given.
  HWND TopLevel(HWND owner = 0);
  // A child window with a control id.
  HWND Child(HWND parent, int id);

 private:
  std::vector<HWND> made_;
};
