// The search progress dialog's part in a long loop over a list: its text, its bar and the
// user's stop. Without a registered dialog nothing is shown and nothing stops the loop.
#pragma once

#include "platform/base/types.h"

class SearchProgress {
 public:
  // Puts the text into the dialog and its bar to 0.
  SearchProgress(int count, const char* text);
  // Serves the window and moves the bar before entry `position`; true when the user stopped.
  bool Stopped(int position);

 private:
  HWND dialog_;
  int count_;
  int percent_ = -1;
};
