#include "alarm/clock/clock_placement.h"

bool ClockRectOffDesktop(const RECT& stored, SIZE face, SIZE desktop) {
  const LONG width = face.cx + 72;
  const LONG height = face.cy;
  return stored.left <= -width || stored.top <= -height || stored.right >= desktop.cx + width ||
         stored.bottom >= desktop.cy + height;
}
