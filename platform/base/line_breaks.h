// Japanese line breaking (kinsoku): the marks that may not begin a line (closing brackets,
// commas and full stops, the prolonged sound mark, small kana, iteration and voicing marks) and
// those that may not end one (opening brackets), half-width forms included.
#pragma once

#include <cstddef>
#include <string_view>

// Whether a line may begin with the character.
bool MayStartLine(char16_t c);
// Whether a line may end with the character.
bool MayEndLine(char16_t c);
// How many characters of `text` go on a line that has room for its first `fitting`: the
// largest count from 1 to `fitting` after which the next line does not start with a mark that
// may not begin one and this line does not end with one that may not end it; `fitting` itself
// when there is none (a line of nothing but such marks), the whole text when it fits.
size_t KinsokuLineLength(std::u16string_view text, size_t fitting);
