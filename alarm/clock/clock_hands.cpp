#include "alarm/clock/clock_hands.h"

#include <cmath>

namespace {

// One sixtieth of a turn.
constexpr double kStep = 0.10471975511666666;

struct Shape {
  double x;
  double y;  // up
};

POINT Turn(const Shape& point, int k, int centreX, int centreY) {
  const double r = std::sqrt(point.x * point.x + point.y * point.y);
  const double a = std::atan2(point.y, point.x);
  POINT turned{LONG(centreX - r * std::cos(a + k * kStep)), LONG(centreY - r * std::sin(a + k * kStep))};
  // At the quarter positions the points on an axis land exactly on the centre's line.
  if (k % 15 == 0) {
    if (point.x == 0) {
      if (k == 0 || k == 30) turned.x = centreX;
      else turned.y = centreY;
    }
    if (point.y == 0) {
      if (k == 0 || k == 30) turned.y = centreY;
      else turned.x = centreX;
    }
  }
  return turned;
}

}  // namespace

void ComputeClockHands(ClockHands* hands, int centreX, int centreY, int width) {
  const double hourLength = width * 13.0 / 40.0;
  const double minuteLength = width * 4.0 / 10.0;
  const Shape hour[4] = {{0, hourLength}, {4, 0}, {0, -10}, {-4, 0}};
  const Shape minute[4] = {{0, minuteLength}, {4, 0}, {0, -10}, {-4, 0}};
  const Shape second[2] = {{0, minuteLength}, {0, -10}};
  for (int k = 0; k < 60; ++k) {
    for (int i = 0; i < 4; ++i) {
      hands->hour[k][i] = Turn(hour[i], k, centreX, centreY);
      hands->minute[k][i] = Turn(minute[i], k, centreX, centreY);
    }
    for (int i = 0; i < 2; ++i) hands->second[k][i] = Turn(second[i], k, centreX, centreY);
  }
}

int HourHandPosition(int hour, int minute) {
  const int position = (hour % 12) * 5 + minute / 10;
  return position >= 60 ? 0 : position;
}
