#include "tools/postal/municipality_levels.h"

#include <initializer_list>
#include <string_view>

#include "platform/base/cp932.h"

namespace {

bool EndsWith(const std::string& text, const char* tail) {
  std::string_view end(tail);
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The level-1 part: up to and including the first character `mark` at a character boundary
// that leaves a non-empty rest ending in one of `endings`; empty when there is none.
std::string HeadUpTo(const std::string& text, const char* mark,
                     std::initializer_list<const char*> endings) {
  std::string_view marker(mark);
  for (size_t at = 0; at < text.size(); at += size_t(Cp932CharLength(text.c_str() + at))) {
    if (text.compare(at, marker.size(), marker) != 0) continue;
    std::string rest = text.substr(at + marker.size());
    if (rest.empty()) return {};
    for (const char* ending : endings) {
      if (EndsWith(rest, ending)) return text.substr(0, at + marker.size());
    }
  }
  return {};
}

}  // namespace

MunicipalityLevels SplitMunicipality(const std::string& municipality) {
  std::string head = HeadUpTo(municipality, "郡", {"町", "村"});
  if (head.empty()) head = HeadUpTo(municipality, "市", {"区"});
  if (head.empty()) return {municipality, {}};
  return {head, municipality.substr(head.size())};
}
