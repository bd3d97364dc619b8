// The analog clock's hands for each of the 60 positions, computed once per size: a four-point
// polygon for the hour hand and one for the minute hand, and a line for the second hand.
#pragma once

#include "platform/ui/ui_types.h"

struct ClockHands {
  POINT hour[60][4];
  POINT minute[60][4];
  POINT second[60][2];
};

// The hands for a dial of `width` pixels centred at (centreX, centreY).
void ComputeClockHands(ClockHands* hands, int centreX, int centreY, int width);
// The hour hand's position at the time: (hour mod 12) x 5 + minute / 10, 60 counting as 0.
int HourHandPosition(int hour, int minute);
