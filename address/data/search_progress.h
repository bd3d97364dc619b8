// The search progress's part in a long loop over a list: its text, its bar and the user's
// stop, shown by the screens' services (AddressWindows). Without them nothing is shown and
// nothing stops the loop.
#pragma once

class SearchProgress {
 public:
  // Shows the text with the bar at 0.
  SearchProgress(int count, const char* text);
  // Serves the windows and moves the bar before entry `position`; true when the user stopped.
  bool Stopped(int position);

 private:
  bool shown_ = false;
  int count_;
  int percent_ = -1;
};
