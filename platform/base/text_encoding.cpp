#include "platform/base/text_encoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/base/cp932_unicode.h"

namespace {

// One conversion with iconv; a byte it cannot convert is replaced and skipped, so that a damaged
// name still converts as far as it can.
std::string Convert(std::string_view input, const char* to, const char* from,
                    std::string_view replacement) {
  // Bytes below 0x80 are the same characters in both encodings (0x5C and 0x7E too, in the
  // code page 932 of the C library), and nearly every path is all of them: no converter needed.
  bool plain = true;
  for (char c : input) plain = plain && static_cast<unsigned char>(c) < 0x80;
  if (plain) return std::string(input);
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string out;
  out.reserve(input.size() * 3 / 2 + 4);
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
      // EILSEQ or EINVAL: an unconvertible or truncated sequence. Skip one byte, or one whole
      // UTF-8 character so that a replacement stands for one character.
      out.append(replacement);
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      }
      in += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert(cp932, "UTF-8", "CP932", "\xEF\xBF\xBD");
}

std::string Utf8ToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", "?"); }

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
