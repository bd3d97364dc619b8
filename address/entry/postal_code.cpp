#include "address/entry/postal_code.h"

#include <algorithm>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NormalizePostalCode(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return text;
  const size_t last = text.find_last_not_of(' ');
  std::string digits;
  for (size_t i = first; i <= last; ++i) {
    if (text[i] == '-') continue;
    if (!IsDigit(text[i])) return text;
    digits += text[i];
  }
  if (digits.size() <= 3) return digits;
  return digits.substr(0, 3) + '-' + digits.substr(3);
}

const char* PostalCodeError(const std::string& code) {
  static const char kShape[] = "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）";
  static const char kInvalid[] = "７桁郵便番号が誤っています。(無効文字)";
  if (code.empty()) return nullptr;
  if (code.size() != 8) return kShape;
  for (char c : code)
    if (!IsDigit(c) && c != '-') return kInvalid;
  // Eight digits would pass the other checks and print as a wrong code.
  if (code[3] != '-') return kShape;
  for (size_t i = 0; i < code.size(); ++i)
    if (code[i] == '-' && i != 3) return kShape;
  return nullptr;
}

std::string CandidateCode(const std::string& line) {
  std::string code = line.substr(0, std::min<size_t>(line.size(), 8));
  code.erase(code.find_last_not_of(' ') + 1);
  return code;
}

std::string CandidateAddress(const std::string& line) { return line.size() > 11 ? line.substr(11) : std::string(); }
