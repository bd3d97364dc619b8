#include "postal/barxlat/address_checks.h"

#include <cstring>

#include "platform/base/cp932.h"
#include "postal/barxlat/numerals.h"

namespace {

bool Is(const char* at, const char* character) { return std::strncmp(at, character, std::strlen(character)) == 0; }

// The digit a character stands for: ASCII, full-width, "〇" and "一" to "九"; else -1.
int DigitAt(const char* at, int length) {
  if (length == 1) return *at >= '0' && *at <= '9' ? *at - '0' : -1;
  int digit = FullWidthDigitValue(at);
  return digit >= 0 ? digit : KanjiNumeralValue(at);
}

// Kanji numerals at even byte offsets (where a double-byte character of full-width text
// starts) read as full-width digits.
std::string NumeralsAsDigits(const std::string& text) {
  std::string out = text;
  for (size_t at = 0; at + 1 < out.size(); at += 2) {
    int value = KanjiNumeralValue(out.data() + at);
    if (value >= 0) std::memcpy(out.data() + at, FullWidthDigit(value), 2);
  }
  return out;
}

}  // namespace

int CompareAddressParts(const AddressParts& argument, const AddressParts& candidate, const CBarcodeTrace& trace) {
  if (!argument.prefecture.empty() && argument.prefecture != candidate.prefecture) {
    trace.WriteLog("都道府県名不一致", argument.prefecture.c_str());
    return 2;
  }
  if (argument.county != candidate.county) {
    trace.WriteLog("郡名不一致", argument.county.c_str());
    return 2;
  }
  if (argument.municipality != candidate.municipality) {
    trace.WriteLog("市区町村名不一致", argument.municipality.c_str());
    return 2;
  }
  if (argument.town != candidate.town) {
    trace.WriteLog("町域名不一致", argument.town.c_str());
    return 2;
  }
  return 0;
}

int CompareTownPrefix(const std::string& text, const std::string& candidate) {
  std::string a = NumeralsAsDigits(text);
  std::string b = NumeralsAsDigits(candidate);
  return a.compare(0, b.size(), b) == 0 ? 0 : 2;
}

int CheckAddressNumberRange(const std::string& note, const std::string& other, NumberRanges* ranges) {
  ranges->count = 0;
  // Character by character: the bytes of "～" could stand inside two other characters.
  bool marked = false;
  for (const char* at = note.c_str(); *at != '\0' && !marked; at += Cp932CharLength(at)) marked = Is(at, "～");
  if (!marked) return 0;

  DecimalValue buffer;
  uint64_t low = 0;
  bool lowSet = false;
  auto complete = [&] {
    if (!lowSet) low = buffer.value();
    ranges->ranges[ranges->count++] = {low, buffer.value()};
    lowSet = false;
    buffer.Clear();
  };
  for (const char* at = note.c_str(); *at != '\0' && ranges->count < NumberRanges::kMax;) {
    int length = Cp932CharLength(at);
    if (int digit = DigitAt(at, length); digit >= 0) {
      buffer.Append(digit);
    } else if (Is(at, "～")) {
      low = buffer.value();
      lowSet = true;
      buffer.Clear();
    } else if (Is(at, "、") || Is(at, "，") || Is(at, ",") || Is(at, "､")) {
      complete();
    }
    at += length;
  }
  if (!buffer.empty() && ranges->count < NumberRanges::kMax) complete();

  DecimalValue number;
  for (const char* at = other.c_str(); *at != '\0';) {
    int length = Cp932CharLength(at);
    int digit = DigitAt(at, length);
    if (digit >= 0) {
      number.Append(digit);
    } else if (number.value() > 0) {
      break;
    }
    at += length;
  }
  for (int i = 0; i < ranges->count; ++i) {
    if (ranges->ranges[i].low <= number.value() && number.value() <= ranges->ranges[i].high) return 0;
  }
  return 1;
}
