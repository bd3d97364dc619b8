#include "network/protocol/wire_protocol.h"

#include <cstring>

#include "platform/base/cp932.h"

namespace wire {

int ChunkSize(int32_t protocol) {
  switch (protocol) {
    case kTcpIp: return kTcpIpChunk;
    case kIpxSpx: return kIpxSpxChunk;
    case kNetBios: return kNetBiosChunk;
    default: return 0;
  }
}

DiscoveryTag MakeDiscoveryTag(char digit) {
  DiscoveryTag tag;
  static_assert(sizeof kDiscoveryText - 1 == sizeof tag.text);
  std::memcpy(tag.text, kDiscoveryText, sizeof tag.text);
  tag.digit = digit;
  tag.end = '\0';
  return tag;
}

void PutText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  if (text == nullptr || size == 0) return;
  // Whole characters only: a double-byte character that does not fit is left out.
  size_t length = 0;
  while (text[length] != '\0') {
    size_t next = length + static_cast<size_t>(Cp932CharLength(text + length));
    if (next > size - 1) break;
    length = next;
  }
  std::memcpy(field, text, length);
}

size_t TextLength(const char* field, size_t size) {
  if (size == 0) return 0;
  const void* end = std::memchr(field, '\0', size);
  return end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - field) : size - 1;
}

}  // namespace wire
