#include "tools/clips/trash_can_clip.h"

#include <algorithm>
#include <cmath>

namespace {

enum Ink : uint8_t { kBackground, kOutline, kBody, kShade, kHighlight, kLid, kLidShade, kInside, kPaper, kCrease };

struct Design {
  uint32_t body, shade, highlight, lid, lidShade;
};

// Metal, blue, green and wooden cans.
constexpr Design kDesigns[] = {
    {0xB0B4BC, 0x787C84, 0xDCE0E6, 0x969AA2, 0x686C74},
    {0x5082D2, 0x2C5496, 0x96BEF0, 0x3C69B4, 0x244278},
    {0x5AAA64, 0x32733C, 0xA0DCA0, 0x469150, 0x285F30},
    {0xBA864A, 0x825628, 0xDEB478, 0xA06E3A, 0x6E461E},
};

struct Point {
  double x, y;
};

// A palette picture drawn into by plain shapes.
class Canvas {
 public:
  Canvas() : pixels_(size_t(kTrashCanClipWidth) * kTrashCanClipHeight, kBackground) {}
  void Set(int x, int y, uint8_t ink) {
    if (x >= 0 && y >= 0 && x < kTrashCanClipWidth && y < kTrashCanClipHeight) {
      pixels_[size_t(y) * kTrashCanClipWidth + size_t(x)] = ink;
    }
  }
  // Every pixel whose centre lies inside the convex polygon.
  void Fill(const std::vector<Point>& polygon, uint8_t ink) {
    for (int y = 0; y < kTrashCanClipHeight; ++y) {
      double cy = y + 0.5, left = 1e9, right = -1e9;
      for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((cy < a.y) == (cy < b.y)) continue;
        double x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
      for (int x = int(std::ceil(left - 0.5)); x + 0.5 < right; ++x) Set(x, y, ink);
    }
  }
  void Line(Point a, Point b, uint8_t ink) {
    int steps = int(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) + 1;
    for (int i = 0; i <= steps; ++i) {
      double t = double(i) / steps;
      Set(int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)), ink);
    }
  }
  void Outline(const std::vector<Point>& polygon, uint8_t ink) {
    for (size_t i = 0; i < polygon.size(); ++i) Line(polygon[i], polygon[(i + 1) % polygon.size()], ink);
  }
  void Ellipse(double cx, double cy, double rx, double ry, uint8_t ink) {
    for (int y = int(cy - ry); y <= int(cy + ry) + 1; ++y) {
      for (int x = int(cx - rx); x <= int(cx + rx) + 1; ++x) {
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1.0) Set(x, y, ink);
      }
    }
  }
  std::vector<uint8_t> Take() { return std::move(pixels_); }

 private:
  std::vector<uint8_t> pixels_;
};

// The can: a body narrowing to its foot, ribbed, with a rim; the lid turns up about its right
// end by `lidAngle` degrees; a ball of paper falls in with its centre at `paperY` (none when
// negative infinity).
std::vector<uint8_t> Frame(double lidAngle, double paperY) {
  Canvas c;
  const double top = 34, foot = 70, hingeX = 73, hingeY = 33;
  // The opening shows while the lid is up.
  if (lidAngle > 0) c.Ellipse(50, top, 20, 3.5, kInside);
  if (paperY > -100) {
    c.Ellipse(40, paperY, 7, 6.5, kPaper);
    c.Line({35, paperY - 2}, {42, paperY + 3}, kCrease);
    c.Line({38, paperY + 4}, {45, paperY - 3}, kCrease);
    c.Line({36, paperY + 1}, {40, paperY - 5}, kCrease);
  }
  std::vector<Point> body{{29, top}, {71, top}, {66, foot}, {34, foot}};
  c.Fill(body, kBody);
  c.Fill({{31, top + 2}, {35, top + 2}, {37, foot - 1}, {35.5, foot - 1}}, kHighlight);
  for (double x : {43.0, 50.0, 57.0}) c.Line({x, top + 4}, {x + (x - 50) * -0.12, foot - 3}, kShade);
  c.Fill({{29, top}, {71, top}, {70.5, top + 3}, {29.5, top + 3}}, kLidShade);
  c.Fill({{62, top + 3}, {70.5, top + 3}, {66, foot}, {60, foot}}, kShade);
  c.Outline(body, kOutline);
  // The lid and its knob, turned up about the hinge at the lid's right end.
  double angle = lidAngle * 3.14159265358979 / 180.0, s = std::sin(angle), k = std::cos(angle);
  auto turn = [&](double x, double y) {
    double dx = x - hingeX, dy = y - hingeY;
    return Point{hingeX + dx * k - dy * s, hingeY + dx * s + dy * k};
  };
  std::vector<Point> lid{turn(26, 27), turn(74, 27), turn(74, 33), turn(26, 33)};
  std::vector<Point> knob{turn(45, 23), turn(55, 23), turn(55, 27), turn(45, 27)};
  c.Fill(lid, kLid);
  c.Fill({turn(26, 31), turn(74, 31), turn(74, 33), turn(26, 33)}, kLidShade);
  c.Outline(lid, kOutline);
  c.Fill(knob, kLidShade);
  c.Outline(knob, kOutline);
  return c.Take();
}

}  // namespace

PaletteClip TrashCanClip(int design) {
  const Design& d = kDesigns[design >= 1 && design <= 3 ? design : 0];
  PaletteClip clip;
  clip.width = kTrashCanClipWidth;
  clip.height = kTrashCanClipHeight;
  clip.millisecondsPerFrame = 70;
  clip.colours = {0x008080, 0x202020, d.body, d.shade, d.highlight, d.lid, d.lidShade, 0x302828, 0xF8F8F0, 0xB0B0A8};
  // Lid up, the paper falling in, lid down with a small bounce.
  const double lid[] = {0, 12, 24, 36, 40, 40, 40, 40, 40, 40, 30, 18, 8, 0, 4, 0};
  const double none = -1e9;
  const double paper[] = {none, none, none, none, none, 14, 20, 27, 33, 39, none, none, none, none, none, none};
  for (size_t i = 0; i < std::size(lid); ++i) clip.frames.push_back(Frame(lid[i], paper[i]));
  return clip;
}

std::vector<uint8_t> TrashCanClipAvi(int design) {
  return WriteAviClip(TrashCanClip(design), ClipEncoding::RunLength);
}
