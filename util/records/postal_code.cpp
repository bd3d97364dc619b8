#include "util/records/postal_code.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr size_t kCodeLength = 8;
constexpr size_t kHyphenAt = 3;

}  // namespace

std::string NormalizePostalCode(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(' ');
  std::string digits;
  for (size_t i = first; i <= last; ++i) {
    if (text[i] == '-') continue;
    if (!IsDigit(text[i])) return text;
    digits += text[i];
  }
  if (digits.size() <= kHyphenAt) return digits;
  return digits.substr(0, kHyphenAt) + '-' + digits.substr(kHyphenAt);
}

PostalCodeFault CheckPostalCode(const std::string& code) {
  if (code.empty()) return PostalCodeFault::kNone;
  if (code.size() != kCodeLength) return PostalCodeFault::kShape;
  for (char c : code)
    if (!IsDigit(c) && c != '-') return PostalCodeFault::kCharacter;
  // Eight digits would pass the other checks and print as a wrong code.
  if (code[kHyphenAt] != '-') return PostalCodeFault::kShape;
  for (size_t i = 0; i < code.size(); ++i)
    if (code[i] == '-' && i != kHyphenAt) return PostalCodeFault::kShape;
  return PostalCodeFault::kNone;
}

std::string PrintedPostalCode(const std::string& code) {
  std::string normal = NormalizePostalCode(code);
  if (normal.empty() || CheckPostalCode(normal) != PostalCodeFault::kNone) return std::string();
  return normal;
}
