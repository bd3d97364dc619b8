#include "platform/base/text_encoding.h"

#include <iconv.h>

#include <cerrno>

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
