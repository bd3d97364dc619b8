// Writes a Windows metafile record by record, and wraps it in the 22-byte
// placeable header that metafile files and the template pictures carry. Colours
// are 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class WmfWriter {
 public:
  using Point = std::pair<int, int>;

  void SetMapMode(int mode);
  void SetWindowOrg(int x, int y);
  void SetWindowExt(int x, int y);
  void SetBkMode(int mode);
  void SetPolyFillMode(int mode);
  void SaveDC();
  void RestoreDC();
  // Objects take the lowest free slot of the table, as playback fills it; each
  // returns its slot.
  int CreatePen(int style, int width, uint32_t colour);
  int CreateBrush(int style, uint32_t colour, int hatch = 0);
  void Select(int slot);
  void Delete(int slot);
  void Rectangle(int left, int top, int right, int bottom);
  void Polyline(const std::vector<Point>& points);
  void Polygon(const std::vector<Point>& points);
  void PolyPolygon(const std::vector<std::vector<Point>>& polygons);

  // The metafile with its end record: the memory-metafile header first.
  std::vector<uint8_t> Metafile() const;
  // The same after a placeable header with the bounding box and units per inch.
  std::vector<uint8_t> Placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t unitsPerInch) const;

 private:
  void Record(uint16_t function, const std::vector<uint16_t>& parameters);
  int TakeSlot();

  std::vector<uint8_t> records_;
  std::vector<bool> slots_;
  uint32_t largestRecord_ = 3;  // the end record
};

// The checksum of a placeable header: the exclusive-or of its first ten 16-bit
// words.
uint16_t PlaceableChecksum(const uint8_t* header);
