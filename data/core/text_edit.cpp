#include "data/core/text_edit.h"

#include <cstring>
#include <string>

#include "data/core/sjis_bytes.h"

namespace {

struct Replacement {
  const char* from;
  const char* to;
};

// Rewrites the text character by character with the first replacement that matches there.
bool Rewrite(char* text, size_t size, const Replacement* replacements, size_t count) {
  std::string result;
  for (size_t at = 0; text[at] != '\0';) {
    size_t length = CharLengthAt(text + at);
    const char* to = nullptr;
    for (size_t i = 0; i < count && to == nullptr; ++i) {
      size_t fromLength = std::strlen(replacements[i].from);
      if (fromLength == length && std::strncmp(text + at, replacements[i].from, length) == 0) {
        to = replacements[i].to;
      }
    }
    if (to != nullptr) {
      result += to;
    } else {
      result.append(text + at, length);
    }
    at += length;
  }
  if (result.size() + 1 > size) return false;
  std::memcpy(text, result.c_str(), result.size() + 1);
  return true;
}

constexpr Replacement KanjiNumerals[] = {
    {"０", "〇"}, {"１", "一"}, {"２", "二"}, {"３", "三"}, {"４", "四"}, {"５", "五"},
    {"６", "六"}, {"７", "七"}, {"８", "八"}, {"９", "九"}, {"－", "ー"},
    {"0", "〇"},  {"1", "一"},  {"2", "二"},  {"3", "三"},  {"4", "四"},  {"5", "五"},
    {"6", "六"},  {"7", "七"},  {"8", "八"},  {"9", "九"},  {"-", "ー"},
};
constexpr Replacement HyphensToNo[] = {{"－", "の"}, {"-", "の"}};
constexpr Replacement HyphensToLongVowel[] = {{"－", "ー"}, {"-", "ー"}};
constexpr Replacement SpacesRemoved[] = {{"　", ""}, {" ", ""}};
constexpr Replacement SpacesNarrowed[] = {{"　", " "}};

template <size_t N>
bool Rewrite(char* text, size_t size, const Replacement (&replacements)[N]) {
  return Rewrite(text, size, replacements, N);
}

}  // namespace

bool ToKanjiNumerals(char* text, size_t size) { return Rewrite(text, size, KanjiNumerals); }

bool HyphenToNo(char* text, size_t size) { return Rewrite(text, size, HyphensToNo); }

bool HyphenToLongVowel(char* text, size_t size) { return Rewrite(text, size, HyphensToLongVowel); }

// These never make the text longer, so its own length is room enough.
void RemoveSpaces(char* text) { Rewrite(text, std::strlen(text) + 1, SpacesRemoved); }

void ToHalfWidthSpaces(char* text) { Rewrite(text, std::strlen(text) + 1, SpacesNarrowed); }

void CutLastNewline(char* text) {
  size_t length = std::strlen(text);
  if (length >= 2 && text[length - 2] == '\r' && text[length - 1] == '\n') text[length - 2] = '\0';
}

void NewlinesToSpaces(char* text) {
  for (ptrdiff_t at = FindText(text, "\r\n"); at >= 0; at = FindText(text, "\r\n", at + 2)) {
    std::memcpy(text + at, "　", 2);
  }
}
