#include "postal/barxlat/numerals.h"

#include <cstring>
#include <limits>

namespace {

constexpr const char* kKanjiNumerals[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kFullWidthDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr const char* kUnits[] = {"十", "百", "千", "万"};

bool Is(const char* at, const char* character) { return at[0] == character[0] && at[1] == character[1]; }

}  // namespace

int KanjiNumeralValue(const char* at) {
  for (int value = 0; value < 10; ++value) {
    if (Is(at, kKanjiNumerals[value])) return value;
  }
  return -1;
}

int FullWidthDigitValue(const char* at) {
  for (int value = 0; value < 10; ++value) {
    if (Is(at, kFullWidthDigits[value])) return value;
  }
  return -1;
}

bool IsNumeralUnit(const char* at) {
  for (const char* unit : kUnits) {
    if (Is(at, unit)) return true;
  }
  return false;
}

const char* FullWidthDigit(int value) { return kFullWidthDigits[value]; }

int FullWidthLetterIndex(const char* at) {
  static const char* const kA = "Ａ";
  if (at[0] != kA[0]) return -1;
  int index = static_cast<unsigned char>(at[1]) - static_cast<unsigned char>(kA[1]);
  return index >= 0 && index < 26 ? index : -1;
}

void DecimalValue::Append(int digit) {
  constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
  ++m_digits;
  if (m_value > (kLargest - uint64_t(digit)) / 10) {
    m_value = kLargest;
    return;
  }
  m_value = m_value * 10 + uint64_t(digit);
}
