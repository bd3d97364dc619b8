#include "tools/cards/card_picture.h"

#include <algorithm>
#include <cstring>

namespace {

#pragma pack(push, 1)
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

// Palette: 0-127 a ramp from the card's cream to its shadow grey, 128 the rule colour, 129 white.
constexpr int kRamp = 128;
constexpr int kRule = 128;
constexpr int kPaper = 129;

void Colour(uint8_t* entry, int red, int green, int blue) {
  entry[0] = uint8_t(blue);
  entry[1] = uint8_t(green);
  entry[2] = uint8_t(red);
  entry[3] = 0;
}

}  // namespace

std::vector<uint8_t> CardPictureDib() {
  const int stride = (kCardPictureWidth + 3) & ~3;
  std::vector<uint8_t> dib(sizeof(InfoHeader) + 256 * 4 + size_t(stride) * kCardPictureHeight, 0);
  InfoHeader header{};
  header.size = sizeof header;
  header.width = kCardPictureWidth;
  header.height = kCardPictureHeight;
  header.planes = 1;
  header.bitCount = 8;
  header.imageSize = uint32_t(stride * kCardPictureHeight);
  header.colorsUsed = 256;
  std::memcpy(dib.data(), &header, sizeof header);
  uint8_t* palette = dib.data() + sizeof header;
  // The ramp runs from the paper (253, 250, 240) to the shadow (150, 150, 150).
  for (int i = 0; i < kRamp; ++i) {
    Colour(palette + 4 * i, 253 - (103 * i) / (kRamp - 1), 250 - (100 * i) / (kRamp - 1), 240 - (90 * i) / (kRamp - 1));
  }
  Colour(palette + 4 * kRule, 40, 70, 130);
  Colour(palette + 4 * kPaper, 255, 255, 255);
  uint8_t* pixels = palette + 256 * 4;
  constexpr int kShadow = 5;
  for (int y = 0; y < kCardPictureHeight; ++y) {
    // Row 0 of the picture is the top; the DIB stores the bottom row first.
    uint8_t* row = pixels + size_t(kCardPictureHeight - 1 - y) * size_t(stride);
    for (int x = 0; x < kCardPictureWidth; ++x) {
      int right = kCardPictureWidth - 1 - x;
      int bottom = kCardPictureHeight - 1 - y;
      uint8_t index;
      if (right < kShadow || bottom < kShadow) {
        // The shadow: darker towards the outer edge, none in the top and left corners it misses.
        int depth = kShadow - std::min(right, bottom);
        bool inCorner = (right < kShadow && y < kShadow) || (bottom < kShadow && x < kShadow);
        index = inCorner ? uint8_t(kPaper) : uint8_t(kRamp - 1 - (kRamp / kShadow) * (depth - 1));
      } else if (x == 12 || x == 15) {
        index = uint8_t(kRule);
      } else {
        // A faint grain across the paper.
        index = uint8_t(((x * 7 + y * 13) % 23 == 0) ? 4 : ((x + y) % 2));
      }
      row[x] = index;
    }
  }
  return dib;
}
