/*
 * Builds a whole TrueType file in memory from glyphs made of rectangles. WriteTrueTypeFont first
 * encodes the outlines, gathering their offsets and the extremes of the font, then fills the
 * tables through a big-endian buffer, and last writes the directory and the padded tables behind
 * it. A glyph's place in the description is its glyph number, and the outlines, offsets, metrics
 * and character map all rely on that one order.
 */
#include "tools/fonts/truetype_writer.h"

#include <algorithm>
#include <map>

namespace {

// Wider values go out high byte first through U8, as TrueType stores them. A value too large for
// its field loses its upper bits without notice.
class Bytes {
 public:
  void U8(unsigned v) { data_.push_back(char(v & 0xFF)); }
  void U16(unsigned v) {
    U8(v >> 8);
    U8(v);
  }
  // Negative values are written in two's complement: -13 becomes FF F3.
  void S16(int v) { U16(unsigned(uint16_t(int16_t(v)))); }
  void U32(uint32_t v) {
    U16(v >> 16);
    U16(v & 0xFFFF);
  }
  void Raw(const std::string& s) { data_ += s; }
  void Pad4() {
    while (data_.size() % 4 != 0) U8(0);
  }
  // Overwrites four bytes already written; it does not grow the buffer, so at + 4 must not pass
  // its size.
  void Put32At(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data_[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xFF);
  }
  const std::string& str() const { return data_; }
  size_t size() const { return data_.size(); }

 private:
  std::string data_;
};

// Adds the table up as big-endian 32-bit words, wrapping on overflow. A short last word is filled
// with zeros, so the sum equals that of the padded table in the file: 00 00 00 01 02 gives
// 0x02000001.
uint32_t Checksum(const std::string& table) {
  uint32_t sum = 0;
  for (size_t i = 0; i < table.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < table.size() ? uint8_t(table[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

struct Box {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

Box BoxOf(const FontGlyph& glyph) {
  Box box;
  bool first = true;
  for (const FontRectangle& r : glyph.rectangles) {
    // The first rectangle seeds the box; starting from the zeros would stretch every box to the
    // origin.
    if (first) {
      box = {r.left, r.bottom, r.right, r.top};
      first = false;
    } else {
      box = {std::min(box.xMin, r.left), std::min(box.yMin, r.bottom), std::max(box.xMax, r.right),
             std::max(box.yMax, r.top)};
    }
  }
  return box;
}

// One contour a rectangle, clockwise as TrueType's outer contours run, every point on the curve.
std::string GlyphData(const FontGlyph& glyph) {
  // A glyph without rectangles, such as the space, takes no bytes: two equal offsets in loca mark
  // it as having no outline.
  if (glyph.rectangles.empty()) return {};
  Bytes out;
  const Box box = BoxOf(glyph);
  out.S16(int(glyph.rectangles.size()));
  out.S16(box.xMin);
  out.S16(box.yMin);
  out.S16(box.xMax);
  out.S16(box.yMax);
  // Each contour is given by the index of its last point: 3, 7 and 11 for three rectangles.
  for (size_t i = 0; i < glyph.rectangles.size(); ++i) out.U16(unsigned(i * 4 + 3));
  out.U16(0);  // no instructions
  // Only the on-curve bit is set, so the reader expects every coordinate as a signed 16-bit
  // difference.
  for (size_t i = 0; i < glyph.rectangles.size() * 4; ++i) out.U8(0x01);
  std::vector<std::pair<int, int>> points;
  for (const FontRectangle& r : glyph.rectangles) {
    points.insert(points.end(), {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}});
  }
  // Coordinates are differences from the point before, also across contours, so x must not restart
  // for each rectangle. Two bars at 0 to 216 and 432 to 648 give 0, 0, 216, 0, 216, 0, 216, 0.
  int x = 0;
  for (const auto& p : points) {
    out.S16(p.first - x);
    x = p.first;
  }
  int y = 0;
  for (const auto& p : points) {
    out.S16(p.second - y);
    y = p.second;
  }
  return out.str();
}

std::string NameTable(const std::string& family) {
  const std::vector<std::pair<int, std::string>> names = {
      {1, family}, {2, "Regular"}, {3, family + " Regular"}, {4, family}, {5, "Version 1.0"}, {6, family}};
  Bytes strings;
  Bytes out;
  out.U16(0);
  out.U16(unsigned(names.size()));
  // The strings start after the header and the records, at byte 78 for six names; each record's
  // offset counts from there.
  out.U16(unsigned(6 + 12 * names.size()));
  for (const auto& [id, text] : names) {
    out.U16(3);
    out.U16(1);
    out.U16(0x409);
    out.U16(unsigned(id));
    out.U16(unsigned(text.size() * 2));
    out.U16(unsigned(strings.size()));
    for (char c : text) strings.U16(uint8_t(c));
  }
  out.Raw(strings.str());
  return out.str();
}

// Makes a format 4 subtable with one segment for each character. The map keeps the segments in
// ascending order, which readers' binary search needs, and lets the last glyph win when a
// character occurs twice.
std::string CmapTable(const std::vector<FontGlyph>& glyphs) {
  std::map<char32_t, int> map;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].character != 0 && glyphs[i].character < 0xFFFF) map[glyphs[i].character] = int(i);
  }
  const unsigned segments = unsigned(map.size()) + 1;
  unsigned searchRange = 2, entrySelector = 0;
  // Finds twice the largest power of two that fits the segment count: 23 segments give 32,
  // selector 4 and a remaining shift of 14.
  while (searchRange * 2 <= segments * 2) {
    searchRange *= 2;
    ++entrySelector;
  }
  Bytes sub;
  sub.U16(4);
  sub.U16(unsigned(16 + 8 * segments));
  sub.U16(0);
  sub.U16(segments * 2);
  sub.U16(searchRange);
  sub.U16(entrySelector);
  sub.U16(segments * 2 - searchRange);
  for (const auto& entry : map) sub.U16(unsigned(entry.first));
  sub.U16(0xFFFF);
  sub.U16(0);
  for (const auto& entry : map) sub.U16(unsigned(entry.first));
  sub.U16(0xFFFF);
  // The delta added to the character gives the glyph number modulo 65,536: '!' (33) as glyph 2
  // stores -31, written as 65505.
  for (const auto& entry : map) sub.U16(unsigned(uint16_t(entry.second - int(entry.first))));
  // The closing segment's 0xFFFF plus 1 wraps to 0, the missing-character glyph.
  sub.U16(1);
  for (unsigned i = 0; i < segments; ++i) sub.U16(0);
  Bytes out;
  out.U16(0);
  out.U16(1);
  out.U16(3);
  out.U16(1);
  out.U32(12);
  out.Raw(sub.str());
  return out.str();
}

}  // namespace

std::string WriteTrueTypeFont(const FontDescription& font) {
  const auto& glyphs = font.glyphs;
  Box all;
  int maxPoints = 0, maxContours = 0, maxAdvance = 0, minLsb = 0, minRsb = 0, maxExtent = 0;
  long advances = 0;
  std::string glyf;
  std::vector<uint32_t> offsets;
  bool first = true;
  for (const FontGlyph& glyph : glyphs) {
    offsets.push_back(uint32_t(glyf.size()));
    glyf += GlyphData(glyph);
    while (glyf.size() % 4 != 0) glyf.push_back('\0');
    maxAdvance = std::max(maxAdvance, glyph.advance);
    advances += glyph.advance;
    // Empty glyphs count towards the advances but have no box to bring into the bearings and
    // extremes.
    if (glyph.rectangles.empty()) continue;
    const Box box = BoxOf(glyph);
    maxPoints = std::max(maxPoints, int(glyph.rectangles.size() * 4));
    maxContours = std::max(maxContours, int(glyph.rectangles.size()));
    if (first) {
      all = box;
      minLsb = box.xMin;
      minRsb = glyph.advance - box.xMax;
      first = false;
    }
    all = {std::min(all.xMin, box.xMin), std::min(all.yMin, box.yMin), std::max(all.xMax, box.xMax),
           std::max(all.yMax, box.yMax)};
    minLsb = std::min(minLsb, box.xMin);
    minRsb = std::min(minRsb, glyph.advance - box.xMax);
    maxExtent = std::max(maxExtent, box.xMax);
  }
  // One offset more than there are glyphs, since a glyph's length is the distance to the next
  // offset.
  offsets.push_back(uint32_t(glyf.size()));

  std::map<std::string, std::string> tables;
  {
    Bytes head;
    head.U32(0x00010000);
    head.U32(0x00010000);
    head.U32(0);  // checkSumAdjustment, set last
    head.U32(0x5F0F3CF5);
    head.U16(0x000B);
    head.U16(unsigned(font.unitsPerEm));
    // Fixed creation and modification times: the same font comes out of every build.
    head.U32(0);
    head.U32(0);
    head.U32(0);
    head.U32(0);
    head.S16(all.xMin);
    head.S16(all.yMin);
    head.S16(all.xMax);
    head.S16(all.yMax);
    head.U16(0);
    head.U16(8);
    head.S16(2);
    head.S16(1);  // long offsets in loca
    head.S16(0);
    tables["head"] = head.str();
  }
  {
    Bytes hhea;
    hhea.U32(0x00010000);
    hhea.S16(font.ascender);
    // The description holds the descender as a positive depth; here it is negated, while the
    // Windows descent in OS/2 stays positive.
    hhea.S16(-font.descender);
    hhea.S16(0);
    hhea.U16(unsigned(maxAdvance));
    hhea.S16(minLsb);
    hhea.S16(minRsb);
    hhea.S16(maxExtent);
    hhea.S16(1);
    hhea.S16(0);
    hhea.S16(0);
    for (int i = 0; i < 4; ++i) hhea.S16(0);
    hhea.S16(0);
    // Every glyph has its own advance in hmtx, so this count must match the pairs written there.
    hhea.U16(unsigned(glyphs.size()));
    tables["hhea"] = hhea.str();
  }
  {
    Bytes maxp;
    maxp.U32(0x00010000);
    maxp.U16(unsigned(glyphs.size()));
    maxp.U16(unsigned(maxPoints));
    maxp.U16(unsigned(maxContours));
    maxp.U16(0);
    maxp.U16(0);
    maxp.U16(2);
    for (int i = 0; i < 8; ++i) maxp.U16(0);
    tables["maxp"] = maxp.str();
  }
  {
    char32_t firstChar = 0xFFFF, lastChar = 0;
    for (const FontGlyph& glyph : glyphs) {
      if (glyph.character == 0) continue;
      firstChar = std::min(firstChar, glyph.character);
      lastChar = std::max(lastChar, glyph.character);
    }
    Bytes os2;
    os2.U16(4);
    // The average includes empty glyphs; a font without glyphs must not divide by zero.
    os2.S16(glyphs.empty() ? 0 : int(advances / long(glyphs.size())));
    os2.U16(400);
    os2.U16(5);
    os2.U16(0);  // installable
    const int em = font.unitsPerEm;
    for (int v : {em * 65 / 100, em * 60 / 100, 0, em * 7 / 100, em * 65 / 100, em * 60 / 100, 0, em * 35 / 100,
                  em * 5 / 100, em * 25 / 100}) {
      os2.S16(v);
    }
    os2.S16(0);
    for (int i = 0; i < 10; ++i) os2.U8(0);
    os2.U32(1);  // Basic Latin
    os2.U32(0);
    os2.U32(0);
    os2.U32(0);
    os2.Raw("VRN ");
    os2.U16(0x0040);  // regular
    os2.U16(unsigned(firstChar));
    os2.U16(unsigned(lastChar));
    os2.S16(font.ascender);
    os2.S16(-font.descender);
    os2.S16(0);
    os2.U16(unsigned(font.ascender));
    os2.U16(unsigned(font.descender));
    os2.U32(1);  // Latin 1
    os2.U32(0);
    os2.S16(font.ascender / 2);
    os2.S16(font.ascender);
    os2.U16(0);
    os2.U16(0x20);
    os2.U16(1);
    tables["OS/2"] = os2.str();
  }
  {
    Bytes hmtx;
    for (const FontGlyph& glyph : glyphs) {
      hmtx.U16(unsigned(glyph.advance));
      hmtx.S16(glyph.rectangles.empty() ? 0 : BoxOf(glyph).xMin);
    }
    tables["hmtx"] = hmtx.str();
  }
  {
    Bytes loca;
    for (uint32_t offset : offsets) loca.U32(offset);
    tables["loca"] = loca.str();
  }
  tables["glyf"] = glyf;
  tables["cmap"] = CmapTable(glyphs);
  tables["name"] = NameTable(font.family);
  {
    Bytes post;
    // Version 3 carries no glyph names.
    post.U32(0x00030000);
    post.U32(0);
    post.S16(-font.descender / 2);
    post.S16(font.unitsPerEm / 20);
    post.U32(0);
    for (int i = 0; i < 4; ++i) post.U32(0);
    tables["post"] = post.str();
  }

  // The table directory, sorted by tag (std::map's order is the tags' byte order).
  const unsigned count = unsigned(tables.size());
  // Counted in tables here and multiplied by the 16 bytes of an entry below: ten tables give 128,
  // selector 3 and shift 32.
  unsigned searchRange = 1, entrySelector = 0;
  while (searchRange * 2 <= count) {
    searchRange *= 2;
    ++entrySelector;
  }
  Bytes file;
  file.U32(0x00010000);
  file.U16(count);
  file.U16(searchRange * 16);
  file.U16(entrySelector);
  file.U16(count * 16 - searchRange * 16);
  uint32_t offset = 12 + 16 * count;
  size_t headOffset = 0;
  for (const auto& [tag, table] : tables) {
    file.Raw(tag);
    file.U32(Checksum(table));
    file.U32(offset);
    file.U32(uint32_t(table.size()));
    if (tag == "head") headOffset = offset;
    // The directory holds the unpadded length, but the next offset moves on by the padded one, as
    // Pad4 does in the next loop; the two must round alike.
    offset += uint32_t((table.size() + 3) / 4 * 4);
  }
  for (const auto& entry : tables) {
    file.Raw(entry.second);
    file.Pad4();
  }
  // The adjustment sits at byte 8 of head and must still be zero while the file is summed. Once it
  // is filled in, the whole file sums to 0xB1B0AFBA, while head's directory checksum stays the one
  // taken with zero.
  file.Put32At(headOffset + 8, 0xB1B0AFBAu - Checksum(file.str()));
  return file.str();
}
