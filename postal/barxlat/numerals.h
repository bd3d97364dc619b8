// The digits and numerals of full-width address text (code page 932, two bytes a character).
#pragma once

#include <cstdint>

// 0 to 9 for "〇" and "一" to "九" at `at`, else -1.
int KanjiNumeralValue(const char* at);
// 0 to 9 for "０" to "９" at `at`, else -1.
int FullWidthDigitValue(const char* at);
// Whether `at` holds one of the units "十", "百", "千", "万".
bool IsNumeralUnit(const char* at);
// "０" to "９" for 0 to 9.
const char* FullWidthDigit(int value);
// "Ａ" to "Ｚ" at `at`: 0 to 25, else -1.
int FullWidthLetterIndex(const char* at);

// A decimal value collected digit by digit that sticks at its largest value instead of
// overflowing, so that no run of digits, however long, wraps round to a small number.
class DecimalValue {
 public:
  void Append(int digit);
  bool empty() const { return m_digits == 0; }
  uint64_t value() const { return m_value; }
  void Clear() { m_value = 0, m_digits = 0; }

 private:
  uint64_t m_value = 0;
  int m_digits = 0;
};
