#include "data/settings/int_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/global_memory.h"

void IntToString(char* text, const int32_t* values, int count, const char* separator) {
  char* out = text;
  *out = '\0';
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += std::strlen(std::strcpy(out, separator));
    out += std::sprintf(out, "%02d", values[i]);
  }
}

HGLOBAL StringToInt(char* text, int* count, char separator) {
  int wanted = *count;
  *count = 0;
  if (text == nullptr || wanted <= 0) return 0;
  HGLOBAL block = GlobalAlloc(GHND, static_cast<SIZE_T>(wanted) * sizeof(int32_t));
  if (block == 0) return 0;
  auto* numbers = static_cast<int32_t*>(GlobalLock(block));
  if (numbers == nullptr) {
    GlobalFree(block);
    return 0;
  }
  int found = 0;
  char* piece = text;
  for (char* p = text; found < wanted; ++p) {
    bool end = *p == '\0';
    if (!end && *p != separator) continue;
    *p = '\0';
    numbers[found++] = std::atoi(piece);
    if (end) break;
    piece = p + 1;
  }
  GlobalUnlock(block);
  *count = found;
  return block;
}
