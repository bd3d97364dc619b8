/*
 * Encodes the frames first, because the headers need the largest encoded size, then builds the AVI
 * as nested chunks in one growing buffer: header lists, the movi list of pictures, the idx1 index.
 * Open leaves a zero size that Close fills in, so a chunk must be closed after everything inside
 * it and before its parent. Offsets noted while the movi list is written feed the index.
 */
#include "tools/clips/avi_writer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

class Bytes {
 public:
  void Id(std::string_view four) { out_.insert(out_.end(), four.begin(), four.end()); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(v >> (8 * i)));
  }
  void U16(uint16_t v) {
    out_.push_back(uint8_t(v));
    out_.push_back(uint8_t(v >> 8));
  }
  void Raw(const std::vector<uint8_t>& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  // Starts a chunk (a list when `type` is given) and returns where its size goes.
  size_t Open(std::string_view id, std::string_view type = {}) {
    Id(id);
    size_t at = out_.size();
    U32(0);
    if (!type.empty()) Id(type);
    return at;
  }
  void Close(size_t at) {
    // The size leaves out its own four bytes and the pad: three bytes of content give size 3 and
    // one zero after them, which the parent's size does count. The memcpy stores the host's byte
    // order, so it needs a little-endian host.
    uint32_t size = uint32_t(out_.size() - at - 4);
    std::memcpy(out_.data() + at, &size, 4);
    if (size & 1) out_.push_back(0);  // chunks are padded to an even size
  }
  size_t size() const { return out_.size(); }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// One frame's pixels as a DIB stores them: rows bottom-up, each padded to 4 bytes.
std::vector<uint8_t> PlainFrame(const PaletteClip& clip, const std::vector<uint8_t>& frame) {
  // Rounds up to a multiple of 4: width 101 gives rows of 104, the last 3 bytes left zero.
  size_t row = (size_t(clip.width) + 3) & ~size_t(3);
  std::vector<uint8_t> bits(row * size_t(clip.height), 0);
  for (int y = 0; y < clip.height; ++y) {
    std::memcpy(bits.data() + size_t(clip.height - 1 - y) * row, frame.data() + size_t(y) * size_t(clip.width),
                size_t(clip.width));
  }
  return bits;
}

// RLE8: runs of one index per row, bottom row first, each row ended, the picture ended.
std::vector<uint8_t> RunLengthFrame(const PaletteClip& clip, const std::vector<uint8_t>& frame) {
  std::vector<uint8_t> bits;
  for (int y = clip.height - 1; y >= 0; --y) {
    const uint8_t* row = frame.data() + size_t(y) * size_t(clip.width);
    for (int x = 0; x < clip.width;) {
      // A run holds at least the current pixel, since a count of 0 would be an escape code, and at
      // most 255 to fit its byte: 300 equal pixels become 255 and 45.
      int run = 1;
      while (x + run < clip.width && run < 255 && row[x + run] == row[x]) ++run;
      bits.push_back(uint8_t(run));
      bits.push_back(row[x]);
      x += run;
    }
    bits.push_back(0);
    // After the zero, 0 ends a row and 1 ends the picture; row 0 is written last, so it alone gets
    // the 1.
    bits.push_back(y > 0 ? 0 : 1);
  }
  return bits;
}

}  // namespace

std::vector<uint8_t> WriteAviClip(const PaletteClip& clip, ClipEncoding encoding) {
  bool rle = encoding == ClipEncoding::RunLength;
  std::vector<std::vector<uint8_t>> frames;
  size_t largest = 0;
  for (const std::vector<uint8_t>& frame : clip.frames) {
    frames.push_back(rle ? RunLengthFrame(clip, frame) : PlainFrame(clip, frame));
    largest = std::max(largest, frames.back().size());
  }
  uint32_t microseconds = uint32_t(clip.millisecondsPerFrame) * 1000u;
  Bytes out;
  size_t riff = out.Open("RIFF", "AVI ");
  size_t hdrl = out.Open("LIST", "hdrl");
  size_t avih = out.Open("avih");
  out.U32(microseconds);
  // Peak bytes per second: 5000-byte frames at 80000 microseconds give 62500. The lower bound of 1
  // keeps a zero frame time from dividing by zero.
  out.U32(uint32_t(largest * 1000000u / std::max<uint32_t>(1, microseconds)));
  out.U32(0);
  out.U32(0x10);  // has an index
  out.U32(uint32_t(frames.size()));
  out.U32(0);
  out.U32(1);
  out.U32(uint32_t(largest));
  out.U32(uint32_t(clip.width));
  out.U32(uint32_t(clip.height));
  for (int i = 0; i < 4; ++i) out.U32(0);
  out.Close(avih);
  size_t strl = out.Open("LIST", "strl");
  size_t strh = out.Open("strh");
  out.Id("vids");
  out.U32(0);  // no codec: DIB frames
  out.U32(0);
  out.U16(0);
  out.U16(0);
  out.U32(0);
  // Scale, then rate: frames per second are rate / scale, so 80000 here means 12.5.
  out.U32(microseconds);
  out.U32(1000000);
  out.U32(0);
  out.U32(uint32_t(frames.size()));
  out.U32(uint32_t(largest));
  out.U32(0xFFFFFFFFu);
  out.U32(0);
  out.U16(0);
  out.U16(0);
  out.U16(uint16_t(clip.width));
  out.U16(uint16_t(clip.height));
  out.Close(strh);
  size_t strf = out.Open("strf");
  out.U32(40);
  out.U32(uint32_t(clip.width));
  out.U32(uint32_t(clip.height));
  out.U16(1);
  out.U16(8);
  out.U32(rle ? 1 : 0);
  out.U32(uint32_t(largest));
  out.U32(0);
  out.U32(0);
  out.U32(uint32_t(clip.colours.size()));
  out.U32(0);
  for (uint32_t colour : clip.colours) out.U32(colour & 0xFFFFFFu);  // blue, green, red, 0
  out.Close(strf);
  out.Close(strl);
  out.Close(hdrl);
  size_t movi = out.Open("LIST", "movi");
  std::vector<uint32_t> offsets;
  for (const std::vector<uint8_t>& bits : frames) {
    // movi + 4 is where the list's type id stands, the base of the index offsets, so the first
    // frame gets 4.
    offsets.push_back(uint32_t(out.size() - (movi + 4)));
    size_t chunk = out.Open(rle ? "00dc" : "00db");
    out.Raw(bits);
    out.Close(chunk);
  }
  out.Close(movi);
  size_t index = out.Open("idx1");
  for (size_t i = 0; i < frames.size(); ++i) {
    out.Id(rle ? "00dc" : "00db");
    out.U32(0x10);  // a key frame
    out.U32(offsets[i]);
    out.U32(uint32_t(frames[i].size()));
  }
  out.Close(index);
  out.Close(riff);
  return out.Take();
}
