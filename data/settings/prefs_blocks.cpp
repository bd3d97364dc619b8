#include "data/settings/prefs_blocks.h"

#include "platform/base/global_memory.h"

void SetFixedText(char* field, size_t size, const char* text) {
  if (size == 0) return;
  size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
  memcpy(field, text != nullptr ? text : "", length);
  memset(field + length, 0, size - length);
}

HGLOBAL NewListBlock(const void* entries, size_t count, size_t entrySize) {
  if (count == 0) return 0;
  HGLOBAL block = GlobalAlloc(GHND, count * entrySize);
  if (block == 0) return 0;
  if (entries != nullptr) {
    void* address = GlobalLock(block);
    memcpy(address, entries, count * entrySize);
    GlobalUnlock(block);
  }
  return block;
}

void FreeListBlock(HGLOBAL block) {
  if (block != 0) GlobalFree(block);
}
