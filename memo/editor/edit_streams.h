// Stream callbacks of the rich edit over strings: one reads bytes from a view, the other
// appends what the control writes.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/ui/rich_edit.h"

struct StreamReadCursor {
  std::string_view data;
  size_t at = 0;
};

// The cookie is a StreamReadCursor*.
inline DWORD ReadStreamChunk(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  auto* cursor = reinterpret_cast<StreamReadCursor*>(cookie);
  size_t n = std::min(size_t(std::max<LONG>(bytes, 0)), cursor->data.size() - cursor->at);
  if (n > 0) std::memcpy(buffer, cursor->data.data() + cursor->at, n);
  cursor->at += n;
  *done = LONG(n);
  return 0;
}

// The cookie is a std::string*.
inline DWORD AppendStreamChunk(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size_t(bytes));
  *done = bytes;
  return 0;
}
