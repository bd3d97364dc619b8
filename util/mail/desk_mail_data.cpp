#include "util/mail/desk_mail_data.h"

#include <cstring>

#include "platform/base/global_memory.h"

namespace {

constexpr UINT kFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT;
constexpr uint16_t kMostItems = 0xFFFF;

bool Grow(HGLOBAL* block, DWORD size) {
  HGLOBAL grown = GlobalReAlloc(*block, size, kFlags);
  if (grown == 0) return false;
  *block = grown;
  return true;
}

bool Fail(HGLOBAL* block) {
  GlobalFree(*block);
  *block = 0;
  return false;
}

}  // namespace

HGLOBAL NewDeskMailData() { return GlobalAlloc(kFlags, sizeof(DeskMailDataHead)); }

bool AppendDeskMailItem(HGLOBAL* block, DWORD* used, uint16_t type, const void* data, DWORD length) {
  if (*block == 0) return false;
  // An item written over the count or past the block's end would break the block for good.
  if (*used < sizeof(DeskMailDataHead) || *used > GlobalSize(*block)) return Fail(block);
  // Both steps of the growth must fit the 32-bit sizes the block is measured in.
  if (length > 0xFFFFFFFFu - *used - sizeof(DeskMailItemHead)) return Fail(block);
  if (!Grow(block, *used + sizeof(DeskMailItemHead))) return Fail(block);
  auto* bytes = static_cast<BYTE*>(GlobalLock(*block));
  if (bytes == nullptr) return Fail(block);
  DeskMailDataHead head;
  std::memcpy(&head, bytes, sizeof head);
  if (head.count == kMostItems) {
    GlobalUnlock(*block);
    return Fail(block);
  }
  ++head.count;
  std::memcpy(bytes, &head, sizeof head);
  DeskMailItemHead item{type, length};
  std::memcpy(bytes + *used, &item, sizeof item);
  GlobalUnlock(*block);
  *used += sizeof item;
  if (!Grow(block, *used + length)) return Fail(block);
  bytes = static_cast<BYTE*>(GlobalLock(*block));
  if (bytes == nullptr) return Fail(block);
  if (length != 0) std::memcpy(bytes + *used, data, length);
  GlobalUnlock(*block);
  *used += length;
  return true;
}
