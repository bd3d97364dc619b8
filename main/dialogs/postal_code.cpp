#include "main/dialogs/postal_code.h"

namespace {

// Full-width ０ to ９ and the full-width hyphen and minus in code page 932.
constexpr unsigned char kFullWidthLead = 0x82;
constexpr unsigned char kFullWidthZero = 0x4F;
constexpr unsigned char kFullWidthNine = 0x58;

}  // namespace

PostalCodeCheck CheckPostalCode(const std::string& text, std::string* normalised) {
  std::string half;
  bool invalid = false;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if ((c >= '0' && c <= '9') || c == '-') {
      half += char(c);
      ++i;
    } else if (c == kFullWidthLead && next >= kFullWidthZero && next <= kFullWidthNine) {
      half += char('0' + (next - kFullWidthZero));
      i += 2;
    } else if (c == 0x81 && (next == 0x7C || next == 0x5D)) {  // －, ‐
      half += '-';
      i += 2;
    } else {
      invalid = true;
      half += '?';
      i += (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    }
  }
  if (half.empty()) {
    normalised->clear();
    return PostalCodeCheck::kValid;
  }
  // The form first, as the message names it: seven digits, a hyphen only after the third.
  size_t hyphen = half.find('-');
  bool sevenPlain = half.size() == 7 && hyphen == std::string::npos;
  bool hyphenated = half.size() == 8 && hyphen == 3 && half.find('-', 4) == std::string::npos;
  if (!sevenPlain && !hyphenated) return PostalCodeCheck::kBadFormat;
  if (invalid) return PostalCodeCheck::kBadCharacter;
  *normalised = half;
  return PostalCodeCheck::kValid;
}
