/*
 * Paints the alarm clock frame by frame as colour indexes and hands the set to the AVI writer.
 * Each Frame call starts a fresh Canvas and lays shapes from back to front, so a later shape
 * covers an earlier one and the order of the drawing calls is part of the picture. AlarmClockClip
 * joins the frames with the colour table their indexes point into.
 */
#include "tools/clips/alarm_clip.h"

#include <cmath>

namespace {

// The values index clip.colours in AlarmClockClip, so both lists must keep the same order: kBell
// is 5, the sixth colour, 0xE6B422.
enum Ink : uint8_t { kBackground, kOutline, kCase, kFace, kHand, kBell, kShine, kSpark };

constexpr int kFrames = 8;
constexpr double kPi = 3.14159265358979323846;

class Canvas {
 public:
  Canvas() : pixels_(size_t(kAlarmClipSize) * kAlarmClipSize, kBackground) {}
  void Set(int x, int y, uint8_t ink) {
    if (x >= 0 && y >= 0 && x < kAlarmClipSize && y < kAlarmClipSize) pixels_[size_t(y) * kAlarmClipSize + size_t(x)] = ink;
  }
  void Disc(double cx, double cy, double r, uint8_t ink) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
      for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) Set(x, y, ink);
      }
  }
  void Line(double ax, double ay, double bx, double by, double width, uint8_t ink) {
    // Two steps per pixel of length make the discs overlap into an unbroken stroke; the added 1
    // keeps steps above zero, so a line of no length does not divide by zero.
    int steps = int(std::hypot(bx - ax, by - ay) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      double t = double(i) / steps;
      Disc(ax + (bx - ax) * t, ay + (by - ay) * t, width / 2, ink);
    }
  }
  std::vector<uint8_t> Take() { return std::move(pixels_); }

 private:
  std::vector<uint8_t> pixels_;
};

// The clock, shaken sideways by `shake` pixels, its bells rung when `ringing`.
std::vector<uint8_t> Frame(double shake, bool ringing) {
  Canvas c;
  const double cx = 64 + shake, cy = 70;
  // Legs, then the bells with their hammer above the case.
  c.Line(cx - 26, cy + 30, cx - 36, cy + 46, 6, kOutline);
  c.Line(cx + 26, cy + 30, cx + 36, cy + 46, 6, kOutline);
  for (int side : {-1, 1}) {
    double bx = cx + side * 30, by = cy - 40;
    c.Disc(bx, by, 17, kOutline);
    c.Disc(bx, by, 15, kBell);
    c.Disc(bx - 5, by - 5, 4, kShine);
  }
  c.Line(cx, cy - 44, cx + (ringing ? 8 : 0), cy - 58, 4, kOutline);
  c.Disc(cx, cy, 42, kOutline);
  c.Disc(cx, cy, 38, kCase);
  c.Disc(cx, cy, 31, kFace);
  for (int hour = 0; hour < 12; ++hour) {
    double angle = hour * kPi / 6;
    c.Disc(cx + 26 * std::sin(angle), cy - 26 * std::cos(angle), hour % 3 == 0 ? 2.5 : 1.5, kOutline);
  }
  // Seven o'clock.
  c.Line(cx, cy, cx - 10, cy + 17, 4, kHand);
  c.Line(cx, cy, cx, cy - 24, 3, kHand);
  c.Disc(cx, cy, 3, kOutline);
  if (ringing) {
    for (int side : {-1, 1}) {
      // The sparks hang from 64, not cx, so they stay put while the clock shakes; the lower ones
      // run to x = 130 and -2, where Set drops what lies outside.
      double sx = 64 + side * 56;
      c.Line(sx, 14, sx + side * 6, 6, 2, kSpark);
      c.Line(sx + side * 2, 26, sx + side * 10, 24, 2, kSpark);
    }
  }
  return c.Take();
}

}  // namespace

PaletteClip AlarmClockClip() {
  PaletteClip clip;
  clip.width = kAlarmClipSize;
  clip.height = kAlarmClipSize;
  clip.millisecondsPerFrame = 80;
  clip.colours = {0xF0F0F0, 0x202020, 0xC8281E, 0xFFFCEE, 0x303850, 0xE6B422, 0xFFF5B4, 0xF08C00};
  clip.frames.push_back(Frame(0, false));
  for (int i = 1; i < kFrames; ++i) clip.frames.push_back(Frame(i % 2 == 1 ? -3 : 3, true));
  return clip;
}

std::vector<uint8_t> AlarmClockClipAvi() { return WriteAviClip(AlarmClockClip(), ClipEncoding::RunLength); }
