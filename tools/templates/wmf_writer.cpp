/*
 * Builds a metafile in memory as little-endian 16-bit words. Each drawing call appends one record
 * through Record, which also tracks the largest record, while the create and delete calls keep the
 * table of object slots. Metafile reads both for its header and adds the end record; Placeable
 * puts its own header before that result. Neither changes the writer, so they give whatever has
 * been recorded up to then.
 */
#include "tools/templates/wmf_writer.h"

#include <algorithm>
#include <cstring>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, uint16_t(value));
  Put16(out, uint16_t(value >> 16));
}

uint16_t Low(uint32_t value) { return uint16_t(value); }
uint16_t High(uint32_t value) { return uint16_t(value >> 16); }

// Record functions used here; the high byte is the usual count of parameter
// words.
constexpr uint16_t kEof = 0x0000;
constexpr uint16_t kSaveDc = 0x001E;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetMapMode = 0x0103;
constexpr uint16_t kSetPolyFillMode = 0x0106;
constexpr uint16_t kRestoreDc = 0x0127;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kCreatePen = 0x02FA;
constexpr uint16_t kCreateBrush = 0x02FC;
constexpr uint16_t kPolygon = 0x0324;
constexpr uint16_t kPolyline = 0x0325;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kPolyPolygon = 0x0538;

// Coordinates are signed and must fit 16 bits; the cast keeps the two's complement form, so -500
// is stored as 0xFE0C.
void PutPoints(std::vector<uint16_t>& words, const std::vector<WmfWriter::Point>& points) {
  for (auto [x, y] : points) {
    words.push_back(uint16_t(int16_t(x)));
    words.push_back(uint16_t(int16_t(y)));
  }
}

}  // namespace

// The size counts words, not bytes, and includes its own two words and the function word: a
// rectangle's four parameters give 3 + 4 = 7.
void WmfWriter::Record(uint16_t function, const std::vector<uint16_t>& parameters) {
  uint32_t words = 3 + uint32_t(parameters.size());
  Put32(records_, words);
  Put16(records_, function);
  for (uint16_t p : parameters) Put16(records_, p);
  largestRecord_ = std::max(largestRecord_, words);
}

// Reuses the lowest freed slot before growing the table. With slots 0 and 1 taken and 0 deleted,
// the next object gets 0 again, so the table's length is the peak number of objects alive at once.
int WmfWriter::TakeSlot() {
  auto free = std::find(slots_.begin(), slots_.end(), false);
  if (free != slots_.end()) {
    *free = true;
    return int(free - slots_.begin());
  }
  slots_.push_back(true);
  return int(slots_.size() - 1);
}

void WmfWriter::SetMapMode(int mode) { Record(kSetMapMode, {uint16_t(mode)}); }
// Points of these two records are kept y first.
void WmfWriter::SetWindowOrg(int x, int y) { Record(kSetWindowOrg, {uint16_t(int16_t(y)), uint16_t(int16_t(x))}); }
void WmfWriter::SetWindowExt(int x, int y) { Record(kSetWindowExt, {uint16_t(int16_t(y)), uint16_t(int16_t(x))}); }
void WmfWriter::SetBkMode(int mode) { Record(kSetBkMode, {uint16_t(mode)}); }
void WmfWriter::SetPolyFillMode(int mode) { Record(kSetPolyFillMode, {uint16_t(mode)}); }
void WmfWriter::SaveDC() { Record(kSaveDc, {}); }
// -1 restores the most recently saved state, so a SaveDC must have come before.
void WmfWriter::RestoreDC() { Record(kRestoreDc, {uint16_t(-1)}); }

int WmfWriter::CreatePen(int style, int width, uint32_t colour) {
  // The pen width is stored as a point whose y is unused, hence the 0 after it.
  Record(kCreatePen, {uint16_t(style), uint16_t(width), 0, Low(colour), High(colour)});
  return TakeSlot();
}

int WmfWriter::CreateBrush(int style, uint32_t colour, int hatch) {
  Record(kCreateBrush, {uint16_t(style), Low(colour), High(colour), uint16_t(hatch)});
  return TakeSlot();
}

void WmfWriter::Select(int slot) { Record(kSelectObject, {uint16_t(slot)}); }

// The slot must come from a create call. It is only marked free; the table never shrinks, as the
// header needs its peak length.
void WmfWriter::Delete(int slot) {
  Record(kDeleteObject, {uint16_t(slot)});
  slots_[size_t(slot)] = false;
}

// The record holds the corners in reverse order, bottom first and left last.
void WmfWriter::Rectangle(int left, int top, int right, int bottom) {
  Record(kRectangle,
         {uint16_t(int16_t(bottom)), uint16_t(int16_t(right)), uint16_t(int16_t(top)), uint16_t(int16_t(left))});
}

void WmfWriter::Polyline(const std::vector<Point>& points) {
  std::vector<uint16_t> words{uint16_t(points.size())};
  PutPoints(words, points);
  Record(kPolyline, words);
}

void WmfWriter::Polygon(const std::vector<Point>& points) {
  std::vector<uint16_t> words{uint16_t(points.size())};
  PutPoints(words, points);
  Record(kPolygon, words);
}

// All the point counts come before the first point: a triangle and a four-sided polygon give 1 + 2
// + 14 = 17 parameter words.
void WmfWriter::PolyPolygon(const std::vector<std::vector<Point>>& polygons) {
  std::vector<uint16_t> words{uint16_t(polygons.size())};
  for (const auto& polygon : polygons) words.push_back(uint16_t(polygon.size()));
  for (const auto& polygon : polygons) PutPoints(words, polygon);
  Record(kPolyPolygon, words);
}

std::vector<uint8_t> WmfWriter::Metafile() const {
  std::vector<uint8_t> out;
  // Nine header words, the records, and three for the end record; with nothing recorded the total
  // is 12.
  const uint32_t words = 9 + uint32_t(records_.size() / 2) + 3;
  Put16(out, 1);  // in memory
  Put16(out, 9);
  Put16(out, 0x0300);
  Put32(out, words);
  Put16(out, uint16_t(slots_.size()));
  Put32(out, largestRecord_);
  Put16(out, 0);
  out.insert(out.end(), records_.begin(), records_.end());
  Put32(out, 3);
  Put16(out, kEof);
  return out;
}

std::vector<uint8_t> WmfWriter::Placeable(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                          uint16_t unitsPerInch) const {
  std::vector<uint8_t> out;
  Put32(out, 0x9AC6CDD7);
  Put16(out, 0);
  Put16(out, uint16_t(left));
  Put16(out, uint16_t(top));
  Put16(out, uint16_t(right));
  Put16(out, uint16_t(bottom));
  Put16(out, unitsPerInch);
  Put32(out, 0);
  // The header holds exactly 20 bytes here, the ten words the sum covers, so this has to follow
  // all the other fields.
  Put16(out, PlaceableChecksum(out.data()));
  std::vector<uint8_t> metafile = Metafile();
  out.insert(out.end(), metafile.begin(), metafile.end());
  return out;
}

// Needs at least 20 readable bytes. Words are joined from single bytes, so neither the host's byte
// order nor alignment matters.
uint16_t PlaceableChecksum(const uint8_t* header) {
  uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= uint16_t(header[2 * i] | header[2 * i + 1] << 8);
  return sum;
}
