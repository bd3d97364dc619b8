#include "platform/base/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

#include "platform/base/cp932.h"
#include "platform/base/cp932_unicode.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsPlain(std::string_view input) {
  for (char c : input) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Writes the character's UTF-8 form at `out` and returns the end.
char* PutUtf8(char* out, char16_t u) {
  if (u < 0x80) {
    *out++ = char(u);
  } else if (u < 0x800) {
    *out++ = char(0xC0 | u >> 6);
    *out++ = char(0x80 | (u & 0x3F));
  } else {
    *out++ = char(0xE0 | u >> 12);
    *out++ = char(0x80 | (u >> 6 & 0x3F));
    *out++ = char(0x80 | (u & 0x3F));
  }
  return out;
}

// Each character of the text by the table made from the C library's converter, as that
// converter reads: a pair that is no character, or a lead byte at the end, is one unknown byte
// (U+FFFD).
template <class Put>
void DecodeCp932(std::string_view cp932, Put put) {
  for (size_t at = 0; at < cp932.size();) {
    auto lead = static_cast<unsigned char>(cp932[at]);
    if (at + 1 < cp932.size() && IsCp932LeadByte(lead)) {
      char16_t u = Cp932ToUnicode(uint16_t(lead << 8 | static_cast<unsigned char>(cp932[at + 1])));
      if (u != kNoUnicode) {
        put(u);
        at += 2;
        continue;
      }
    }
    char16_t u = Cp932ToUnicode(lead);
    put(u != kNoUnicode ? u : kReplacement);
    ++at;
  }
}

// UTF-8 to code page 932 through one converter kept for the process: opening one costs more
// than converting a line. A byte it cannot convert is replaced and skipped (with the rest of
// its UTF-8 character), so that a damaged name still converts as far as it can.
std::string FromUtf8(std::string_view input) {
  static std::mutex lock;
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::lock_guard<std::mutex> hold(lock);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(input.size() + 4);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[512];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: an unconvertible or truncated sequence.
      out += '?';
      size_t skip = 1;
      while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  // Bytes below 0x80 are the same characters in both encodings (0x5C and 0x7E too, in the
  // code page 932 of the C library), and nearly every path is all of them.
  if (IsPlain(cp932)) return std::string(cp932);
  // A byte becomes at most three (a half-width kana, a replacement), a pair three.
  std::string out(cp932.size() * 3, '\0');
  char* put = out.data();
  DecodeCp932(cp932, [&put](char16_t u) { put = PutUtf8(put, u); });
  out.resize(size_t(put - out.data()));
  return out;
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  std::u16string out(cp932.size(), u'\0');
  char16_t* put = out.data();
  DecodeCp932(cp932, [&put](char16_t u) { *put++ = u; });
  out.resize(size_t(put - out.data()));
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsPlain(utf8)) return std::string(utf8);
  return FromUtf8(utf8);
}

namespace {

// The length of the well-formed UTF-8 sequence at `text[at]` and its value, or 0 when it is
// malformed; `cut` is set when the text ends inside a sequence that was well-formed so far.
// The second byte's range rules out overlong forms, surrogates and values past U+10FFFF, so
// that a text cut after it is judged as the whole sequence would be.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t* value, bool* cut) {
  *cut = false;
  unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    *value = lead;
    return 1;
  }
  size_t length;
  char32_t v;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, v = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, v = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, v = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) {
      *cut = true;
      return 0;
    }
    unsigned char next = static_cast<unsigned char>(text[at + i]);
    if (next < low || next > high) return 0;
    low = 0x80, high = 0xBF;
    v = (v << 6) | (next & 0x3F);
  }
  *value = v;
  return length;
}

}  // namespace

bool IsWellFormedUtf8(std::string_view utf8, bool cutEndAllowed) {
  size_t at = 0;
  while (at < utf8.size()) {
    if (static_cast<unsigned char>(utf8[at]) < 0x80) {
      ++at;
      continue;
    }
    char32_t value;
    bool cut;
    size_t length = DecodeUtf8(utf8, at, &value, &cut);
    if (length == 0) return cut && cutEndAllowed;
    at += length;
  }
  return true;
}

std::string Utf8ToCp932Counting(std::string_view utf8, size_t* lacking) {
  std::string out;
  out.reserve(utf8.size());
  size_t missing = 0;
  size_t at = 0;
  while (at < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {
      if (lead != 0) out.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    char32_t value;
    bool cut;
    size_t length = DecodeUtf8(utf8, at, &value, &cut);
    if (length == 0) {
      // One "?" for the malformed lead and the trail bytes that follow it.
      ++missing;
      out.push_back('?');
      ++at;
      while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
      continue;
    }
    at += length;
    uint16_t code = value <= 0xFFFF ? UnicodeToCp932(static_cast<char16_t>(value)) : kNoCp932;
    if (code == kNoCp932) {
      ++missing;
      out.push_back('?');
    } else if (code > 0xFF) {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    } else {
      out.push_back(static_cast<char>(code));
    }
  }
  if (lacking != nullptr) *lacking += missing;
  return out;
}
