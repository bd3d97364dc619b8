#include "platform/base/format.h"

#include <cstring>
#include <string>

#include "platform/base/cp932.h"
#include "platform/base/string_copy_warnings.h"

namespace {

struct Field {
  bool leftAlign = false;
  bool zeroPad = false;
  bool alternate = false;
  int width = 0;
  int precision = -1;
};

// Appends `body` padded to the width; `prefix` (a sign or 0x) goes before any zero padding.
void AppendPadded(std::string& out, const Field& field, const std::string& prefix,
                  const std::string& body, bool zerosAllowed) {
  int length = static_cast<int>(prefix.size() + body.size());
  int padding = field.width > length ? field.width - length : 0;
  if (field.leftAlign) {
    out += prefix;
    out += body;
    out.append(padding, ' ');
  } else if (field.zeroPad && zerosAllowed) {
    out += prefix;
    out.append(padding, '0');
    out += body;
  } else {
    out.append(padding, ' ');
    out += prefix;
    out += body;
  }
}

std::string Digits(uint32_t value, unsigned base, bool upper, int precision) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  while (value != 0) {
    text.insert(text.begin(), digits[value % base]);
    value /= base;
  }
  int least = precision < 0 ? 1 : precision;
  if (static_cast<int>(text.size()) < least) text.insert(0, least - text.size(), '0');
  return text;
}

// The bytes of `text` that fit `limit`, never ending inside a double-byte character.
size_t FittingLength(const char* text, size_t limit) {
  size_t used = 0;
  while (text[used] != '\0') {
    size_t length = Cp932CharLength(text + used);
    if (used + length > limit) break;
    used += length;
  }
  return used;
}

// Reads a width or precision. Nothing longer than the output can matter, so the value is capped
// there, which also keeps a long run of digits from overflowing.
int ReadNumber(const char** p) {
  int value = 0;
  for (; **p >= '0' && **p <= '9'; ++*p) {
    if (value < kWsprintfLimit) value = value * 10 + (**p - '0');
  }
  return value;
}

}  // namespace

int wvsprintfA(LPSTR out, LPCSTR format, va_list arguments) {
  if (out == nullptr) return 0;
  std::string text;
  const char* p = format == nullptr ? "" : format;
  while (*p != '\0' && text.size() < kWsprintfLimit) {
    if (*p != '%') {
      text += *p++;
      continue;
    }
    ++p;
    Field field;
    for (;; ++p) {
      if (*p == '-') {
        field.leftAlign = true;
      } else if (*p == '0') {
        field.zeroPad = true;
      } else if (*p == '#') {
        field.alternate = true;
      } else {
        break;
      }
    }
    field.width = ReadNumber(&p);
    if (*p == '.') {
      ++p;
      field.precision = ReadNumber(&p);
    }
    bool isShort = false;
    if (*p == 'l') {
      ++p;
    } else if (*p == 'h') {
      isShort = true;
      ++p;
    }
    char conversion = *p;
    if (conversion == '\0') break;
    ++p;
    switch (conversion) {
      case 'd':
      case 'i': {
        int32_t value = va_arg(arguments, int);
        if (isShort) value = static_cast<int16_t>(value);
        uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : value;
        AppendPadded(text, field, value < 0 ? "-" : "",
                     Digits(magnitude, 10, false, field.precision), field.precision < 0);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        uint32_t value = va_arg(arguments, unsigned int);
        if (isShort) value = static_cast<uint16_t>(value);
        unsigned base = conversion == 'u' ? 10 : 16;
        std::string prefix;
        VRN_STRING_COPY_WARNINGS_OFF
        if (field.alternate && base == 16 && value != 0) prefix = conversion == 'X' ? "0X" : "0x";
        VRN_STRING_COPY_WARNINGS_ON
        AppendPadded(text, field, prefix, Digits(value, base, conversion == 'X', field.precision),
                     field.precision < 0);
        break;
      }
      case 'c': {
        char c = static_cast<char>(va_arg(arguments, int));
        // A NUL character would end the text early; Win32 leaves it out as well.
        AppendPadded(text, field, "", c == '\0' ? std::string() : std::string(1, c), true);
        break;
      }
      case 's': {
        const char* s = va_arg(arguments, const char*);
        if (s == nullptr) s = "(null)";
        size_t limit = field.precision < 0 ? strlen(s) : static_cast<size_t>(field.precision);
        AppendPadded(text, field, "", std::string(s, FittingLength(s, limit)), true);
        break;
      }
      default:
        text += conversion;
        break;
    }
  }
  size_t stored = FittingLength(text.c_str(), kWsprintfLimit - 1);
  memcpy(out, text.data(), stored);
  out[stored] = '\0';
  return static_cast<int>(stored);
}

int wsprintfA(LPSTR out, LPCSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int stored = wvsprintfA(out, format, arguments);
  va_end(arguments);
  return stored;
}
