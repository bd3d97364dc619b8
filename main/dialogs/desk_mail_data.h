// DeskMailData: the block in which the main program hands records to the alarm program to send
// as desk mail, on the clipboard under its own format: a 16-bit item count, then the items one
// after another, each a 16-bit record type, a 32-bit length and the record, packed.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

inline constexpr char kDeskMailClipboardFormat[] = "DODOZED";

#pragma pack(push, 1)
struct DeskMailItemHead {
  uint16_t type;
  uint32_t length;
};
#pragma pack(pop)
static_assert(sizeof(DeskMailItemHead) == 6);

// A new empty block (count 0, 2 bytes), or 0 when it cannot be had.
HGLOBAL NewDeskMailData();
// Appends an item at `used` bytes and counts it. False when the block cannot grow or holds as
// many items as its count can say: the block is then freed and `block` set to 0.
bool AppendDeskMailItem(HGLOBAL* block, DWORD* used, uint16_t type, const void* data, DWORD length);
