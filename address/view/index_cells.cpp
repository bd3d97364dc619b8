#include "address/view/index_cells.h"

#include <cstring>

#include "data/core/kana_width.h"

namespace {

constexpr const char* kKanaCellCharacters[kKanaCells] = {
    "ァア", "ィイ", "ゥウヴ", "ェエ", "ォオ", "ヵカガ", "キギ", "クグ", "ヶケゲ", "コゴ",
    "サザ", "シジ", "スズ", "セゼ", "ソゾ", "タダ", "チヂ", "ッツヅ", "テデ", "トド",
    "ナ", "ニ", "ヌ", "ネ", "ノ", "ハバパ", "ヒビピ", "フブプ", "ヘベペ", "ホボポ",
    "マ", "ミ", "ム", "メ", "モ", "ャヤ", " ", "ュユ", " ", "ョヨ",
    "ラ", "リ", "ル", "レ", "ロ", "ヮワ", "ヰ", "ヱ", "ヲ", "ン"};

constexpr const char* kKanaCellTexts[kKanaCells] = {
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ",
    "た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ",
    "ま", "み", "む", "め", "も", "や", "",   "ゆ", "",   "よ", "ら", "り", "る", "れ", "ろ",
    "わ", "ゐ", "ゑ", "を", "ん"};

// The first full-width character of the reading, katakana for kana: its two bytes, or an empty
// key for an empty reading.
bool KeyOf(const char* reading, size_t size, char key[2]) {
  size_t length = strnlen(reading, size);
  if (length == 0) return false;
  char first[8] = {};
  // One character, a half-width kana with its voicing mark.
  std::memcpy(first, reading, length < 3 ? length : 3);
  char wide[16], katakana[16];
  ToFullWidthKana(first, sizeof first, wide, sizeof wide);
  ToKatakana(wide, sizeof wide, katakana, sizeof katakana);
  if (strnlen(katakana, sizeof katakana) < 2) return false;
  key[0] = katakana[0];
  key[1] = katakana[1];
  return true;
}

// Whether a text of double-byte characters holds the two-byte key at a character boundary.
bool Holds(const char* characters, const char key[2]) {
  for (const char* p = characters; p[0] != '\0' && p[1] != '\0'; p += 2)
    if (p[0] == key[0] && p[1] == key[1]) return true;
  return false;
}

}  // namespace

uint16_t KanaCellOf(const char* reading, size_t size) {
  char key[2];
  if (!KeyOf(reading, size, key)) return kNoCell;
  for (int cell = 0; cell < kKanaCells; ++cell)
    if (Holds(kKanaCellCharacters[cell], key)) return uint16_t(cell);
  return kNoCell;
}

uint16_t LetterCellOf(const char* reading, size_t size) {
  char key[2];
  if (!KeyOf(reading, size, key)) return kNoCell;
  static const char kUpper[] = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  static const char kLower[] = "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
  for (int cell = 0; cell < kLetterCells; ++cell) {
    if ((kUpper[2 * cell] == key[0] && kUpper[2 * cell + 1] == key[1]) ||
        (kLower[2 * cell] == key[0] && kLower[2 * cell + 1] == key[1]))
      return uint16_t(cell);
  }
  return kNoCell;
}

uint16_t GetKanaCellOfReading(int byName, const AddressRecord* records, int recordIndex) {
  const AddressRecord& r = records[recordIndex];
  return byName != 0 ? KanaCellOf(r.reading, sizeof r.reading) : KanaCellOf(r.companyReading, sizeof r.companyReading);
}

uint16_t GetLetterCellOfReading(int byName, const AddressRecord* records, int recordIndex) {
  const AddressRecord& r = records[recordIndex];
  return byName != 0 ? LetterCellOf(r.reading, sizeof r.reading) : LetterCellOf(r.companyReading, sizeof r.companyReading);
}

const char* KanaCellText(int cell) { return cell >= 0 && cell < kKanaCells ? kKanaCellTexts[cell] : ""; }
