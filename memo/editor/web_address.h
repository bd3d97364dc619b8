// The web address a Ctrl+double click in a memo names: the run of address characters around
// the clicked word (letters, digits and ":/.~@", single-byte characters only, so that no half
// of a double-byte character is taken), from its first "http://", "https://" or "mailto:"
// (in any case) up to the first character outside that set, such as a hyphen or a "?".
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/types.h"

struct WebAddressRange {
  LONG start;
  LONG end;
};

// In `text` (code page 932, positions in bytes), the address around the selection from
// `start` to `end`; none when the run there holds no scheme followed by an address.
std::optional<WebAddressRange> FindWebAddress(std::string_view text, LONG start, LONG end);
