#include "platform/base/mbstring.h"

#include <cstring>

#include "platform/base/char_case.h"
#include "platform/base/cp932.h"
#include "platform/base/text_compare.h"

namespace {

const char* Chars(const unsigned char* s) { return reinterpret_cast<const char*>(s); }
unsigned char* Mutable(const unsigned char* s) { return const_cast<unsigned char*>(s); }

int Length(const unsigned char* p) { return Cp932CharLength(Chars(p)); }

unsigned int CodeAt(const unsigned char* p) {
  return Length(p) == 2 ? (unsigned(p[0]) << 8 | p[1]) : p[0];
}

// The start of the character that holds `current`, counting from `string`; NULL when `current`
// lies past the end of the text.
const unsigned char* CharacterStart(const unsigned char* string, const unsigned char* current) {
  const unsigned char* p = string;
  while (p < current) {
    int length = Length(p);
    if (length == 0) return nullptr;
    if (p + length > current) return p;
    p += length;
  }
  return p;
}

}  // namespace

int _ismbblead(unsigned int c) { return c <= 0xFF && IsCp932LeadByte(BYTE(c)) ? -1 : 0; }

int _ismbbtrail(unsigned int c) { return c <= 0xFF && IsCp932TrailByte(BYTE(c)) ? -1 : 0; }

int _ismbslead(const unsigned char* string, const unsigned char* current) {
  if (string == nullptr || current == nullptr || current < string) return 0;
  const unsigned char* start = CharacterStart(string, current);
  return start == current && IsCp932LeadByte(*current) ? -1 : 0;
}

int _ismbstrail(const unsigned char* string, const unsigned char* current) {
  if (string == nullptr || current == nullptr || current <= string) return 0;
  const unsigned char* start = CharacterStart(string, current);
  return start != nullptr && start != current ? -1 : 0;
}

size_t _mbclen(const unsigned char* c) {
  if (c == nullptr) return 0;
  return Length(c) == 2 ? 2 : 1;
}

unsigned char* _mbsinc(const unsigned char* current) {
  if (current == nullptr) return nullptr;
  return Mutable(current + Length(current));
}

unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current) {
  if (start == nullptr || current == nullptr || current <= start) return nullptr;
  return reinterpret_cast<unsigned char*>(CharPrevA(Chars(start), Chars(current)));
}

unsigned int _mbsnextc(const unsigned char* s) { return s == nullptr ? 0 : CodeAt(s); }

size_t _mbslen(const unsigned char* s) {
  if (s == nullptr) return 0;
  size_t count = 0;
  for (; *s != '\0'; s += Length(s)) ++count;
  return count;
}

unsigned char* _mbschr(const unsigned char* s, unsigned int c) {
  if (s == nullptr) return nullptr;
  for (;; s += Length(s)) {
    if (CodeAt(s) == c) return Mutable(s);
    if (*s == '\0') return nullptr;
  }
}

unsigned char* _mbsrchr(const unsigned char* s, unsigned int c) {
  if (s == nullptr) return nullptr;
  const unsigned char* found = nullptr;
  for (;; s += Length(s)) {
    if (CodeAt(s) == c) found = s;
    if (*s == '\0') return Mutable(found);
  }
}

unsigned char* _mbsstr(const unsigned char* s, const unsigned char* sub) {
  if (s == nullptr || sub == nullptr) return nullptr;
  size_t subLength = strlen(Chars(sub));
  for (;; s += Length(s)) {
    if (strncmp(Chars(s), Chars(sub), subLength) == 0) return Mutable(s);
    if (*s == '\0') return nullptr;
  }
}

unsigned char* _mbsncpy(unsigned char* destination, const unsigned char* source, size_t count) {
  if (destination == nullptr || source == nullptr) return nullptr;
  unsigned char* out = destination;
  for (size_t copied = 0; copied < count; ++copied) {
    int length = Length(source);
    if (length == 2) {
      *out++ = *source++;
      *out++ = *source++;
    } else if (length == 1 && !IsCp932LeadByte(*source)) {
      *out++ = *source++;
    } else {
      // End of the source, or a lead byte that ends it: the rest is filled with NULs.
      *out++ = '\0';
    }
  }
  return destination;
}

unsigned char* _mbsnbcpy(unsigned char* destination, const unsigned char* source, size_t count) {
  if (destination == nullptr || source == nullptr) return nullptr;
  size_t used = 0;
  while (used < count) {
    int length = Length(source + used);
    bool fits = length == 2 ? used + 2 <= count : length == 1 && !IsCp932LeadByte(source[used]);
    if (!fits) break;
    memcpy(destination + used, source + used, length);
    used += length;
  }
  memset(destination + used, 0, count - used);
  return destination;
}

int _mbscmp(const unsigned char* a, const unsigned char* b) { return _mbsnbcmp(a, b, SIZE_MAX); }

int _mbsicmp(const unsigned char* a, const unsigned char* b) {
  return _mbsnbicmp(a, b, SIZE_MAX);
}

int _mbsnbcmp(const unsigned char* a, const unsigned char* b, size_t count) {
  if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
  return CompareCp932Text(Chars(a), Chars(b), count, false);
}

int _mbsnbicmp(const unsigned char* a, const unsigned char* b, size_t count) {
  if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
  return CompareCp932Text(Chars(a), Chars(b), count, true);
}

unsigned char* _mbsupr(unsigned char* s) {
  if (s == nullptr) return nullptr;
  CharUpperA(reinterpret_cast<char*>(s));
  return s;
}

unsigned char* _mbslwr(unsigned char* s) {
  if (s == nullptr) return nullptr;
  CharLowerA(reinterpret_cast<char*>(s));
  return s;
}
