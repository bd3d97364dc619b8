// Shift-JIS text turned into EUC-JP, as the web map service takes its query.
#pragma once

#include <string>
#include <string_view>

// The whole text in EUC-JP: single bytes up to 0x80 as they are; a double-byte character as
// its JIS X 0208 code with both high bits set (one the code page has no JIS code for, or whose
// second byte is below 0x40, kept as it is); half-width katakana as the full-width ones, a
// voiced mark joined to ｶ-ﾄ and ﾊ-ﾎ and a semi-voiced mark to ﾊ-ﾎ; a lead byte left without its
// second byte at the end kept as it is.
std::string ConvertSjisToEuc(std::string_view text);
