/*
 * Accepts a path only once its end is known: the NUL search stops at `size`, and a refused block
 * leaves `path` untouched.
 */
#include "alarm/collect/notice_path.h"

#include <cstring>

bool NoticePath(const void* data, size_t size, std::string* path) {
  if (data == nullptr || size == 0) return false;
  const auto* text = static_cast<const char*>(data);
  const void* end = std::memchr(text, '\0', size);
  if (end == nullptr) return false;
  size_t length = size_t(static_cast<const char*>(end) - text);
  if (length > kMaxNoticePath) return false;
  path->assign(text, length);
  return true;
}
