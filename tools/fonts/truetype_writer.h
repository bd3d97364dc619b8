// Writes a TrueType font whose glyphs are made of upright rectangles: enough for the fonts of
// bars and boxes the system brings with it. Coordinates are font units, y up from the
// baseline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FontRectangle {
  int left, bottom, right, top;
};

struct FontGlyph {
  char32_t character = 0;  // 0: the missing-character glyph
  int advance = 0;
  std::vector<FontRectangle> rectangles;
};

struct FontDescription {
  std::string family;  // ASCII
  int unitsPerEm = 1000;
  int ascender = 800;  // above the baseline
  int descender = 200;  // below it, positive
  std::vector<FontGlyph> glyphs;  // the missing-character glyph first
};

// The bytes of the font file.
std::string WriteTrueTypeFont(const FontDescription& font);
