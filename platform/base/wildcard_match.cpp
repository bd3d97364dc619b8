/*
 * Matches a name against a pattern of "*" and "?" by code page 932 characters rather than bytes.
 * Both texts are split into views of one or two bytes, which Match compares; the views borrow the
 * callers' text.
 */
#include "platform/base/wildcard_match.h"

#include <vector>

#include "platform/base/cp932.h"

namespace {

// Splits code page 932 text into characters (one or two bytes each).
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    // A lead byte at the very end stands as a one-byte character.
    size_t length = IsCp932LeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

bool SameCharacter(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 2) return a == b;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
  // Only ASCII letters fold case; two-byte characters must be identical.
  return lower(a[0]) == lower(b[0]);
}

bool Match(const std::vector<std::string_view>& pattern,
           const std::vector<std::string_view>& name) {
  // Greedy matching with a single backtrack point for the last "*" seen.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == "*") {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == "?" || SameCharacter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Lets the last "*" swallow one more character and retries: "a*bc" against "abxbc" fails at
      // "x", then matches from the second "b".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == "*") ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  std::vector<std::string_view> characters = Characters(name);
  if (Match(Characters(pattern), characters)) return true;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    // A trailing ".*" may match nothing in a name without a dot, so "*.*" accepts "README".
    return Match(Characters(pattern.substr(0, pattern.size() - 2)), characters);
  }
  return false;
}
