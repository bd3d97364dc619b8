// A received desk mail as the alarm program's log keeps it: the taken-in mark and the data
// items, each checked in size and type before any is used. The mail comes from another user
// through the server, so nothing in it is trusted.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types.h"

inline constexpr int16_t kMailScheduleItem = 1;
inline constexpr int16_t kMailPeriodScheduleItem = 2;
inline constexpr int16_t kMailToDoItem = 3;
inline constexpr int16_t kMailHolidayItem = 5;
inline constexpr int16_t kMailAddressItem = 11;
inline constexpr int16_t kMailMemoItem = 21;

// A holiday record in the exchange layout: the division travels as its name.
inline constexpr DWORD kMailHolidayBytes = 380;

struct MailDataItem {
  int16_t type;
  std::vector<BYTE> bytes;
};

struct MailDataEntry {
  bool takenIn = false;
  std::vector<MailDataItem> items;
};

// Reads a log entry of `length` bytes. False, with `entry` untouched, when the entry is too
// short for its head, its text or data run past its end, an item's length runs past the block
// or does not fit its type, or a history, picture or joint-names item has no address before it.
bool ReadMailDataEntry(const BYTE* data, DWORD length, MailDataEntry* entry);
