// Makes Windows metafiles (with or without the placeable header) and enhanced metafiles
// record by record, for the metafile tests: the pictures are drawn here, not copied from
// anywhere.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/gdi.h"

using Bytes = std::vector<BYTE>;

// Little-endian values appended to a byte string.
void Put16(Bytes& bytes, int value);
void Put32(Bytes& bytes, int64_t value);
void PutText(Bytes& bytes, const std::string& text);  // padded to whole 16-bit words
// A DIB of `width` by `height` 24-bit pixels (bottom-up), each given as a COLORREF, top row
// first: header and pixels in one block.
Bytes MakeDib(int width, int height, const std::vector<COLORREF>& topRowFirst);

class WmfBuilder {
 public:
  // A record: the function and its parameter words, given in the order they are stored.
  WmfBuilder& Add(WORD function, std::initializer_list<int> words);
  // A record with parameter bytes of its own (padded to whole words).
  WmfBuilder& AddBytes(WORD function, const Bytes& parameters);
  // Object creation records count towards the header's object table.
  WmfBuilder& Objects(int count);
  // The metafile: header, records, end record.
  Bytes Build() const;
  // The same behind a placeable header with the bounding box in units of `unitsPerInch`.
  Bytes BuildPlaceable(int left, int top, int right, int bottom, int unitsPerInch) const;

 private:
  Bytes records_;
  int objects_ = 0;
  size_t largest_ = 3;
};

class EmfBuilder {
 public:
  // `frame` in 0.01 mm; the reference device `pixels` and `millimetres` wide and high.
  EmfBuilder(RECTL frame, SIZEL pixels, SIZEL millimetres, int handles);
  // A record: its type and its fields after the type and size.
  EmfBuilder& Add(DWORD type, const Bytes& fields);
  EmfBuilder& Add(DWORD type, std::initializer_list<int64_t> fields);
  Bytes Build() const;

 private:
  RECTL frame_;
  SIZEL pixels_, millimetres_;
  int handles_;
  Bytes records_;
  int count_ = 0;
};
