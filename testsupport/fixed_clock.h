// Holds the platform layer's clock at a local date-time for as long as a test needs "today",
// and gives the clock back afterwards.
#pragma once

#include <ctime>

class FixedClock {
 public:
  // `localTime` as VRN_CLOCK takes it: "2026-06-10 12:00", or with a leading '@' to let it run.
  explicit FixedClock(const char* localTime);
  // A moment, the same in every time zone.
  explicit FixedClock(time_t moment);
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};
