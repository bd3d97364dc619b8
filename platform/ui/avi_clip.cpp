#include "platform/ui/avi_clip.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/ui/dib.h"
#include "platform/ui/dib_decoder.h"

namespace {

// Limits of a clip the control plays: small pictures, not films.
constexpr int kMaxSide = 2048;
constexpr size_t kMaxFrames = 4096;
constexpr size_t kMaxPixels = size_t(16) << 20;  // over all frames: 64 MB decoded
// Chunks in one list: enough for every frame beside an index or padding chunk of its own.
constexpr size_t kMaxChunks = 4 * kMaxFrames;
constexpr DWORD kMaxMicrosecondsPerFrame = 10000000;

// A RIFF chunk inside a block: four-letter id, a list's type, its data.
struct Chunk {
  std::string_view id;
  std::string_view listType;  // for "RIFF" and "LIST"
  const unsigned char* data = nullptr;
  size_t size = 0;
};

DWORD Dword(const unsigned char* p) {
  DWORD v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The chunks of a block in order; false when a chunk runs past the block or there are more
// than a clip can hold.
bool Chunks(const unsigned char* data, size_t size, std::vector<Chunk>* chunks) {
  size_t at = 0;
  while (at + 8 <= size) {
    if (chunks->size() == kMaxChunks) return false;
    Chunk c;
    c.id = std::string_view(reinterpret_cast<const char*>(data + at), 4);
    size_t length = Dword(data + at + 4);
    if (length > size - at - 8) return false;
    c.data = data + at + 8;
    c.size = length;
    if (c.id == "LIST" || c.id == "RIFF") {
      if (length < 4) return false;
      c.listType = std::string_view(reinterpret_cast<const char*>(c.data), 4);
      c.data += 4;
      c.size -= 4;
    }
    chunks->push_back(c);
    at += 8 + length + (length & 1);  // chunks are padded to an even size
  }
  return true;
}

const Chunk* Find(const std::vector<Chunk>& chunks, std::string_view id, std::string_view listType = {}) {
  for (const Chunk& c : chunks) {
    if (c.id == id && (listType.empty() || c.listType == listType)) return &c;
  }
  return nullptr;
}

}  // namespace

bool ReadAviClip(const void* bytes, size_t size, AviClip* out) {
  if (bytes == nullptr || out == nullptr) return false;
  std::vector<Chunk> top;
  if (!Chunks(static_cast<const unsigned char*>(bytes), size, &top)) return false;
  const Chunk* riff = Find(top, "RIFF", "AVI ");
  if (riff == nullptr) return false;
  std::vector<Chunk> body;
  if (!Chunks(riff->data, riff->size, &body)) return false;
  const Chunk* hdrl = Find(body, "LIST", "hdrl");
  const Chunk* movi = Find(body, "LIST", "movi");
  if (hdrl == nullptr || movi == nullptr) return false;
  std::vector<Chunk> headers;
  if (!Chunks(hdrl->data, hdrl->size, &headers)) return false;
  const Chunk* avih = Find(headers, "avih");
  if (avih == nullptr || avih->size < 40) return false;
  DWORD microseconds = std::min(Dword(avih->data), kMaxMicrosecondsPerFrame);
  // The first stream must be the video; its format is a bitmap header and palette.
  const Chunk* strl = Find(headers, "LIST", "strl");
  if (strl == nullptr) return false;
  std::vector<Chunk> stream;
  if (!Chunks(strl->data, strl->size, &stream)) return false;
  const Chunk* strh = Find(stream, "strh");
  const Chunk* strf = Find(stream, "strf");
  if (strh == nullptr || strf == nullptr || strh->size < 48 || std::string_view(reinterpret_cast<const char*>(strh->data), 4) != "vids") {
    return false;
  }
  if (microseconds == 0) {
    DWORD scale = Dword(strh->data + 20), rate = Dword(strh->data + 24);
    if (scale == 0 || rate == 0) return false;
    microseconds = DWORD(std::min<unsigned long long>(1000000ull * scale / rate, kMaxMicrosecondsPerFrame));
  }
  DibLayout layout;
  if (!ReadDibLayout(strf->data, strf->size, &layout)) return false;
  if (layout.width > kMaxSide || layout.height > kMaxSide) return false;
  // Each frame's size is its chunk's: the header's image size is left out.
  std::vector<unsigned char> header(strf->data, strf->data + strf->size);
  if (header.size() >= sizeof(BITMAPINFOHEADER)) std::memset(header.data() + 20, 0, sizeof(DWORD));

  // The frames of stream 00, "00db" whole and "00dc" compressed, also inside "rec " lists.
  std::vector<Chunk> frames, chunks;
  if (!Chunks(movi->data, movi->size, &chunks)) return false;
  auto isFrame = [](const Chunk& c) { return c.id == "00db" || c.id == "00dc"; };
  for (const Chunk& c : chunks) {
    if (c.id == "LIST" && c.listType == "rec ") {
      std::vector<Chunk> inner;
      if (!Chunks(c.data, c.size, &inner)) return false;
      std::copy_if(inner.begin(), inner.end(), std::back_inserter(frames), isFrame);
    } else if (isFrame(c)) {
      frames.push_back(c);
    }
  }
  if (frames.empty() || frames.size() > kMaxFrames ||
      frames.size() * size_t(layout.width) * size_t(layout.height) > kMaxPixels) {
    return false;
  }
  AviClip clip;
  clip.width = layout.width;
  clip.height = layout.height;
  clip.millisecondsPerFrame = int(std::max<DWORD>(1, (microseconds + 500) / 1000));
  for (const Chunk& f : frames) {
    QImage frame = DecodeDib(header.data(), header.size(), f.data, f.size, DIB_RGB_COLORS);
    if (frame.isNull()) return false;
    clip.frames.push_back(std::move(frame));
  }
  *out = std::move(clip);
  return true;
}
