#include "platform/ui/tests/metafile_builder.h"

#include <algorithm>
#include <cstring>

void Put16(Bytes& bytes, int value) {
  bytes.push_back(BYTE(value & 0xFF));
  bytes.push_back(BYTE((value >> 8) & 0xFF));
}

void Put32(Bytes& bytes, int64_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(BYTE((value >> (8 * i)) & 0xFF));
}

void PutText(Bytes& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  if (text.size() % 2 != 0) bytes.push_back(0);
}

Bytes MakeDib(int width, int height, const std::vector<COLORREF>& topRowFirst) {
  Bytes dib;
  Put32(dib, 40);
  Put32(dib, width);
  Put32(dib, height);
  Put16(dib, 1);
  Put16(dib, 24);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  size_t row = ((size_t(width) * 24 + 31) / 32) * 4;
  for (int y = height - 1; y >= 0; --y) {
    size_t start = dib.size();
    for (int x = 0; x < width; ++x) {
      COLORREF c = topRowFirst[size_t(y * width + x)];
      dib.push_back(GetBValue(c));
      dib.push_back(GetGValue(c));
      dib.push_back(GetRValue(c));
    }
    dib.resize(start + row, 0);
  }
  return dib;
}

WmfBuilder& WmfBuilder::Add(WORD function, std::initializer_list<int> words) {
  Bytes parameters;
  for (int w : words) Put16(parameters, w);
  return AddBytes(function, parameters);
}

WmfBuilder& WmfBuilder::AddBytes(WORD function, const Bytes& parameters) {
  Bytes p = parameters;
  if (p.size() % 2 != 0) p.push_back(0);
  size_t words = 3 + p.size() / 2;
  Put32(records_, int64_t(words));
  Put16(records_, function);
  records_.insert(records_.end(), p.begin(), p.end());
  largest_ = std::max(largest_, words);
  return *this;
}

WmfBuilder& WmfBuilder::Objects(int count) {
  objects_ = count;
  return *this;
}

Bytes WmfBuilder::Build() const {
  Bytes bytes;
  size_t words = 9 + records_.size() / 2 + 3;
  Put16(bytes, 1);   // in memory
  Put16(bytes, 9);
  Put16(bytes, 0x0300);
  Put32(bytes, int64_t(words));
  Put16(bytes, objects_);
  Put32(bytes, int64_t(largest_));
  Put16(bytes, 0);
  bytes.insert(bytes.end(), records_.begin(), records_.end());
  Put32(bytes, 3);
  Put16(bytes, 0);  // end record
  return bytes;
}

Bytes WmfBuilder::BuildPlaceable(int left, int top, int right, int bottom, int unitsPerInch) const {
  Bytes header;
  Put32(header, 0x9AC6CDD7);
  Put16(header, 0);
  Put16(header, left);
  Put16(header, top);
  Put16(header, right);
  Put16(header, bottom);
  Put16(header, unitsPerInch);
  Put32(header, 0);
  WORD checksum = 0;
  for (size_t i = 0; i < header.size(); i += 2) checksum ^= WORD(header[i] | (header[i + 1] << 8));
  Put16(header, checksum);
  Bytes metafile = Build();
  header.insert(header.end(), metafile.begin(), metafile.end());
  return header;
}

EmfBuilder::EmfBuilder(RECTL frame, SIZEL pixels, SIZEL millimetres, int handles)
    : frame_(frame), pixels_(pixels), millimetres_(millimetres), handles_(handles) {}

EmfBuilder& EmfBuilder::Add(DWORD type, const Bytes& fields) {
  Bytes f = fields;
  f.resize((f.size() + 3) / 4 * 4, 0);
  Put32(records_, type);
  Put32(records_, int64_t(8 + f.size()));
  records_.insert(records_.end(), f.begin(), f.end());
  ++count_;
  return *this;
}

EmfBuilder& EmfBuilder::Add(DWORD type, std::initializer_list<int64_t> fields) {
  Bytes bytes;
  for (int64_t f : fields) Put32(bytes, f);
  return Add(type, bytes);
}

Bytes EmfBuilder::Build() const {
  ENHMETAHEADER header{};
  header.iType = EMR_HEADER;
  header.nSize = sizeof header;
  header.rclFrame = frame_;
  header.rclBounds = RECTL{0, 0, LONG(frame_.right * pixels_.cx / (millimetres_.cx * 100)),
                           LONG(frame_.bottom * pixels_.cy / (millimetres_.cy * 100))};
  header.dSignature = ENHMETA_SIGNATURE;
  header.nVersion = 0x10000;
  header.nBytes = DWORD(sizeof header + records_.size() + 20);
  header.nRecords = DWORD(count_ + 2);
  header.nHandles = WORD(handles_);
  header.szlDevice = pixels_;
  header.szlMillimeters = millimetres_;
  header.szlMicrometers = SIZEL{millimetres_.cx * 1000, millimetres_.cy * 1000};
  Bytes bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.insert(bytes.end(), records_.begin(), records_.end());
  Put32(bytes, 14);  // EMR_EOF
  Put32(bytes, 20);
  Put32(bytes, 0);
  Put32(bytes, 0);
  Put32(bytes, 20);
  return bytes;
}
