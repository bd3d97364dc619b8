#include "platform/base/cp932_unicode.h"

#include <iconv.h>

#include <memory>

#include "platform/base/cp932.h"

namespace {

// Each direction is built at its first use: most programs only ever decode.
struct ToUnicodeTable {
  char16_t codes[0x10000];
};
struct ToCp932Table {
  uint16_t codes[0x10000];
};

// One character through iconv; kNoUnicode when it does not convert.
char16_t DecodeOne(iconv_t cd, const char* bytes, size_t length) {
  char* in = const_cast<char*>(bytes);
  unsigned char out[8];
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = length;
  size_t outLeft = sizeof out;
  size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (rc == static_cast<size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 2) return kNoUnicode;
  return static_cast<char16_t>(out[0] << 8 | out[1]);
}

uint16_t EncodeOne(iconv_t cd, char16_t unicode) {
  char bytes[2] = {static_cast<char>(unicode >> 8), static_cast<char>(unicode & 0xFF)};
  char* in = bytes;
  char out[4];
  char* outPtr = out;
  size_t inLeft = 2;
  size_t outLeft = sizeof out;
  size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t length = sizeof out - outLeft;
  if (rc == static_cast<size_t>(-1) || inLeft != 0) return kNoCp932;
  if (length == 1) return BYTE(out[0]);
  if (length == 2) return uint16_t(BYTE(out[0]) << 8 | BYTE(out[1]));
  return kNoCp932;
}

std::unique_ptr<ToUnicodeTable> BuildToUnicode() {
  auto table = std::make_unique<ToUnicodeTable>();
  for (auto& u : table->codes) u = kNoUnicode;
  iconv_t decode = iconv_open("UTF-16BE", "CP932");
  if (decode == reinterpret_cast<iconv_t>(-1)) {
    // Without the converter only ASCII and half-width kana are known.
    for (unsigned b = 0; b < 0x80; ++b) table->codes[b] = char16_t(b);
    for (unsigned b = 0xA1; b <= 0xDF; ++b) table->codes[b] = char16_t(0xFF61 + b - 0xA1);
  } else {
    for (unsigned b = 1; b <= 0xFF; ++b) {
      if (IsCp932LeadByte(BYTE(b))) continue;
      char byte = static_cast<char>(b);
      table->codes[b] = DecodeOne(decode, &byte, 1);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932LeadByte(BYTE(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsCp932TrailByte(BYTE(trail))) continue;
        char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        table->codes[lead << 8 | trail] = DecodeOne(decode, pair, 2);
      }
    }
    iconv_close(decode);
  }
  table->codes[0] = 0;
  return table;
}

const ToUnicodeTable& GetToUnicode() {
  static const std::unique_ptr<ToUnicodeTable> table = BuildToUnicode();
  return *table;
}

std::unique_ptr<ToCp932Table> BuildToCp932() {
  auto table = std::make_unique<ToCp932Table>();
  for (auto& c : table->codes) c = kNoCp932;
  const ToUnicodeTable& toUnicode = GetToUnicode();
  iconv_t encode = iconv_open("CP932", "UTF-16BE");
  // The reverse comes from the converter too, so that where several codes share a character the
  // one Windows writes is chosen.
  for (unsigned code = 1; code <= 0xFFFF; ++code) {
    char16_t u = toUnicode.codes[code];
    if (u == kNoUnicode || table->codes[u] != kNoCp932) continue;
    uint16_t chosen = kNoCp932;
    if (encode != reinterpret_cast<iconv_t>(-1)) chosen = EncodeOne(encode, u);
    table->codes[u] = chosen != kNoCp932 ? chosen : uint16_t(code);
  }
  if (encode != reinterpret_cast<iconv_t>(-1)) iconv_close(encode);
  return table;
}

const ToCp932Table& GetToCp932() {
  static const std::unique_ptr<ToCp932Table> table = BuildToCp932();
  return *table;
}

}  // namespace

char16_t Cp932ToUnicode(uint16_t code) { return GetToUnicode().codes[code]; }

uint16_t UnicodeToCp932(char16_t unicode) {
  if (unicode == kNoUnicode) return kNoCp932;
  return GetToCp932().codes[unicode];
}
