#include "data/settings/prefs_blocks.h"

#include "data/core/sjis_bytes.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"

void SetFixedText(char* field, size_t size, const char* text) {
  if (size == 0) return;
  size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
  memcpy(field, text != nullptr ? text : "", length);
  memset(field + length, 0, size - length);
}

void PutFieldText(char* field, size_t size, const char* text) {
  if (size == 0) return;
  memset(field, 0, size);
  CopyTextCut(field, text != nullptr ? text : "", size);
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

bool ResizeListBlock(HGLOBAL* block, size_t count, size_t entrySize) {
  if (count == 0) {
    if (*block != 0) GlobalFree(*block);
    *block = 0;
    return true;
  }
  SIZE_T bytes = static_cast<SIZE_T>(count * entrySize);
  HGLOBAL resized = *block == 0 ? GlobalAlloc(GHND, bytes)
                                : GlobalReAlloc(*block, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
  if (resized == 0) return false;
  *block = resized;
  return true;
}

void FreeListBlock(HGLOBAL block) {
  if (block != 0) GlobalFree(block);
}

std::string LibraryFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(ModuleOfAddress(reinterpret_cast<const void*>(&LibraryFolder)), path,
                     sizeof path);
  std::string folder = path;
  size_t slash = folder.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}
