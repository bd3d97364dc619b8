/*
 * Turns a camera file into the picture or plain file it carries. A table of entries gives the type
 * and length of each block, and the blocks follow the table back to back in the same order.
 * ConvertCameraFile reads the source and hands the bytes to ConvertCameraData, which walks the
 * entries: a plain block is copied, a picture block goes through WritePicture, which wraps its
 * compressed data in JPEG segments with JpegWriter. A later block of either kind replaces the
 * result of an earlier one.
 */
#include "util/picture/camera_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/base/native_path.h"

namespace {

constexpr BYTE kSignature[4] = {0x07, 0x20, 'M', 'M'};
// The two bytes before the table, at offset 4, hold the number of its entries.
constexpr size_t kEntryTable = 6;
constexpr size_t kEntryBytes = 16;
constexpr WORD kPictureBlock = 3;
constexpr WORD kPlainBlock = 4;
constexpr size_t kTableBytes = 64;
constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 240;

// Big-endian fields of the camera file.
WORD Word(const BYTE* p) { return WORD((p[0] << 8) | p[1]); }
// The casts come before the shifts: a first byte of 0x80 or more, shifted by 24 as a plain int,
// would reach the sign bit.
DWORD Dword(const BYTE* p) { return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | p[3]; }

// The typical Huffman tables of baseline JPEG: counts of codes of each length, then the values.
constexpr BYTE kLuminanceDcCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr BYTE kChrominanceDcCounts[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr BYTE kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The counts must add up to the size of the value table: 37 codes of up to 15 bits and 0x7d (125)
// of 16 bits make 162.
constexpr BYTE kLuminanceAcCounts[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr BYTE kLuminanceAcValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};
constexpr BYTE kChrominanceAcCounts[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr BYTE kChrominanceAcValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};

// Appends to a string owned by the caller. Inside the class, Word is the writer, which hides the
// free function that reads.
class JpegWriter {
 public:
  explicit JpegWriter(std::string* out) : out_(out) {}
  void Byte(int b) { out_->push_back(char(b)); }
  void Word(int w) { Byte(w >> 8); Byte(w & 0xFF); }
  void Bytes(const BYTE* p, size_t n) { out_->append(reinterpret_cast<const char*>(p), n); }
  void Marker(int m) { Byte(0xFF); Byte(m); }
  // Class 0 is a DC table, 1 an AC table. The segment length includes its own two bytes: 31 for
  // the 12 DC values.
  void Huffman(int tableClass, int id, const BYTE (&counts)[16], const BYTE* values, size_t n) {
    Marker(0xC4);
    Word(int(2 + 1 + 16 + n));
    Byte((tableClass << 4) | id);
    Bytes(counts, 16);
    Bytes(values, n);
  }

 private:
  std::string* out_;
};

// A camera picture block as a baseline JPEG file; false when its lengths do not fit it.
bool WritePicture(const BYTE* block, size_t length, std::string* out) {
  if (length < 2) return false;
  size_t count = Word(block);
  // The block opens with a word count and that many words, the first three being the scan lengths.
  // With a count of 3, the quantisation tables start at 8 and the scan data at 136.
  size_t values = 2 + count * 2;
  if (count < 3 || values > length) return false;
  size_t scans[3] = {Word(block + 2), Word(block + 4), Word(block + 6)};
  size_t tables = values;
  // The subtraction cannot wrap, because the line above has made sure that `tables` is at most
  // `length`; the same holds for `data` below.
  if (length - tables < 2 * kTableBytes) return false;
  size_t data = tables + 2 * kTableBytes;
  if (length - data < scans[0] + scans[1] + scans[2]) return false;

  JpegWriter w(out);
  w.Marker(0xD8);
  w.Marker(0xE0);
  w.Word(16);
  w.Bytes(reinterpret_cast<const BYTE*>("JFIF"), 5);
  w.Byte(1); w.Byte(1);  // version 1.1
  w.Byte(1);             // dots per inch
  w.Word(300); w.Word(300);
  w.Byte(0); w.Byte(0);  // no thumbnail
  // The block's tables become numbers 0 and 1, which the frame header below assigns to luminance
  // and to both colour components.
  for (int t = 0; t < 2; ++t) {
    w.Marker(0xDB);
    w.Word(2 + 1 + int(kTableBytes));
    w.Byte(t);
    w.Bytes(block + tables + size_t(t) * kTableBytes, kTableBytes);
  }
  w.Marker(0xC0);
  w.Word(8 + 3 * 3);
  w.Byte(8);
  w.Word(kPictureHeight);
  w.Word(kPictureWidth);
  w.Byte(3);
  // Each component gives its id, sampling factors and quantisation table. Luminance is sampled 3
  // by 2 against 1 by 1, so each colour component covers the picture with 160 by 120 samples.
  w.Byte(1); w.Byte(0x32); w.Byte(0);
  w.Byte(2); w.Byte(0x11); w.Byte(1);
  w.Byte(3); w.Byte(0x11); w.Byte(1);
  w.Huffman(0, 0, kLuminanceDcCounts, kDcValues, sizeof kDcValues);
  w.Huffman(1, 0, kLuminanceAcCounts, kLuminanceAcValues, sizeof kLuminanceAcValues);
  w.Huffman(0, 1, kChrominanceDcCounts, kDcValues, sizeof kDcValues);
  w.Huffman(1, 1, kChrominanceAcCounts, kChrominanceAcValues, sizeof kChrominanceAcValues);
  // The scan data is copied as it is, one component to a scan, so it decodes only with the Huffman
  // tables written above.
  size_t at = data;
  for (int c = 0; c < 3; ++c) {
    w.Marker(0xDA);
    w.Word(6 + 2);
    w.Byte(1);
    w.Byte(c + 1);
    w.Byte(c == 0 ? 0x00 : 0x11);
    w.Byte(0); w.Byte(63); w.Byte(0);
    w.Bytes(block + at, scans[c]);
    at += scans[c];
  }
  w.Marker(0xD9);
  return true;
}

}  // namespace

CameraFileResult ConvertCameraData(const std::vector<BYTE>& file, std::string* output) {
  output->clear();
  if (file.size() < kEntryTable || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0) return kCameraNothing;
  size_t entries = Word(file.data() + 4);
  // Dividing what is left of the file avoids multiplying an unchecked count. With 2 entries the
  // first block starts at 6 + 32 = 38.
  if ((file.size() - kEntryTable) / kEntryBytes < entries) return kCameraNothing;
  size_t at = kEntryTable + entries * kEntryBytes;
  CameraFileResult result = kCameraNothing;
  for (size_t i = 0; i < entries; ++i) {
    const BYTE* entry = file.data() + kEntryTable + i * kEntryBytes;
    WORD type = Word(entry);
    size_t length = Dword(entry + 2);
    // `at` never passes the end of the file, so the subtraction cannot wrap. One bad length
    // discards even the blocks already converted.
    if (length > file.size() - at) {
      output->clear();
      return kCameraNothing;
    }
    const BYTE* block = file.data() + at;
    if (type == kPlainBlock) {
      output->assign(reinterpret_cast<const char*>(block), length);
      result = kCameraPlain;
    } else if (type == kPictureBlock) {
      std::string picture;
      if (!WritePicture(block, length, &picture)) {
        output->clear();
        return kCameraNothing;
      }
      *output = std::move(picture);
      result = kCameraPicture;
    }
    // Blocks of other types are skipped, but their length still moves the position on to the next
    // block.
    at += length;
  }
  return result;
}

CameraFileResult ConvertCameraFile(const char* source, const char* target) {
  std::ifstream in(NativePath(source), std::ios::binary);
  if (!in) return kCameraNothing;
  std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string output;
  CameraFileResult result = ConvertCameraData(file, &output);
  if (result == kCameraNothing) return kCameraNothing;
  // The target is opened only after the conversion has succeeded, so a damaged camera file leaves
  // an existing target untouched.
  std::ofstream out(NativePath(target), std::ios::binary | std::ios::trunc);
  // The flush brings out write errors that the stream's buffer would otherwise hide until it
  // closes.
  if (!out.write(output.data(), std::streamsize(output.size())) || !out.flush()) return kCameraNothing;
  return result;
}
