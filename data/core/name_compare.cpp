#include "data/core/name_compare.h"

#include <cstring>

#include "data/core/kana_width.h"
#include "platform/base/char_case.h"
#include "platform/base/string_functions.h"

namespace {
constexpr size_t kNameBuffer = 1024;
}  // namespace

int CompareNameNoCase(const char* a, const char* b) { return lstrcmpiA(a, b); }

int CompareName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return 0;
  if (std::strlen(a) >= kNameBuffer || std::strlen(b) >= kNameBuffer) return 0;
  // Half width never makes a name longer, so each fits its buffer.
  char narrowA[kNameBuffer];
  char narrowB[kNameBuffer];
  ToHalfWidthString(a, kNameBuffer, narrowA, sizeof narrowA);
  ToHalfWidthString(b, kNameBuffer, narrowB, sizeof narrowB);
  CharUpperA(narrowA);
  CharUpperA(narrowB);
  return lstrcmpA(narrowA, narrowB) == 0 ? 1 : 0;
}
