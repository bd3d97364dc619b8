/*
 * Turns the characters of a customer barcode into glyphs of upright bars. One table holds the bar
 * letters of each character: BarsOf looks them up for callers, and CustomerBarcodeFont walks the
 * same table and has BarAt place each letter's rectangle, so lookup and font agree.
 */
#include "tools/fonts/customer_barcode_font.h"

#include <cstring>

namespace {

struct CharacterBars {
  char character;
  const char* bars;
};

constexpr CharacterBars kBars[] = {
    {'!', "LD"},  {'"', "DL"},  {'0', "LTT"}, {'1', "LLT"},  {'2', "LDU"}, {'3', "DLU"},
    {'4', "LUD"}, {'5', "LTL"}, {'6', "DUL"}, {'7', "ULD"},  {'8', "UDL"}, {'9', "TLL"},
    {'-', "TLT"}, {'#', "DUT"}, {'$', "DTU"}, {'%', "UDT"},  {'&', "TDU"}, {'\'', "UTD"},
    {'(', "TUD"}, {')', "TTL"}, {'*', "LLL"},
};

// With the header's figures bar 1 starts at x 432; a long bar runs from y -13 to 1283, a timing
// bar from 419 to 851, and a half bar is the timing bar extended to one end.
FontRectangle BarAt(int index, char bar) {
  const int left = index * kBarPitch;
  const int bottom = kBarsBottom;
  const int middleBottom = bottom + (kLongBar - kTimingBar) / 2;
  const int middleTop = middleBottom + kTimingBar;
  const int top = bottom + kLongBar;
  switch (bar) {
    case 'L':
      return {left, bottom, left + kBarWidth, top};
    case 'U':
      return {left, middleBottom, left + kBarWidth, top};
    case 'D':
      return {left, bottom, left + kBarWidth, middleTop};
    default:
      return {left, middleBottom, left + kBarWidth, middleTop};
  }
}

}  // namespace

std::string BarsOf(char character) {
  for (const CharacterBars& entry : kBars) {
    if (entry.character == character) return entry.bars;
  }
  return {};
}

FontDescription CustomerBarcodeFont() {
  FontDescription font;
  font.family = kBarcodeFaceName;
  font.unitsPerEm = kBarcodeUnitsPerEm;
  font.ascender = kBarcodeUnitsPerEm;
  font.descender = 0;
  font.glyphs.push_back(FontGlyph{0, kBarPitch, {}});
  font.glyphs.push_back(FontGlyph{U' ', kBarPitch, {}});
  for (const CharacterBars& entry : kBars) {
    FontGlyph glyph;
    glyph.character = char32_t(uint8_t(entry.character));
    const int bars = int(std::strlen(entry.bars));
    // The gap after the last bar counts too, so the pitch carries on into the next character.
    glyph.advance = bars * kBarPitch;
    for (int i = 0; i < bars; ++i) glyph.rectangles.push_back(BarAt(i, entry.bars[i]));
    font.glyphs.push_back(glyph);
  }
  return font;
}
