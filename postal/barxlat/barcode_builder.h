// The Japan Post customer barcode as the characters of the barcode font: start code "!", the
// seven code digits and 13 characters of the address number (letters as control-code pairs,
// "&" filling the rest), the modulus-19 check character and the stop code '"'.
#pragma once

#include <string>

#include "postal/barxlat/barcode_trace.h"

// Bytes of the output: "!", 20 code characters, check character, '"', NUL.
inline constexpr size_t kBarcodeSize = 24;
// The code characters after the start code.
inline constexpr size_t kBarcodeCodeCharacters = 20;
// The longest run of number characters that is read as one value; a longer run stays as it
// was written.
inline constexpr size_t kLongestNumberRun = 15;

class CBarcodeBuilder {
 public:
  explicit CBarcodeBuilder(const CBarcodeTrace& trace) : m_trace(trace) {}

  // Writes the barcode of the seven ASCII digits and the address part (code page 932, the part
  // of an address that holds its number) into `out` (kBarcodeSize bytes), tracing each step.
  // Always 0: text without an address number gives the digits and 13 "&".
  int MakeCustomerBarcode(const char* digits, const char* addressPart, char* out) const;

  // Every character in its full-width form: double-byte characters as they are, each
  // single-byte character by the code page's mapping, and a byte that has no full-width form
  // as "？", so that the result holds double-byte characters only.
  static std::string ToFullWidthText(const std::string& source);
  // The check character of the 20 code characters.
  static char BarcodeCheckChar(const char* code);
  // The value of a run of number characters (full-width digits, units, left-over kanji
  // numerals) as full-width digits; the run itself when its value is 0.
  static std::string EvaluateKanjiNumber(const std::string& run);

 private:
  const CBarcodeTrace& m_trace;
};
