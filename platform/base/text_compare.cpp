/*
 * Walks both texts in step, turns each character into one number and lets the first unequal pair
 * decide.
 */
#include "platform/base/text_compare.h"

#include "platform/base/char_case.h"
#include "platform/base/cp932.h"

namespace {

// The code of the character at `p` and its length in bytes.
unsigned ReadCode(const char* p, int* length, bool ignoreCase) {
  *length = Cp932CharLength(p);
  auto first = static_cast<unsigned char>(ignoreCase ? AsciiLower(*p) : *p);
  if (*length == 2) return first << 8 | static_cast<unsigned char>(p[1]);
  return first;
}

}  // namespace

int CompareCp932Text(const char* a, const char* b, size_t maxBytes, bool ignoreCase) {
  size_t used = 0;
  while (used < maxBytes) {
    int lengthA = 0;
    int lengthB = 0;
    unsigned codeA = ReadCode(a, &lengthA, ignoreCase);
    unsigned codeB = ReadCode(b, &lengthB, ignoreCase);
    if (codeA != codeB) return codeA < codeB ? -1 : 1;
    if (codeA == 0) return 0;
    a += lengthA;
    b += lengthB;
    // Equal codes have equal lengths, since a double-byte code is at least 0x8100 and a single
    // byte at most 0xFF, so lengthA stands for both.
    used += lengthA;
  }
  return 0;
}
