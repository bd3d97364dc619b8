// The position of a caller's progress bar during a long record call.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT PBM_SETPOS = 0x402;

// Sends the bar PBM_SETPOS with `position` through the program's window services; nothing
// without a window or without services.
void SetProgressPosition(HWND progress, WPARAM position);

// A caller's progress bar and its range, moved through it as a long call goes on.
class ProgressRange {
 public:
  // `steps` cuts the range into equal steps (integer division).
  ProgressRange(HWND bar, int start, int end, int steps = 1)
      : bar_(bar), start_(start), end_(end), position_(start), step_(steps > 0 ? (end - start) / steps : 0) {}
  void Start() { Set(start_); }
  // One step further.
  void Step() { Set(position_ + step_); }
  // The start and `numerator` / `denominator` of the range.
  void At(int numerator, int denominator) { Set(start_ + (end_ - start_) * numerator / denominator); }
  // Just past the middle of the range.
  void PastMiddle() { Set(start_ + (end_ - start_) / 2 + 1); }
  void Finish() { Set(end_); }
  // The first half of the range, for a call that does that half of the work.
  int start() const { return start_; }
  int middle() const { return start_ + (end_ - start_) / 2; }

 private:
  void Set(int position) {
    position_ = position;
    SetProgressPosition(bar_, WPARAM(position));
  }
  HWND bar_;
  int start_, end_, position_, step_;
};
