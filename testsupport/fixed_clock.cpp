#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

#include "platform/base/clock.h"

FixedClock::FixedClock(const char* localTime) {
  if (!SetClockFromText(localTime)) ADD_FAILURE() << "not a local date-time: " << localTime;
}

FixedClock::FixedClock(time_t moment) { SetClock(moment, FALSE); }

FixedClock::~FixedClock() { ResetClock(); }
