// The data-file path that the main program's last notice carries: foreign bytes, taken only
// when they end within the block.
#pragma once

#include <cstddef>
#include <string>

// The longest path a notice may name (the path fields hold 260 bytes with the NUL).
inline constexpr size_t kMaxNoticePath = 259;

// The text of `data` up to its first NUL; false when no NUL lies within `size` bytes, or the
// path is longer than kMaxNoticePath.
bool NoticePath(const void* data, size_t size, std::string* path);
