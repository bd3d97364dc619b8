#include "address/entry/postal_code.h"

#include <algorithm>

#include "util/records/postal_code.h"

const char* PostalCodeError(const std::string& code) {
  switch (CheckPostalCode(code)) {
    case PostalCodeFault::kNone: return nullptr;
    case PostalCodeFault::kShape: return "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）";
    case PostalCodeFault::kCharacter: return "７桁郵便番号が誤っています。(無効文字)";
  }
  return nullptr;
}

std::string CandidateCode(const std::string& line) {
  std::string code = line.substr(0, std::min<size_t>(line.size(), 8));
  code.erase(code.find_last_not_of(' ') + 1);
  return code;
}

std::string CandidateAddress(const std::string& line) { return line.size() > 11 ? line.substr(11) : std::string(); }
