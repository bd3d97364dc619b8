// DeskMailData: the block in which the main program hands records to the alarm program to send
// as desk mail, on the clipboard under its own format: a 16-bit item count, then the items one
// after another, each a 16-bit record type, a 32-bit length and the record, packed. The same
// block travels inside a received mail (mail_data_block.h reads it there).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

inline constexpr char kDeskMailClipboardFormat[] = "DODOZED";

#pragma pack(push, 1)
struct DeskMailDataHead {
  uint16_t count;  // of the items that follow
};
struct DeskMailItemHead {
  uint16_t type;    // the record type
  uint32_t length;  // of the record that follows
};
#pragma pack(pop)
static_assert(sizeof(DeskMailDataHead) == 2);
static_assert(sizeof(DeskMailItemHead) == 6);
static_assert(offsetof(DeskMailItemHead, length) == 2);

// A new empty block (count 0, 2 bytes), or 0 when it cannot be had.
VRN_SHARED HGLOBAL NewDeskMailData();
// Appends an item at `used` bytes of the block and counts it. False when `used` does not lie
// between the count and the block's end, the block cannot grow or holds as many items as its
// count can say: the block is then freed and `block` set to 0.
VRN_SHARED bool AppendDeskMailItem(HGLOBAL* block, DWORD* used, uint16_t type, const void* data, DWORD length);
