/*
 * Packs n keys into a block of n + 1 zero-filled slots, so three keys leave the fourth as the end
 * mark.
 */
#include "schedule/frame/key_lists.h"

#include <cstring>

#include "platform/base/global_memory.h"

HGLOBAL MakeKeyList(const std::vector<RecKey>& keys) {
  if (keys.empty()) return 0;
  HGLOBAL list = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (keys.size() + 1) * sizeof(RecKey));
  if (list == 0) return 0;
  auto* bytes = static_cast<RecKey*>(GlobalLock(list));
  std::memcpy(bytes, keys.data(), keys.size() * sizeof(RecKey));
  GlobalUnlock(list);
  return list;
}
