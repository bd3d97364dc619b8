#include "postal/address_text.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "data/core/text_edit.h"
#include "postal/text_characters.h"
#include "postal/zip_dictionary.h"

namespace {

// Which byte positions of a text start a character.
std::vector<bool> CharacterStarts(const std::string& text) {
  std::vector<bool> starts(text.size() + 1, false);
  for (size_t at = 0; at < text.size(); at += CharacterLengthAt(text, at)) starts[at] = true;
  starts[text.size()] = true;
  return starts;
}

// The first place at or after `from` where `needle` occurs on a character boundary.
size_t FindOnBoundary(const std::string& text, const std::vector<bool>& starts, const char* needle,
                      size_t length) {
  for (size_t at = text.find(needle, 0, length); at != std::string::npos; at = text.find(needle, at + 1, length)) {
    if (starts[at]) return at;
  }
  return std::string::npos;
}

}  // namespace

bool MayHoldDigit(const char* text) {
  for (const char* s = text; *s != '\0'; ++s) {
    if (*s >= '0' && *s <= '9') return true;
    if (static_cast<unsigned char>(s[0]) == 0x82 && s[1] >= 0x4F && s[1] <= 0x58) return true;
  }
  return false;
}

void DigitsToKanjiNumerals(std::string* text) {
  // Most texts hold no digit: they are left as they are without being rewritten.
  if (MayHoldDigit(text->c_str())) DigitsToKanji(*text);
}

uint64_t PrefecturesBegunBy(const std::string& text) {
  if (text.empty()) return 0;
  const ZipDictionary& d = Dictionary();
  uint64_t found = 0;
  auto consider = [&](const ZipPrefectureStart& start) {
    if (found >> start.prefecture & 1) return;
    const char* s = d.prefectureTables[start.prefecture].String(start.index);
    size_t length = std::strlen(s);
    if (text.compare(0, length, s, length) == 0) found |= uint64_t(1) << start.prefecture;
  };
  for (const ZipPrefectureStart& start : d.shortPrefectureStrings) consider(start);
  // A string of four bytes or more begins only a text with the same first four.
  if (text.size() >= 4) {
    auto [from, to] = std::equal_range(d.prefectureStarts.begin(), d.prefectureStarts.end(),
                                       ZipPrefectureStart{FourByteHead(text.data(), text.size()), 0, 0});
    for (auto it = from; it != to; ++it) consider(*it);
  }
  return found;
}

bool BeginsWithPrefectureString(const std::string& text, int prefecture) {
  return prefecture >= 0 && prefecture < kZipPrefectures && (PrefecturesBegunBy(text) >> prefecture & 1) != 0;
}

uint32_t FindEarliestTableString(const std::string& text, int table, const TableStringFilter& takes) {
  if (text.empty()) return 0;
  const ZipStringTable& strings = Dictionary().tables[table];
  std::vector<bool> starts = CharacterStarts(text);
  // A string can occur only where a character of the text begins with its first two bytes (or,
  // for a string of one byte, with its byte).
  std::set<uint16_t> heads;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!starts[at]) continue;
    auto byte = static_cast<unsigned char>(text[at]);
    heads.insert(uint16_t(byte << 8));
    if (at + 1 < text.size()) heads.insert(uint16_t(byte << 8 | static_cast<unsigned char>(text[at + 1])));
  }
  uint32_t found = 0;
  size_t foundAt = std::string::npos, foundLength = 0;
  for (uint16_t head : heads) {
    auto [from, to] = std::equal_range(strings.sortedHeads.begin(), strings.sortedHeads.end(), head);
    for (auto it = from; it != to; ++it) {
      uint32_t k = strings.byHead[size_t(it - strings.sortedHeads.begin())];
      const char* s = strings.SearchForm(k);
      size_t length = std::strlen(s);
      if (length == 0 || length > text.size() || !takes(k)) continue;
      size_t at = FindOnBoundary(text, starts, s, length);
      if (at == std::string::npos) continue;
      bool earlier = at < foundAt, longer = at == foundAt && length > foundLength;
      bool lower = at == foundAt && length == foundLength && k + 1 < found;
      if (earlier || longer || lower) {
        found = k + 1;
        foundAt = at;
        foundLength = length;
      }
    }
  }
  return found;
}

uint32_t LongestTableStringAt(const std::string& text, size_t at, int table, const TableStringFilter& takes,
                              size_t* length, const std::vector<std::pair<uint16_t, uint32_t>>* only) {
  *length = 0;
  if (at >= text.size()) return 0;
  const ZipStringTable& strings = Dictionary().tables[table];
  auto first = static_cast<unsigned char>(text[at]);
  uint16_t heads[2] = {uint16_t(first << 8), uint16_t(first << 8)};
  if (at + 1 < text.size()) heads[1] = uint16_t(first << 8 | static_cast<unsigned char>(text[at + 1]));
  uint32_t found = 0;
  auto consider = [&](uint32_t k) {
    const char* s = strings.SearchForm(k);
    size_t n = strings.searchFormLengths[k];
    if (n == 0 || n <= *length || text.compare(at, n, s, n) != 0 || !takes(k)) return;
    found = k + 1;
    *length = n;
  };
  for (int h = 0; h < (heads[0] == heads[1] ? 1 : 2); ++h) {
    if (only != nullptr) {
      auto from = std::lower_bound(only->begin(), only->end(), std::make_pair(heads[h], uint32_t(0)));
      for (auto it = from; it != only->end() && it->first == heads[h]; ++it) consider(it->second);
      continue;
    }
    auto [from, to] = std::equal_range(strings.sortedHeads.begin(), strings.sortedHeads.end(), heads[h]);
    for (auto it = from; it != to; ++it) consider(strings.byHead[size_t(it - strings.sortedHeads.begin())]);
  }
  return found;
}

void RemoveTableString(std::string* text, int table, uint32_t index) {
  const char* s = Dictionary().tables[table].SearchForm(index - 1);
  if (s == nullptr || *s == '\0') return;
  size_t length = std::strlen(s);
  size_t at = FindOnBoundary(*text, CharacterStarts(*text), s, length);
  if (at != std::string::npos) text->erase(at, length);
}

bool EndsWithCharacter(std::string_view text, const char* character) {
  size_t last = 0;
  for (size_t at = 0; at < text.size();) {
    last = at;
    int length = Cp932CharLength(text.data() + at);
    at += length > 0 ? size_t(length) : 1;
  }
  return !text.empty() && text.substr(last) == character;
}
