/*
 * Byte-level copying, joining and comparing of code page 932 texts, where both comparisons share
 * one helper and the bounded copy steps by whole characters.
 */
#include "platform/base/string_functions.h"

#include <cstring>

#include "platform/base/cp932.h"
#include "platform/base/text_compare.h"

namespace {

int Compare(LPCSTR a, LPCSTR b, bool ignoreCase) {
  // A null text sorts first: null against a text gives 0 - 1 = -1, two nulls give 0.
  if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
  return CompareCp932Text(a, b, SIZE_MAX, ignoreCase);
}

}  // namespace

int lstrlenA(LPCSTR text) { return text == nullptr ? 0 : static_cast<int>(strlen(text)); }

LPSTR lstrcpyA(LPSTR destination, LPCSTR source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  memmove(destination, source, strlen(source) + 1);
  return destination;
}

LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int size) {
  if (destination == nullptr || source == nullptr) return nullptr;
  if (size <= 0) return destination;
  // Reads no byte past the `size` - 1 it may copy: the source may be a full fixed field.
  int used = 0;
  while (used < size - 1 && source[used] != '\0') {
    if (!IsCp932LeadByte(static_cast<BYTE>(source[used]))) {
      ++used;
    } else if (used + 1 >= size - 1) {
      break;  // the trail byte would not fit: leave the character out
    } else {
      // A lead byte right before the NUL counts alone, so the loop meets the NUL next and never
      // steps past it.
      used += source[used + 1] == '\0' ? 1 : 2;
    }
  }
  memmove(destination, source, used);
  destination[used] = '\0';
  return destination;
}

LPSTR lstrcatA(LPSTR destination, LPCSTR source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  // Both lengths are taken before bytes move, so appending a text to itself works: "ab" becomes
  // "abab".
  memmove(destination + strlen(destination), source, strlen(source) + 1);
  return destination;
}

int lstrcmpA(LPCSTR a, LPCSTR b) { return Compare(a, b, false); }

int lstrcmpiA(LPCSTR a, LPCSTR b) { return Compare(a, b, true); }
