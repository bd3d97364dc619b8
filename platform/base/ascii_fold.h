// Names that Windows compares without regard to ASCII case (registry keys and values, ini
// sections and keys), held as code page 932 bytes. Only single-byte letters fold: the second
// byte of a double-byte character ("ア" is 0x83 0x41) is never taken for a letter.
#pragma once

#include <string>
#include <string_view>

// The name with every single-byte letter A-Z turned into a-z: equal folds mean equal names.
std::string FoldAsciiCase(std::string_view name);
// True when two names are equal without regard to ASCII case.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
// The offset of the first "\" at or after `from` that is a character of its own (not the
// second byte of a double-byte character), or npos. `text` is read from its start so that
// character boundaries are known.
std::string_view::size_type FindBackslash(std::string_view text, std::string_view::size_type from);
