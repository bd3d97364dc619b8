// Address splitting: the prefecture, the municipality (with its ward in designated-city mode)
// and the rest, by the first entry of a candidate prefecture whose town part begins the text.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "postal/address_text.h"
#include "postal/postdic7.h"
#include "postal/separated_address.h"
#include "postal/zip_dictionary.h"

namespace {

void Store(char* field, size_t size, const std::string& text) {
  std::string cut = text.substr(0, size - 1);
  std::memcpy(field, cut.c_str(), cut.size() + 1);
}

}  // namespace

HGLOBAL Separate_Address(const char* address, int designatedCity) {
  if (!ZipDictionaryLoaded() || address == nullptr || *address == '\0') return 0;
  if (strnlen(address, kLongestAddressText + 1) > kLongestAddressText) return 0;
  HGLOBAL block = GlobalAlloc(GHND, sizeof(SeparatedAddress));
  if (block == 0) return 0;
  auto* out = static_cast<SeparatedAddress*>(GlobalLock(block));
  const std::string caller = address;
  // Candidates are found on the text with its digits as kanji numerals; the levels are matched
  // against the text as given.
  std::string converted = caller;
  DigitsToKanjiNumerals(&converted);
  const uint64_t prefectures = PrefecturesBegunBy(converted);
  std::string text;
  for (int p = 0; p < kZipPrefectures; ++p) {
    if ((prefectures >> p & 1) == 0) continue;
    uint32_t count = 0;
    if (!LoadPrefectureBlock(p, &count)) {
      GlobalUnlock(block);
      GlobalFree(block);
      return 0;
    }
    text = caller;
    std::string name;
    if (GetTableString(0, CurrentEntry(0).index[0] - 1u, &name) && !name.empty() &&
        name.size() < sizeof out->prefecture && text.compare(0, name.size(), name) == 0) {
      Store(out->prefecture, sizeof out->prefecture, name);
      text.erase(0, name.size());
    }
    // The first entry in block order whose town part begins the text: of the parts the text
    // begins with, the one whose first entry comes first.
    const ZipTownParts& parts = CurrentTownParts(designatedCity != 0);
    uint32_t first = UINT32_MAX;
    size_t length = 0;
    for (size_t n = 0; n <= text.size() && n < parts.lengths.size(); ++n) {
      if (!parts.lengths[n]) continue;
      auto found = parts.firstPlace.find(std::string_view(text).substr(0, n));
      if (found != parts.firstPlace.end() && found->second < first) first = found->second, length = n;
    }
    if (first != UINT32_MAX) {
      Store(out->town, sizeof out->town, text.substr(0, length));
      if (text.size() > length) Store(out->rest, sizeof out->rest, text.substr(length));
      GlobalUnlock(block);
      return block;
    }
  }
  size_t skipped = out->town[0] == '\0' ? std::strlen(out->prefecture) : 0;
  Store(out->rest, sizeof out->rest, caller.substr(std::min(skipped, caller.size())));
  GlobalUnlock(block);
  return block;
}

std::string EntryTownPart(const ZipEntry& entry, bool designatedCity) {
  std::string part;
  bool citySeen = false;
  int lastLevel = designatedCity ? 3 : 5;
  for (int j = 1; j <= lastLevel; ++j) {
    if (entry.index[j] == 0) continue;
    const char* level = Dictionary().tables[j].String(entry.index[j] - 1u);
    if (level == nullptr) continue;
    std::string_view levelText(level);
    part += levelText;
    if (citySeen) {
      if (EndsWithCharacter(levelText, "区")) break;
      continue;
    }
    if (EndsWithCharacter(levelText, "市")) {
      if (!designatedCity) break;
      citySeen = true;
      continue;
    }
    if (EndsWithCharacter(levelText, "町") || EndsWithCharacter(levelText, "村") ||
        EndsWithCharacter(levelText, "区")) {
      break;
    }
  }
  return part;
}
