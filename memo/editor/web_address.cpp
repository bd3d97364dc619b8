/*
 * Finds the address in two passes. The first walks the whole text and flags the single-byte
 * address characters. The second widens the selection over flagged neighbours and tries the
 * schemes at each position from the left, so the earliest scheme with something after it wins.
 */
#include "memo/editor/web_address.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/base/cp932.h"

namespace {

bool IsAddressCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ':' || c == '/' || c == '.' || c == '~' || c == '@';
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is raised to upper case, so the prefix must be given in capitals.
    if (std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<WebAddressRange> FindWebAddress(std::string_view text, LONG start, LONG end) {
  size_t size = text.size();
  if (start < 0 || end < start || size_t(end) > size) return std::nullopt;
  // Which bytes are single-byte address characters: a trail byte may look like a letter.
  std::vector<bool> address(size + 1, false);
  // Starts at byte 0 whatever the selection, since a trail byte can only be told from a letter by
  // stepping over the pairs before it.
  for (size_t i = 0; i < size;) {
    auto b = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(b) && i + 1 < size) {
      i += 2;
      continue;
    }
    address[i] = IsAddressCharacter(b);
    ++i;
  }
  size_t from = size_t(start), to = size_t(end);
  while (from > 0 && address[from - 1]) --from;
  while (to < size && address[to]) ++to;
  static constexpr std::string_view kSchemes[] = {"HTTP://", "HTTPS://", "MAILTO:"};
  for (size_t at = from; at < to; ++at) {
    for (std::string_view scheme : kSchemes) {
      if (!StartsWithNoCase(text, at, scheme) || at + scheme.size() > to) continue;
      size_t last = at;
      while (last < size && address[last]) ++last;
      if (last <= at + scheme.size()) continue;  // a scheme and nothing after it
      return WebAddressRange{LONG(at), LONG(last)};
    }
  }
  return std::nullopt;
}
