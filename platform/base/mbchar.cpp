#include "platform/base/mbchar.h"

#include <cstring>

#include "platform/base/cp932.h"

namespace {

// Full-width forms of ASCII 0x20-0x7E, position by position (JIS X 0208 for JIS X 0201 Roman).
constexpr char kAsciiFullWidth[] =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
// Full-width forms of the half-width kana 0xA1-0xDF, position by position.
constexpr char kKanaFullWidth[] =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
    "ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
// Voiced and semi-voiced katakana and the unvoiced katakana they are built on.
constexpr char kVoiced[] = "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポ";
constexpr char kVoicedBase[] = "カキクケコサシスセソタチツテトハヒフヘホウハヒフヘホ";

static_assert(sizeof kAsciiFullWidth == 95 * 2 + 1);
static_assert(sizeof kKanaFullWidth == 63 * 2 + 1);
static_assert(sizeof kVoiced == sizeof kVoicedBase);

constexpr unsigned kHiraganaFirst = 0x829F;  // ぁ
constexpr unsigned kHiraganaLast = 0x82F1;   // ん
constexpr unsigned kKatakanaFirst = 0x8340;  // ァ
constexpr unsigned kKatakanaLast = 0x8393;   // ン
constexpr unsigned kKatakanaGap = 0x837F;    // not a character: the katakana skip it

unsigned CodeAt(const char* table, size_t index) {
  return unsigned(BYTE(table[2 * index])) << 8 | BYTE(table[2 * index + 1]);
}

// Index of a double-byte code in a table of double-byte characters, or -1.
int IndexOf(const char* table, size_t size, unsigned code) {
  for (size_t i = 0; i < (size - 1) / 2; ++i) {
    if (CodeAt(table, i) == code) return static_cast<int>(i);
  }
  return -1;
}

bool IsKatakanaToConvert(unsigned c) {
  return c >= kKatakanaFirst && c <= kKatakanaLast && c != kKatakanaGap;
}

}  // namespace

unsigned int _mbctohira(unsigned int c) {
  if (!IsKatakanaToConvert(c)) return c;
  unsigned index = c - kKatakanaFirst - (c > kKatakanaGap ? 1 : 0);
  return kHiraganaFirst + index;
}

unsigned int _mbctokata(unsigned int c) {
  if (c < kHiraganaFirst || c > kHiraganaLast) return c;
  unsigned code = kKatakanaFirst + (c - kHiraganaFirst);
  return code >= kKatakanaGap ? code + 1 : code;
}

unsigned int _mbbtombc(unsigned int c) {
  if (c >= 0x20 && c <= 0x7E) return CodeAt(kAsciiFullWidth, c - 0x20);
  if (c >= 0xA1 && c <= 0xDF) return CodeAt(kKanaFullWidth, c - 0xA1);
  return c;
}

unsigned int _mbctombb(unsigned int c) {
  if (c <= 0xFF) return c;
  unsigned code = _mbctokata(c);
  int voiced = IndexOf(kVoiced, sizeof kVoiced, code);
  if (voiced >= 0) code = CodeAt(kVoicedBase, voiced);
  int index = IndexOf(kAsciiFullWidth, sizeof kAsciiFullWidth, code);
  if (index >= 0) return 0x20 + index;
  index = IndexOf(kKanaFullWidth, sizeof kKanaFullWidth, code);
  if (index >= 0) return 0xA1 + index;
  return c;
}

int _ismbchira(unsigned int c) { return c >= kHiraganaFirst && c <= kHiraganaLast; }

int _ismbckata(unsigned int c) { return c >= kKatakanaFirst && c <= 0x8396 && c != kKatakanaGap; }

int _ismbcdigit(unsigned int c) { return (c >= '0' && c <= '9') || (c >= 0x824F && c <= 0x8258); }

int _ismbcalpha(unsigned int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x8260 && c <= 0x8279) ||
         (c >= 0x8281 && c <= 0x829A);
}

int _ismbcspace(unsigned int c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x8140; }

unsigned int _mbcjmstojis(unsigned int c) {
  unsigned lead = c >> 8;
  unsigned trail = c & 0xFF;
  if (c > 0xFFFF || !IsCp932LeadByte(BYTE(lead)) || !IsCp932TrailByte(BYTE(trail))) return 0;
  // Each lead byte covers two JIS rows: trail bytes below 0x9F the odd row, the rest the even.
  unsigned rowPair = lead >= 0xE0 ? lead - 0xC1 : lead - 0x81;
  unsigned row = rowPair * 2 + 1;
  unsigned cell;
  if (trail >= 0x9F) {
    ++row;
    cell = trail - 0x9F + 1;
  } else {
    cell = trail - 0x40 + 1 - (trail > 0x7F ? 1 : 0);
  }
  if (row > 94) return 0;
  return (row + 0x20) << 8 | (cell + 0x20);
}

unsigned int _mbcjistojms(unsigned int c) {
  unsigned high = c >> 8;
  unsigned low = c & 0xFF;
  if (c > 0xFFFF || high < 0x21 || high > 0x7E || low < 0x21 || low > 0x7E) return 0;
  unsigned row = high - 0x20;
  unsigned cell = low - 0x20;
  unsigned lead = (row + 1) / 2 + 0x80;
  if (lead > 0x9F) lead += 0x40;
  unsigned trail;
  if (row % 2 == 0) {
    trail = cell + 0x9E;
  } else {
    trail = cell + 0x3F;
    if (trail >= 0x7F) ++trail;
  }
  return lead << 8 | trail;
}
