// Holds the platform layer's tick count at a chosen value for as long as a test measures an
// interval, moves it on when the test says, and gives the machine's count back afterwards.
#pragma once

#include "platform/base/types.h"

class FixedTicks {
 public:
  explicit FixedTicks(DWORD ticks);
  ~FixedTicks();
  FixedTicks(const FixedTicks&) = delete;
  FixedTicks& operator=(const FixedTicks&) = delete;

  // Moves the count on by `milliseconds`, as if that much time had passed.
  void Advance(DWORD milliseconds);
};
