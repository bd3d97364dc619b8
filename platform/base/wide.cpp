/*
 * Converts text between UTF-16 and either code page 932 or UTF-8. Both public calls follow one
 * path: check the arguments, settle the source length, pick the codec by code page and reject
 * flags it does not accept, convert everything into a temporary string, and let Deliver measure or
 * copy it. Because the output is touched only in that last step, a failed conversion or a buffer
 * that is too small leaves it unwritten.
 */
#include "platform/base/wide.h"

#include <cstring>
#include <string>

#include "platform/base/cp932_unicode.h"
#include "platform/base/last_error.h"
#include "platform/base/string_copy_warnings.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsCp932Page(UINT codePage) {
  return codePage == CP_SHIFT_JIS || codePage == CP_ACP || codePage == CP_OEMCP ||
         codePage == CP_THREAD_ACP;
}

// Decodes; false when a sequence is not a character and `strict` asks to fail on it.
bool DecodeCp932(const unsigned char* s, size_t length, bool strict, std::u16string& out) {
  for (size_t i = 0; i < length;) {
    char16_t u = kNoUnicode;
    size_t used = 1;
    if (IsCp932LeadByte(s[i])) {
      if (i + 1 < length && IsCp932TrailByte(s[i + 1])) {
        // A well-formed pair is consumed whole even if it maps to nothing, giving one replacement.
        // A lead byte without a fitting second byte keeps `u` at kNoUnicode and `used` at 1, so
        // the next byte is decoded afresh.
        u = Cp932ToUnicode(uint16_t(s[i] << 8 | s[i + 1]));
        used = 2;
      }
    } else {
      u = Cp932ToUnicode(s[i]);
    }
    if (u == kNoUnicode) {
      if (strict) return false;
      u = kReplacement;
    }
    out += u;
    i += used;
  }
  return true;
}

// Length of the valid UTF-8 sequence at `s` and its code point; 0 when it is not valid.
size_t ReadUtf8(const unsigned char* s, size_t left, char32_t* code) {
  unsigned char b = s[0];
  if (b < 0x80) {
    *code = b;
    return 1;
  }
  // Lead byte ranges, the bits they carry and the least value their length may encode (shorter
  // forms are overlong and refused).
  struct Form {
    unsigned char first;
    unsigned char last;
    size_t length;
    unsigned char mask;
    char32_t least;
  };
  // Bytes 80 to C1 and F5 to FF match no row: they are continuation bytes, leads of overlong
  // two-byte forms, or leads of values above 10FFFF.
  static constexpr Form kForms[] = {
      {0xC2, 0xDF, 2, 0x1F, 0x80}, {0xE0, 0xEF, 3, 0x0F, 0x800}, {0xF0, 0xF4, 4, 0x07, 0x10000}};
  const Form* form = nullptr;
  for (const Form& f : kForms) {
    if (b >= f.first && b <= f.last) form = &f;
  }
  if (form == nullptr) return 0;
  size_t length = form->length;
  char32_t value = b & form->mask;
  char32_t least = form->least;
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the source
  // is invalid, not an overrun.
  if (left < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E3 81 82 goes 3, C1, 3042, which is U+3042.
    value = value << 6 | (s[k] & 0x3F);
  }
  // The lead byte alone does not exclude these: E0 80 80 is overlong, F4 90 80 80 exceeds 10FFFF,
  // and ED A0 80 would be a surrogate.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code = value;
  return length;
}

bool DecodeUtf8(const unsigned char* s, size_t length, bool strict, std::u16string& out) {
  for (size_t i = 0; i < length;) {
    char32_t code = 0;
    size_t used = ReadUtf8(s + i, length - i, &code);
    if (used == 0) {
      if (strict) return false;
      out += kReplacement;
      // Only one byte is skipped, so decoding resumes at the earliest possible character; a
      // truncated E3 81 yields two replacements.
      ++i;
    } else if (code >= 0x10000) {
      // UTF-16 needs a surrogate pair here: U+1F600 leaves F600 after the subtraction, giving D83D
      // and then DE00.
      out += char16_t(0xD800 + ((code - 0x10000) >> 10));
      out += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
      i += used;
    } else {
      out += char16_t(code);
      i += used;
    }
  }
  return true;
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// `usedDefault` is only ever set to true, so the caller must initialize it and must not pass null.
// A surrogate pair yields one default character, not two.
void EncodeCp932(const char16_t* s, size_t length, const std::string& defaultChar,
                 bool* usedDefault, std::string& out) {
  for (size_t i = 0; i < length; ++i) {
    char16_t u = s[i];
    if (IsHighSurrogate(u) && i + 1 < length && IsLowSurrogate(s[i + 1])) {
      ++i;  // a character beyond the basic plane: none of them is in the code page
      out += defaultChar;
      *usedDefault = true;
      continue;
    }
    // NUL bypasses the table and the kNoCp932 test, so the terminator counted for a length of -1
    // comes out as a zero byte.
    uint16_t code = u == 0 ? 0 : UnicodeToCp932(u);
    if (u != 0 && code == kNoCp932) {
      out += defaultChar;
      *usedDefault = true;
    } else if (code > 0xFF) {
      // Lead byte first, the order in which DecodeCp932 reads a pair.
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else {
      out += static_cast<char>(code);
    }
  }
}

bool EncodeUtf8(const char16_t* s, size_t length, bool strict, std::string& out) {
  for (size_t i = 0; i < length; ++i) {
    char32_t code = s[i];
    if (IsHighSurrogate(s[i]) && i + 1 < length && IsLowSurrogate(s[i + 1])) {
      // Reverses the split made in DecodeUtf8: D83D DE00 gives 10000 + F400 + 200 = 1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(s[i]) || IsLowSurrogate(s[i])) {
      if (strict) return false;
      code = kReplacement;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      // The shift binds tighter than the OR, so the top four bits join the E0 marker: U+3042
      // becomes E3 81 82.
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return true;
}

// The common ending: the size when only asked for it, else the result copied if it fits.
template <typename Unit>
int Deliver(const std::basic_string<Unit>& result, Unit* out, int outSize) {
  // Sizes are returned as int, so a longer result must fail here before the cast.
  if (result.size() > static_cast<size_t>(INT32_MAX)) return FailWith(ERROR_INVALID_PARAMETER);
  int needed = static_cast<int>(result.size());
  // Comes before the capacity test, since a size query would otherwise fail as a buffer that is
  // too small.
  if (outSize == 0) return needed;
  if (needed > outSize) return FailWith(ERROR_INSUFFICIENT_BUFFER);
  // `outSize` counts units while memcpy counts bytes, hence the factor. No NUL is added; one is
  // present only if the source length covered it.
  memcpy(out, result.data(), result.size() * sizeof(Unit));
  return needed;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR out,
                        int outSize) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || outSize < 0 ||
      (outSize > 0 && out == nullptr)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  // With an explicit length the source needs no terminator, and NULs inside it are converted like
  // other characters.
  size_t length = sourceLength == -1 ? strlen(source) + 1 : static_cast<size_t>(sourceLength);
  auto bytes = reinterpret_cast<const unsigned char*>(source);
  bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  std::u16string result;
  bool converted;
  if (codePage == CP_UTF8) {
    if ((flags & ~MB_ERR_INVALID_CHARS) != 0) return FailWith(ERROR_INVALID_FLAGS);
    converted = DecodeUtf8(bytes, length, strict, result);
  } else if (IsCp932Page(codePage)) {
    DWORD known = MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
    // MB_PRECOMPOSED and MB_COMPOSITE exclude each other. The accepted flags other than
    // MB_ERR_INVALID_CHARS do not alter the result.
    if ((flags & ~known) != 0 || ((flags & MB_PRECOMPOSED) && (flags & MB_COMPOSITE))) {
      return FailWith(ERROR_INVALID_FLAGS);
    }
    converted = DecodeCp932(bytes, length, strict, result);
  } else {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  if (!converted) return FailWith(ERROR_NO_UNICODE_TRANSLATION);
  return Deliver(result, out, outSize);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR out,
                        int outSize, LPCSTR defaultChar, LPBOOL usedDefault) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || outSize < 0 ||
      (outSize > 0 && out == nullptr)) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  size_t length = static_cast<size_t>(sourceLength);
  if (sourceLength == -1) length = std::char_traits<char16_t>::length(source) + 1;
  std::string result;
  if (codePage == CP_UTF8) {
    if (defaultChar != nullptr || usedDefault != nullptr) return FailWith(ERROR_INVALID_PARAMETER);
    if ((flags & ~WC_ERR_INVALID_CHARS) != 0) return FailWith(ERROR_INVALID_FLAGS);
    if (!EncodeUtf8(source, length, (flags & WC_ERR_INVALID_CHARS) != 0, result)) {
      return FailWith(ERROR_NO_UNICODE_TRANSLATION);
    }
  } else if (IsCp932Page(codePage)) {
    DWORD known = WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR |
                  WC_NO_BEST_FIT_CHARS;
    if ((flags & ~known) != 0) return FailWith(ERROR_INVALID_FLAGS);
    std::string fallback = "?";
    // A null or empty `defaultChar` keeps "?"; from a longer string only the first character is
    // taken.
    if (defaultChar != nullptr && *defaultChar != '\0') {
      VRN_STRING_COPY_WARNINGS_OFF
      fallback.assign(defaultChar, Cp932CharLength(defaultChar));
      VRN_STRING_COPY_WARNINGS_ON
    }
    bool defaulted = false;
    EncodeCp932(source, length, fallback, &defaulted, result);
    // Written before Deliver runs, so the caller gets the answer for a size query or a too small
    // buffer as well.
    if (usedDefault != nullptr) *usedDefault = defaulted ? TRUE : FALSE;
  } else {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  return Deliver(result, out, outSize);
}
