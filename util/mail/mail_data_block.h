// A received desk mail as the alarm program's log keeps it: the taken-in mark and the data
// items, each checked in size and type before any is used. The mail comes from another user
// through the server, so nothing in it is trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/types.h"

#pragma pack(push, 1)
// The head of a log entry as the intake reads it. The mail's own head and text start at 32;
// the data block (DeskMailData, desk_mail_data.h) follows them.
struct MailDataEntryHead {
  uint8_t logHead[32];  // the log's head of the entry
  uint8_t bytes32[4];
  int32_t textLength;  // of the mail's head and text, from 32
  uint8_t bytes40[388];
  int32_t takenIn;  // 1: the data of this mail was taken in already
};
#pragma pack(pop)
static_assert(sizeof(MailDataEntryHead) == 432);
static_assert(offsetof(MailDataEntryHead, bytes32) == 32 && offsetof(MailDataEntryHead, textLength) == 36 &&
              offsetof(MailDataEntryHead, takenIn) == 428);

// Where the mail's text starts, the data block's start being this plus the text length.
inline constexpr size_t kMailTextStart = offsetof(MailDataEntryHead, bytes32);

// An item of the data block: its record type (data/core/record_type_numbers.h) and bytes.
struct MailDataItem {
  int16_t type;
  std::vector<BYTE> bytes;
};

struct MailDataEntry {
  bool takenIn = false;
  std::vector<MailDataItem> items;
};

// Reads a log entry of `length` bytes. False, with `entry` untouched, when the entry is too
// short for its head, its text or data run past its end, the data block counts more than
// 32,767 items, an item's length runs past the block or does not fit its type, or a history,
// picture or joint-names item has no address before it.
VRN_SHARED bool ReadMailDataEntry(const BYTE* data, DWORD length, MailDataEntry* entry);
