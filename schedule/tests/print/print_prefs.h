// Tables the print tests put into the data-file preferences: movable blocks of entries and
// category entries.
#pragma once

#include <cstring>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/base/global_memory.h"

template <typename Entry>
HGLOBAL Block(const std::vector<Entry>& entries) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries.size() * sizeof(Entry));
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(Entry));
  GlobalUnlock(block);
  return block;
}

inline CategoryEntry Category(DWORD key, const char* name, COLORREF colour) {
  CategoryEntry entry{};
  entry.key = key;
  std::strncpy(entry.name, name, sizeof entry.name - 1);
  entry.colour = colour;
  return entry;
}
