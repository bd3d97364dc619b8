#include "platform/base/mail_address.h"

#include <cstring>

namespace {

constexpr size_t kMaxAddress = 254;

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLocalPart(const std::string& local) {
  if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.') return false;
  for (size_t i = 0; i < local.size(); ++i) {
    const char c = local[i];
    if (c == '.' && local[i + 1] == '.') return false;
    if (!IsAsciiAlnum(c) && std::strchr("._%+-", c) == nullptr) return false;
  }
  return true;
}

bool IsDomain(const std::string& domain) {
  size_t labels = 0;
  for (size_t start = 0; start <= domain.size();) {
    size_t end = domain.find('.', start);
    if (end == std::string::npos) end = domain.size();
    const std::string label = domain.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!IsAsciiAlnum(c) && c != '-') return false;
    ++labels;
    start = end + 1;
  }
  return labels >= 2;
}

}  // namespace

bool IsMailAddress(const std::string& text) {
  if (text.empty() || text.size() > kMaxAddress) return false;
  const size_t at = text.find('@');
  if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
  return IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

std::string MailtoLink(const std::string& address) {
  const size_t first = address.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = address.find_last_not_of(" \t");
  const std::string trimmed = address.substr(first, last - first + 1);
  return IsMailAddress(trimmed) ? "mailto:" + trimmed : std::string();
}
