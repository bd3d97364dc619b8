/*
 * Draws each clock picture as palette indexes on a Raster and turns it into a packed DIB. Each
 * public function makes its own Raster filled with a ground colour, paints over it with Fill, Put
 * and the drawing helpers, and returns Dib(), so no state passes between pictures and later
 * strokes cover earlier ones. Coordinates start at the top left, top row first; only Dib flips the
 * rows. DialPictureDib and DialMaskDib must agree on the circle they draw.
 */
#include "tools/clocks/clock_pictures.h"

#include <cmath>
#include <cstring>

namespace {

#pragma pack(push, 1)
// Copied byte for byte to the front of the DIB, so field order, widths and packing are the format
// itself; the layout is that of the Windows BITMAPINFOHEADER.
struct InfoHeader {
  uint32_t size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;
  uint32_t imageSize;
  int32_t xPelsPerMeter;
  int32_t yPelsPerMeter;
  uint32_t colorsUsed;
  uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(InfoHeader) == 40);

// The palette every clock picture shares.
enum Colour : uint8_t { kBlack, kWhite, kFaceDark, kSegmentOn, kSegmentOff, kSilver, kGrey, kDarkGrey,
                        kLight, kRed, kNoteYellow, kNoteEdge, kBellGold, kBellEdge, kDialRim, kDialFace,
                        kColourCount };
// Rows are red, green, blue in the order of Colour. A colour added there without a row here still
// compiles and comes out black.
constexpr uint8_t kPalette[kColourCount][3] = {
    {0, 0, 0},       {255, 255, 255}, {24, 40, 32},    {120, 255, 160}, {40, 70, 54},  {192, 192, 192},
    {128, 128, 128}, {80, 80, 80},    {232, 232, 232}, {220, 30, 30},   {255, 240, 140}, {170, 150, 60},
    {240, 190, 40},  {130, 90, 10},   {70, 90, 120},   {250, 250, 244},
};

struct Raster {
  int width;
  int height;
  std::vector<uint8_t> pixels;
  Raster(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  void Put(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
  }
  // right and bottom are exclusive: Fill(2, 5, 4, 7) paints the four pixels of columns 2-3 and
  // rows 5-6.
  void Fill(int left, int top, int right, int bottom, uint8_t c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Put(x, y, c);
  }
  std::vector<uint8_t> Dib() const {
    const int stride = (width + 3) & ~3;
    // The zero fill supplies the row padding and the palette entries past kColourCount. The colon,
    // 6 pixels wide, is stored in rows of 8.
    std::vector<uint8_t> dib(sizeof(InfoHeader) + 256 * 4 + size_t(stride) * size_t(height), 0);
    InfoHeader header{};
    header.size = sizeof header;
    header.width = width;
    header.height = height;
    header.planes = 1;
    header.bitCount = 8;
    header.imageSize = uint32_t(stride * height);
    header.colorsUsed = 256;
    std::memcpy(dib.data(), &header, sizeof header);
    uint8_t* palette = dib.data() + sizeof header;
    for (int i = 0; i < kColourCount; ++i) {
      // A DIB palette entry is blue, green, red and a zero, so the colours of kPalette go in
      // reversed.
      palette[4 * i] = kPalette[i][2];
      palette[4 * i + 1] = kPalette[i][1];
      palette[4 * i + 2] = kPalette[i][0];
    }
    uint8_t* rows = palette + 256 * 4;
    for (int y = 0; y < height; ++y)
      std::memcpy(rows + size_t(height - 1 - y) * size_t(stride), pixels.data() + size_t(y) * size_t(width),
                  size_t(width));
    return dib;
  }
};

// Seven segments a to g (top, upper right, lower right, bottom, lower left, upper left,
// middle) of each digit.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawDigit(Raster& r, int left, int digit) {
  // A cell of 12 x 18: segments 2 pixels thick inside a 1-pixel margin.
  const int x0 = left + 2, x1 = left + 9, y0 = 1, y1 = 8, y2 = 15;
  // Bit n of the mask is segment n: 7 is 0x07, so the top and both right segments light. The sign
  // test comes first because -1, the blank cell, must not index the table; all its segments are
  // then drawn unlit.
  auto on = [&](int segment) { return digit >= 0 && (kSegments[digit] >> segment) & 1; };
  auto colour = [&](int segment) { return on(segment) ? kSegmentOn : kSegmentOff; };
  r.Fill(x0 + 1, y0, x1, y0 + 2, colour(0));
  r.Fill(x1, y0 + 1, x1 + 2, y1, colour(1));
  r.Fill(x1, y1 + 1, x1 + 2, y2 + 1, colour(2));
  r.Fill(x0 + 1, y2, x1, y2 + 2, colour(3));
  r.Fill(x0 - 1, y1 + 1, x0 + 1, y2 + 1, colour(4));
  r.Fill(x0 - 1, y0 + 1, x0 + 1, y1, colour(5));
  r.Fill(x0 + 1, y1, x1, y1 + 1, colour(6));
  r.Fill(x0 + 1, y1 + 1, x1, y1 + 2, colour(6));
}

// Letters 5 x 7 for the AM/PM cells.
constexpr const char* kLetterA[7] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
constexpr const char* kLetterM[7] = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
constexpr const char* kLetterP[7] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};

void DrawLetter(Raster& r, int left, int top, const char* const* rows, uint8_t c) {
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x)
      if (rows[y][x] == '#') r.Put(left + x, top + y, c);
}

// The dark edges go last and so own the top right and bottom left corners. Passing the darker
// colour as `light` makes the frame look sunken.
void Bevel(Raster& r, int left, int top, int right, int bottom, uint8_t light, uint8_t dark) {
  r.Fill(left, top, right, top + 1, light);
  r.Fill(left, top, left + 1, bottom, light);
  r.Fill(left, bottom - 1, right, bottom, dark);
  r.Fill(right - 1, top, right, bottom, dark);
}

}  // namespace

std::vector<uint8_t> FaceBackgroundDib() {
  Raster r(kFaceBackgroundWidth, kFaceBackgroundHeight, kFaceDark);
  Bevel(r, 0, 0, r.width, r.height, kDarkGrey, kWhite);
  return r.Dib();
}

std::vector<uint8_t> BandDib() {
  // Columns 0-2 the left end, 3-24 the repeated middle, 26-27 the right end.
  Raster r(kBandWidth, kFaceBackgroundHeight, kSilver);
  r.Fill(0, 0, kBandWidth, 1, kWhite);
  r.Fill(0, kFaceBackgroundHeight - 1, kBandWidth, kFaceBackgroundHeight, kGrey);
  r.Fill(0, 0, 1, kFaceBackgroundHeight, kWhite);
  r.Fill(1, 1, 3, kFaceBackgroundHeight - 1, kLight);
  r.Fill(26, 1, 27, kFaceBackgroundHeight, kGrey);
  r.Fill(27, 0, 28, kFaceBackgroundHeight, kDarkGrey);
  // Must follow the top and bottom lines: it paints column 25, which is in neither the middle nor
  // the right end, plain silver over both.
  r.Fill(25, 0, 26, kFaceBackgroundHeight, kSilver);
  return r.Dib();
}

std::vector<uint8_t> AmPmDib() {
  Raster r(2 * kFaceAmPmWidth, kFaceDigitHeight, kFaceDark);
  DrawLetter(r, 2, 5, kLetterA, kSegmentOn);
  DrawLetter(r, 8, 5, kLetterM, kSegmentOn);
  DrawLetter(r, kFaceAmPmWidth + 2, 5, kLetterP, kSegmentOn);
  DrawLetter(r, kFaceAmPmWidth + 8, 5, kLetterM, kSegmentOn);
  return r.Dib();
}

std::vector<uint8_t> DigitStripDib() {
  Raster r(11 * kFaceDigitWidth, kFaceDigitHeight, kFaceDark);
  // Digit d starts at column 12 * d, so 7 is at 84; the eleventh cell, at 120, takes -1 and shows
  // every segment unlit.
  for (int digit = 0; digit <= 10; ++digit) DrawDigit(r, digit * kFaceDigitWidth, digit == 10 ? -1 : digit);
  return r.Dib();
}

std::vector<uint8_t> ColonDib() {
  Raster r(kFaceColonWidth, kFaceDigitHeight, kFaceDark);
  r.Fill(2, 5, 4, 7, kSegmentOn);
  r.Fill(2, 11, 4, 13, kSegmentOn);
  return r.Dib();
}

namespace {

// A button face of 20 x 18 at `top`, raised, or pressed (its picture one pixel lower right).
void ButtonFace(Raster& r, int top, bool pressed) {
  r.Fill(0, top, kButtonWidth, top + kButtonHeight / 2, kSilver);
  if (pressed)
    Bevel(r, 0, top, kButtonWidth, top + kButtonHeight / 2, kDarkGrey, kWhite);
  else
    Bevel(r, 0, top, kButtonWidth, top + kButtonHeight / 2, kWhite, kDarkGrey);
}

}  // namespace

std::vector<uint8_t> AlarmButtonDib() {
  Raster r(kButtonWidth, kButtonHeight, kSilver);
  for (int half = 0; half < 2; ++half) {
    const int top = half * kButtonHeight / 2;
    const int shift = half;
    ButtonFace(r, top, half == 1);
    // A bell: a dome widening to a rim, and its clapper.
    for (int y = 0; y < 10; ++y) {
      // Half the bell's width: 2 for two rows, then 3, 3, 4, 4, 5, 5, then 7 for the two rim rows,
      // so the bell grows from 4 to 14 pixels wide.
      const int reach = y < 2 ? 2 : (y < 8 ? 3 + (y - 2) / 2 : 7);
      r.Fill(10 - reach + shift, top + 3 + y + shift, 10 + reach + shift, top + 4 + y + shift, kBellGold);
      r.Put(10 - reach + shift, top + 3 + y + shift, kBellEdge);
      // The fill stops before 10 + reach, so its last column is one less.
      r.Put(10 + reach - 1 + shift, top + 3 + y + shift, kBellEdge);
    }
    r.Fill(9 + shift, top + 13 + shift, 11 + shift, top + 15 + shift, kBellEdge);
  }
  return r.Dib();
}

std::vector<uint8_t> DeskMemoButtonDib() {
  Raster r(kButtonWidth, kButtonHeight, kSilver);
  for (int half = 0; half < 2; ++half) {
    const int top = half * kButtonHeight / 2;
    const int shift = half;
    ButtonFace(r, top, half == 1);
    // A note with lines of writing.
    r.Fill(4 + shift, top + 3 + shift, 16 + shift, top + 15 + shift, kNoteYellow);
    // One colour for both pairs of edges gives a plain border.
    Bevel(r, 4 + shift, top + 3 + shift, 16 + shift, top + 15 + shift, kNoteEdge, kNoteEdge);
    for (int line = 0; line < 3; ++line)
      r.Fill(6 + shift, top + 6 + 3 * line + shift, 14 + shift, top + 7 + 3 * line + shift, kNoteEdge);
  }
  return r.Dib();
}

namespace {

constexpr double kPi = 3.14159265358979323846;

bool InsideCircle(int x, int y, double radius) {
  // The centre is 63.5, between the two middle pixels, so the disc is symmetric about both axes.
  const double c = (kDialSize - 1) / 2.0;
  return (x - c) * (x - c) + (y - c) * (y - c) <= radius * radius;
}

}  // namespace

std::vector<uint8_t> DialBackgroundDib() {
  Raster r(kDialSize, kDialSize, kSilver);
  return r.Dib();
}

std::vector<uint8_t> DialPictureDib() {
  Raster r(kDialSize, kDialSize, kBlack);
  // Radius 63. DialMaskDib repeats this expression; if the two differ, the composed dial either
  // shows black from outside the disc or loses part of its rim.
  const double outer = kDialSize / 2.0 - 1;
  for (int y = 0; y < kDialSize; ++y)
    for (int x = 0; x < kDialSize; ++x)
      if (InsideCircle(x, y, outer)) r.Put(x, y, InsideCircle(x, y, outer - 4) ? kDialFace : kDialRim);
  // Sixty minute marks, the five-minute ones longer and thicker.
  const double c = (kDialSize - 1) / 2.0;
  for (int mark = 0; mark < 60; ++mark) {
    const double angle = mark * kPi / 30.0;
    const bool hour = mark % 5 == 0;
    const double from = outer - (hour ? 16 : 9);
    // Quarter-pixel steps leave no gaps in slanted marks. They run from 47 or 54 out to 57, short
    // of the rim, which starts at 59.
    for (double d = from; d <= outer - 6; d += 0.25) {
      const int x = int(std::lround(c + d * std::sin(angle)));
      const int y = int(std::lround(c - d * std::cos(angle)));
      r.Put(x, y, hour ? kBlack : kGrey);
      // The extra pixels to the right and below thicken the mark.
      if (hour) {
        r.Put(x + 1, y, kBlack);
        r.Put(x, y + 1, kBlack);
      }
    }
  }
  return r.Dib();
}

std::vector<uint8_t> DialMaskDib() {
  Raster r(kDialSize, kDialSize, kBlack);
  for (int y = 0; y < kDialSize; ++y)
    for (int x = 0; x < kDialSize; ++x)
      if (InsideCircle(x, y, kDialSize / 2.0 - 1)) r.Put(x, y, kWhite);
  return r.Dib();
}
