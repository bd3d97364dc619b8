#include "postal/barxlat/barcode_builder.h"

#include <cstring>

#include "platform/base/cp932.h"
#include "platform/base/string_mapping.h"
#include "postal/barxlat/numerals.h"

namespace {

constexpr char kHyphen[] = "－";
// Where an address number ends, tried in this order at each character.
constexpr const char* kMarkers[] = {"丁目", "丁", "番地", "番", "号", "地割", "線", "の", "ノ"};
constexpr const char* kDropped[] = {"＆", "／", "・", "．"};

// A text of double-byte characters, seen character by character.
struct Chars {
  const std::string& text;
  size_t count() const { return text.size() / 2; }
  const char* at(size_t i) const { return text.data() + 2 * i; }
};

bool Is(const char* at, const char* character) { return at[0] == character[0] && at[1] == character[1]; }
bool IsHyphen(const char* at) { return Is(at, kHyphen); }
bool IsLetter(const char* at) { return FullWidthLetterIndex(at) >= 0; }
bool IsDigit(const char* at) { return FullWidthDigitValue(at) >= 0; }
bool IsNumber(const char* at) { return IsDigit(at) || KanjiNumeralValue(at) >= 0 || IsNumeralUnit(at); }

std::string UpperCase(const std::string& text) {
  // "ａ" to "ｚ" are 0x8281 to 0x829A, "Ａ" to "Ｚ" 0x8260 to 0x8279.
  std::string out = text;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    auto lead = static_cast<unsigned char>(out[i]);
    auto trail = static_cast<unsigned char>(out[i + 1]);
    if (lead == 0x82 && trail >= 0x81 && trail <= 0x9A) out[i + 1] = char(trail - 0x21);
  }
  return out;
}

std::string DropSigns(const std::string& text) {
  std::string out;
  Chars chars{text};
  for (size_t i = 0; i < chars.count(); ++i) {
    bool dropped = false;
    for (const char* sign : kDropped) dropped = dropped || Is(chars.at(i), sign);
    if (!dropped) out.append(chars.at(i), 2);
  }
  return out;
}

// Turns the kanji numerals of the number run that ends before character `end` into digits.
void NumeralsBefore(std::string* text, size_t end) {
  for (size_t i = end; i-- > 0;) {
    char* at = text->data() + 2 * i;
    if (!IsNumber(at)) return;
    int value = KanjiNumeralValue(at);
    if (value >= 0) std::memcpy(at, FullWidthDigit(value), 2);
  }
}

// The characters of the marker that begins at character `i`, 0 when none does.
size_t MarkerAt(const std::string& text, size_t i) {
  for (const char* marker : kMarkers) {
    size_t length = std::strlen(marker);
    if (2 * i + length <= text.size() && text.compare(2 * i, length, marker) == 0) return length / 2;
  }
  return 0;
}

std::string NumeralsBeforeMarkers(const std::string& text) {
  std::string out = text;
  size_t count = out.size() / 2;
  for (size_t i = 0; i < count;) {
    size_t markerLength = MarkerAt(out, i);
    if (markerLength == 0) {
      ++i;
      continue;
    }
    NumeralsBefore(&out, i);
    i += markerLength;
  }
  NumeralsBefore(&out, count);
  return out;
}

std::string EvaluateRuns(const std::string& text) {
  std::string out;
  Chars chars{text};
  for (size_t i = 0; i < chars.count();) {
    if (!IsNumber(chars.at(i))) {
      out.append(chars.at(i++), 2);
      continue;
    }
    size_t end = i;
    bool digits = false;
    for (; end < chars.count() && IsNumber(chars.at(end)); ++end) digits = digits || IsDigit(chars.at(end));
    std::string run = text.substr(2 * i, 2 * (end - i));
    // A number ends at a marker or at the end of the text. Elsewhere units without a digit are
    // part of a name (千代田, 十日町, 百人町) and no number.
    bool number = end == chars.count() || MarkerAt(text, end) > 0 || digits;
    out += number && end - i <= kLongestNumberRun ? CBarcodeBuilder::EvaluateKanjiNumber(run) : run;
    i = end;
  }
  return out;
}

std::string Classify(const std::string& text) {
  std::string out;
  Chars chars{text};
  bool letterRun = false;
  for (size_t i = 0; i < chars.count(); ++i) {
    const char* at = chars.at(i);
    if (IsDigit(at) || IsHyphen(at)) {
      out.append(at, 2);
      letterRun = false;
    } else if (IsLetter(at)) {
      if (i > 0 && IsDigit(chars.at(i - 1))) {
        out += kHyphen;
      } else if (i + 1 < chars.count() && IsLetter(chars.at(i + 1))) {
        out += kHyphen;
        letterRun = true;
      } else if (letterRun) {
        out += kHyphen;
      } else {
        out.append(at, 2);
      }
    } else {
      out += kHyphen;
      letterRun = false;
    }
  }
  return out;
}

std::string CollapseHyphens(const std::string& text) {
  std::string out;
  Chars chars{text};
  for (size_t i = 0; i < chars.count(); ++i) {
    if (IsHyphen(chars.at(i)) && out.size() >= 2 && IsHyphen(out.data() + out.size() - 2)) continue;
    out.append(chars.at(i), 2);
  }
  return out;
}

std::string FreeLetters(const std::string& text) {
  std::string out;
  Chars chars{text};
  size_t n = chars.count();
  for (size_t i = 0; i < n;) {
    const char* at = chars.at(i);
    bool letterNext = i + 1 < n && IsLetter(chars.at(i + 1));
    bool hyphenAfterNext = i + 2 < n && IsHyphen(chars.at(i + 2));
    if (IsHyphen(at) && letterNext) {
      out.append(chars.at(i + 1), 2);
      i += hyphenAfterNext ? 3 : 2;
    } else if (IsLetter(at) && i + 1 < n && IsHyphen(chars.at(i + 1))) {
      out.append(at, 2);
      i += 2;
    } else {
      out.append(at, 2);
      ++i;
    }
  }
  return out;
}

std::string HalfWidth(const std::string& text) {
  std::string out;
  Chars chars{text};
  for (size_t i = 0; i < chars.count(); ++i) {
    const char* at = chars.at(i);
    if (int digit = FullWidthDigitValue(at); digit >= 0) {
      out += char('0' + digit);
    } else if (int letter = FullWidthLetterIndex(at); letter >= 0) {
      out += char('A' + letter);
    } else {
      out += '-';
    }
  }
  return out;
}

std::string Encode(const char* digits, const std::string& number) {
  std::string out(digits, 7);
  for (size_t i = 0; i < number.size() && i < 15; ++i) {
    char c = number[i];
    if (c >= 'A' && c <= 'J') {
      out += '#', out += char('0' + (c - 'A'));
    } else if (c >= 'K' && c <= 'T') {
      out += '$', out += char('0' + (c - 'K'));
    } else if (c >= 'U' && c <= 'Z') {
      out += '%', out += char('0' + (c - 'U'));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string CBarcodeBuilder::ToFullWidthText(const std::string& source) {
  std::string out;
  const char* text = source.c_str();
  for (size_t i = 0; i < source.size();) {
    BYTE lead = static_cast<BYTE>(text[i]);
    if (IsCp932LeadByte(lead) && i + 1 < source.size() && IsCp932TrailByte(static_cast<BYTE>(text[i + 1]))) {
      out.append(text + i, 2);
      i += 2;
      continue;
    }
    char wide[4] = {};
    int length = LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH, text + i, 1, wide, sizeof wide);
    if (length == 2 && IsCp932LeadByte(static_cast<BYTE>(wide[0]))) {
      out.append(wide, 2);
    } else {
      out += "？";
    }
    ++i;
  }
  return out;
}

std::string CBarcodeBuilder::EvaluateKanjiNumber(const std::string& run) {
  // Ten thousands, thousands, hundreds and tens; an empty multiplier counts 0.
  static const char* const kUnitOrder[] = {"万", "千", "百", "十"};
  static const uint64_t kUnitValues[] = {10000, 1000, 100, 10};
  DecimalValue multipliers[4];
  DecimalValue digits;
  Chars chars{run};
  for (size_t i = 0; i < chars.count(); ++i) {
    const char* at = chars.at(i);
    if (int digit = FullWidthDigitValue(at); digit >= 0) {
      digits.Append(digit);
      continue;
    }
    for (int unit = 0; unit < 4; ++unit) {
      if (!Is(at, kUnitOrder[unit])) continue;
      multipliers[unit] = digits;
      if (digits.empty()) multipliers[unit].Append(1);
      digits.Clear();
    }
  }
  // A run is at most kLongestNumberRun characters, so the sum stays far below 2^64.
  uint64_t value = digits.value();
  for (int unit = 0; unit < 4; ++unit) value += kUnitValues[unit] * multipliers[unit].value();
  if (value == 0) return run;
  std::string out;
  for (char c : std::to_string(value)) out += FullWidthDigit(c - '0');
  return out;
}

char CBarcodeBuilder::BarcodeCheckChar(const char* code) {
  static const char kControls[] = "#$%&'()*";
  int sum = 0;
  for (size_t i = 0; i < kBarcodeCodeCharacters; ++i) {
    char c = code[i];
    const char* control = std::strchr(kControls, c);
    if (c >= '0' && c <= '9') {
      sum += c - '0';
    } else if (c != '\0' && control != nullptr) {
      sum += 11 + int(control - kControls);
    } else {
      sum += 10;
    }
  }
  int value = (19 - sum % 19) % 19;
  if (value <= 9) return char('0' + value);
  if (value == 10) return '-';
  return kControls[value - 11];
}

int CBarcodeBuilder::MakeCustomerBarcode(const char* digits, const char* addressPart, char* out) const {
  m_trace.WriteLog("*** ﾊﾞｰｺｰﾄﾞ生成 ***");
  m_trace.WriteLog(" 1:", addressPart);
  std::string text = ToFullWidthText(addressPart);
  m_trace.WriteLog(" 2:", text.c_str());
  text = UpperCase(text);
  m_trace.WriteLog(" 3:", text.c_str());
  text = DropSigns(text);
  m_trace.WriteLog(" 4:", text.c_str());
  text = NumeralsBeforeMarkers(text);
  m_trace.WriteLog(" 5:", text.c_str());
  text = EvaluateRuns(text);
  m_trace.WriteLog(" 6:", text.c_str());
  text = Classify(text);
  m_trace.WriteLog(" 7:", text.c_str());
  text = CollapseHyphens(text);
  m_trace.WriteLog(" 8:", text.c_str());
  text = FreeLetters(text);
  m_trace.WriteLog(" 9:", text.c_str());
  text = CollapseHyphens(text);
  m_trace.WriteLog("10:", text.c_str());
  if (text.size() >= 2 && IsHyphen(text.data())) text.erase(0, 2);
  m_trace.WriteLog("11:", text.c_str());
  if (text.size() >= 2 && IsHyphen(text.data() + text.size() - 2)) text.erase(text.size() - 2);
  m_trace.WriteLog("12:", text.c_str());
  std::string number = HalfWidth(text);
  m_trace.WriteLog("13:", number.c_str());
  std::string code = Encode(digits, number);
  m_trace.WriteLog("14:", code.c_str());
  code.resize(kBarcodeCodeCharacters, '&');
  m_trace.WriteLog("15:", code.c_str());
  std::string barcode = "!" + code + BarcodeCheckChar(code.c_str()) + "\"";
  std::memcpy(out, barcode.c_str(), kBarcodeSize);
  m_trace.WriteLog("16:", barcode.c_str());
  return 0;
}
