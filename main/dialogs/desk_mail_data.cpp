#include "main/dialogs/desk_mail_data.h"

#include <cstring>

#include "platform/base/global_memory.h"

namespace {

constexpr UINT kFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT;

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

HGLOBAL NewDeskMailData() { return GlobalAlloc(kFlags, sizeof(uint16_t)); }

bool AppendDeskMailItem(HGLOBAL* block, DWORD* used, uint16_t type, const void* data, DWORD length) {
  if (*block == 0) return false;
  // Both steps of the growth must fit the 32-bit sizes the block is measured in.
  if (length > 0xFFFFFFFFu - *used - sizeof(DeskMailItemHead)) return Fail(block);
  if (!Grow(block, *used + sizeof(DeskMailItemHead))) return Fail(block);
  auto* bytes = static_cast<BYTE*>(GlobalLock(*block));
  if (bytes == nullptr) return Fail(block);
  uint16_t count;
  std::memcpy(&count, bytes, sizeof count);
  if (count == 0xFFFF) {
    GlobalUnlock(*block);
    return Fail(block);
  }
  ++count;
  std::memcpy(bytes, &count, sizeof count);
  DeskMailItemHead head{type, length};
  std::memcpy(bytes + *used, &head, sizeof head);
  GlobalUnlock(*block);
  *used += sizeof head;
  if (!Grow(block, *used + length)) return Fail(block);
  bytes = static_cast<BYTE*>(GlobalLock(*block));
  if (bytes == nullptr) return Fail(block);
  if (length != 0) std::memcpy(bytes + *used, data, length);
  GlobalUnlock(*block);
  *used += length;
  return true;
}
