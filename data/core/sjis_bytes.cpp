#include "data/core/sjis_bytes.h"

#include <cstring>

#include "platform/base/cp932.h"

bool IsLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

size_t CharLengthAt(const char* text) {
  return IsLeadByte(static_cast<unsigned char>(text[0])) && text[1] != '\0' ? 2 : 1;
}

UINT CharCodeAt(const char* text) {
  auto* bytes = reinterpret_cast<const unsigned char*>(text);
  return CharLengthAt(text) == 2 ? (UINT(bytes[0]) << 8) | bytes[1] : bytes[0];
}

size_t PutCharCode(char* out, UINT code) {
  if (code < 0x100) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  out[0] = static_cast<char>(code >> 8);
  out[1] = static_cast<char>(code & 0xFF);
  return 2;
}

size_t CharBoundaryWithin(const char* text, size_t limit) {
  size_t at = 0;
  while (text[at] != '\0') {
    size_t length = CharLengthAt(text + at);
    if (at + length > limit) break;
    at += length;
  }
  return at;
}

char* CopyTextCut(char* dest, const char* source, size_t size) {
  if (size == 0) return dest;
  size_t length = CharBoundaryWithin(source, size - 1);
  std::memmove(dest, source, length);
  dest[length] = '\0';
  return dest;
}

ptrdiff_t FindText(const char* text, const char* needle, size_t from) {
  size_t needleLength = std::strlen(needle);
  size_t at = 0;
  while (at < from && text[at] != '\0') at += CharLengthAt(text + at);
  // Where no place holds the needle's bytes, no place on a character does: the library's byte
  // search says so for most texts a search goes over, faster than the walk below.
  if (needleLength > 0 && std::strstr(text + at, needle) == nullptr) return -1;
  // The first byte is compared before the rest: most places differ there.
  for (; text[at] != '\0'; at += CharLengthAt(text + at)) {
    if ((needleLength == 0 || text[at] == needle[0]) && std::strncmp(text + at, needle, needleLength) == 0)
      return static_cast<ptrdiff_t>(at);
  }
  return -1;
}

int GetByteKind(const char* text, int position) {
  int at = 0;
  while (at < position && text[at] != '\0') at += static_cast<int>(CharLengthAt(text + at));
  if (at > position) return 2;
  return CharLengthAt(text + at) == 2 ? 1 : 0;
}

int IsSbcsCharAt(const char* text, char character, int position) {
  if (text == nullptr || position < 0 || *text == '\0') return 0;
  if (static_cast<size_t>(position) >= std::strlen(text)) return 0;
  return GetByteKind(text, position) == 0 && text[position] == character ? 1 : 0;
}

int CountDBCSChars(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    if (i + 1 < text.size() && IsCp932LeadByte(static_cast<BYTE>(text[i]))) {
      ++count;
      i += 2;
    } else {
      ++i;
    }
  }
  return count;
}

bool IsDBCSPair(const char* p) {
  return p != nullptr && IsCp932LeadByte(static_cast<BYTE>(p[0])) && IsCp932TrailByte(static_cast<BYTE>(p[1]));
}
