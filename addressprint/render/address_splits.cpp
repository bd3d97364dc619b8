#include "addressprint/render/address_splits.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"
#include "platform/base/cp932.h"

namespace {

// Byte offsets of the whole-character occurrences of the two-byte characters.
std::vector<size_t> Occurrences(const std::string& text, const char* character) {
  std::vector<size_t> found;
  for (size_t i = 0; i < text.size();) {
    if (IsCp932LeadByte(BYTE(text[i])) && i + 1 < text.size()) {
      if (text[i] == character[0] && text[i + 1] == character[1]) found.push_back(i);
      i += 2;
    } else {
      ++i;
    }
  }
  return found;
}

bool SplitAfter(const std::string& text, size_t offset, std::string& head, std::string& tail) {
  head = text.substr(0, offset + 2);
  tail = text.substr(offset + 2);
  return true;
}

// The double-byte characters of what a split gives as its head; 0 when it finds nothing.
template <class Split>
int HeadCharacters(const std::string& text, Split split) {
  std::string head, tail;
  return split(text, head, tail) ? CountDBCSChars(head) : 0;
}

}  // namespace

bool SplitAfterPrefecture(const std::string& text, std::string& head, std::string& tail) {
  size_t best = std::string::npos;
  for (const char* suffix : {"都", "道", "府", "県"}) {
    for (size_t at : Occurrences(text, suffix)) {
      if (at > 2 && at < 256 && at < best) best = at;
    }
  }
  return best != std::string::npos && SplitAfter(text, best, head, tail);
}

bool SplitAfterShi(const std::string& text, std::string& head, std::string& tail) {
  const size_t limit = size_t(2 * HeadCharacters(text, SplitAfterPrefecture) + 10);
  size_t best = std::string::npos;
  for (size_t at : Occurrences(text, "市")) {
    if (at < limit) best = at;
  }
  return best != std::string::npos && SplitAfter(text, best, head, tail);
}

bool SplitAfterWard(const std::string& text, std::string& head, std::string& tail) {
  const size_t p = size_t(HeadCharacters(text, SplitAfterPrefecture));
  const size_t s = size_t(HeadCharacters(text, SplitAfterShi));
  size_t b = 0;
  for (const char* suffix : {"区", "郡"}) {
    const bool county = std::strcmp(suffix, "郡") == 0;
    for (size_t at : Occurrences(text, suffix)) {
      if (at <= b) continue;
      // A county far into the text is a place name, not the county of the address.
      if (!(county && at >= 2 * p + 10)) b = at;
      break;
    }
  }
  if (b > 2 * p + 2 && (s == 0 || b < 2 * s)) return SplitAfter(text, b, head, tail);
  return false;
}

bool SplitAfterCity(const std::string& text, std::string& head, std::string& tail) {
  const size_t p = size_t(HeadCharacters(text, SplitAfterPrefecture));
  const size_t w = size_t(HeadCharacters(text, SplitAfterWard));
  const size_t m = std::max(p, w);
  size_t b = 0;
  int index = 0;
  for (const char* suffix : {"市", "町", "村"}) {
    int marker = 0;
    for (size_t at : Occurrences(text, suffix)) {
      if (at <= b) continue;
      if (index == 1 && at >= 2 * m + 10) continue;
      if (at == b + 2) {
        // Two suffixes in a row: 大町町 splits after the second, but 四日市市 is no split at all.
        if (marker == index) b = 0;
        else marker = index;
      } else {
        b = at;
        marker = index;
      }
    }
    ++index;
  }
  return b != 0 && SplitAfter(text, b, head, tail);
}

bool SplitAtFirstDigit(const std::string& text, std::string& head, std::string& tail) {
  for (size_t i = 0; i < text.size();) {
    const bool lead = IsCp932LeadByte(BYTE(text[i])) && i + 1 < text.size();
    const bool digit = lead ? (BYTE(text[i]) == 0x82 && BYTE(text[i + 1]) >= 0x4F && BYTE(text[i + 1]) <= 0x58)
                            : (text[i] >= '0' && text[i] <= '9');
    if (digit) {
      head = text.substr(0, i);
      tail = text.substr(i);
      return true;
    }
    i += lead ? 2 : 1;
  }
  return false;
}

bool SplitAtBestBlank(std::string& text, std::string& head, std::string& tail) {
  ToHalfWidthSpaces(text);
  size_t best = std::string::npos;
  int bestDifference = 256;
  for (size_t i = 0; i < text.size();) {
    if (IsCp932LeadByte(BYTE(text[i])) && i + 1 < text.size()) {
      i += 2;
      continue;
    }
    if (text[i] == ' ') {
      const int difference = std::abs(int(i) - int(text.size() - i - 1));
      if (difference < bestDifference) {
        bestDifference = difference;
        best = i;
      }
    }
    ++i;
  }
  if (best == std::string::npos) return false;
  head = text.substr(0, best);
  tail = text.substr(best + 1);
  return true;
}
