// File-name patterns as the Win32 find functions read them.
#pragma once

#include <string_view>

// True when the code page 932 `name` matches `pattern`: "*" stands for any run of characters,
// "?" for exactly one (a double-byte character counts as one), ASCII letters match either case.
// A pattern ending in ".*" also matches the name without an extension, so "*.*" matches every
// name.
bool MatchesWildcard(std::string_view pattern, std::string_view name);
