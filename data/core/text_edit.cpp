#include "data/core/text_edit.h"

#include <bitset>
#include <cstring>
#include <initializer_list>
#include <string>

#include "data/core/sjis_bytes.h"

namespace {

struct Replacement {
  const char* from;
  const char* to;
};

struct Table {
  template <size_t N>
  constexpr Table(const Replacement (&rows)[N]) : rows(rows), count(N) {}  // NOLINT: a table converts
  const Replacement* rows;
  size_t count;
};

// The text rewritten character by character with the first replacement of the tables that
// matches there.
std::string Rewritten(const char* text, std::initializer_list<Table> tables) {
  // Most characters begin with a byte that begins no row: they are copied at once.
  std::bitset<256> firsts;
  for (const Table& table : tables) {
    for (size_t i = 0; i < table.count; ++i) firsts.set(static_cast<unsigned char>(table.rows[i].from[0]));
  }
  std::string result;
  result.reserve(std::strlen(text));
  for (size_t at = 0; text[at] != '\0';) {
    size_t length = CharLengthAt(text + at);
    if (!firsts[static_cast<unsigned char>(text[at])]) {
      result.append(text + at, length);
      at += length;
      continue;
    }
    // A row can match only where its first two bytes are the character's (a one-byte row's
    // second is its NUL): the rows of one lead byte ("０" to "９") differ in the second.
    const char second = length == 2 ? text[at + 1] : '\0';
    const char* to = nullptr;
    for (const Table& table : tables) {
      for (size_t i = 0; i < table.count && to == nullptr; ++i) {
        const char* from = table.rows[i].from;
        if (from[0] != text[at] || from[1] != second) continue;
        size_t fromLength = std::strlen(from);
        if (fromLength == length && std::strncmp(text + at, from, length) == 0) {
          to = table.rows[i].to;
        }
      }
    }
    if (to != nullptr) {
      result += to;
    } else {
      result.append(text + at, length);
    }
    at += length;
  }
  return result;
}

bool Rewrite(char* text, size_t size, std::initializer_list<Table> tables) {
  const std::string result = Rewritten(text, tables);
  if (result.size() + 1 > size) return false;
  std::memcpy(text, result.c_str(), result.size() + 1);
  return true;
}

void Rewrite(std::string& text, std::initializer_list<Table> tables) { text = Rewritten(text.c_str(), tables); }

constexpr Replacement KanjiDigits[] = {
    {"０", "〇"}, {"１", "一"}, {"２", "二"}, {"３", "三"}, {"４", "四"}, {"５", "五"},
    {"６", "六"}, {"７", "七"}, {"８", "八"}, {"９", "九"},
    {"0", "〇"},  {"1", "一"},  {"2", "二"},  {"3", "三"},  {"4", "四"},  {"5", "五"},
    {"6", "六"},  {"7", "七"},  {"8", "八"},  {"9", "九"},
};
constexpr Replacement HyphensToNo[] = {{"－", "の"}, {"-", "の"}};
constexpr Replacement HyphensToLongVowel[] = {{"－", "ー"}, {"-", "ー"}};
constexpr Replacement FullWidthMinusNarrowed[] = {{"－", "-"}};
constexpr Replacement SpacesRemoved[] = {{"　", ""}, {" ", ""}};
constexpr Replacement SpacesNarrowed[] = {{"　", " "}};

}  // namespace

bool ToKanjiNumerals(char* text, size_t size) { return Rewrite(text, size, {KanjiDigits, HyphensToLongVowel}); }

bool HyphenToNo(char* text, size_t size) { return Rewrite(text, size, {HyphensToNo}); }

bool HyphenToLongVowel(char* text, size_t size) { return Rewrite(text, size, {HyphensToLongVowel}); }

// These never make the text longer, so its own length is room enough.
void RemoveSpaces(char* text) { Rewrite(text, std::strlen(text) + 1, {SpacesRemoved}); }

void ToHalfWidthSpaces(char* text) { Rewrite(text, std::strlen(text) + 1, {SpacesNarrowed}); }

void DigitsToKanji(std::string& text) { Rewrite(text, {KanjiDigits}); }

void HyphenToNo(std::string& text) { Rewrite(text, {HyphensToNo}); }

void ToHalfWidthSpaces(std::string& text) { Rewrite(text, {SpacesNarrowed}); }

void FullWidthMinusToHyphen(std::string& text) { Rewrite(text, {FullWidthMinusNarrowed}); }

void CutLastNewline(char* text) {
  size_t length = std::strlen(text);
  if (length >= 2 && text[length - 2] == '\r' && text[length - 1] == '\n') text[length - 2] = '\0';
}

void NewlinesToSpaces(char* text) {
  for (ptrdiff_t at = FindText(text, "\r\n"); at >= 0; at = FindText(text, "\r\n", at + 2)) {
    std::memcpy(text + at, "　", 2);
  }
}
