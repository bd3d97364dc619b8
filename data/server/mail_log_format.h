// The mail-log file: a 28-byte head, an index of 16-byte entries, then the message data
// where the entries point. All fields little-endian.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

inline constexpr DWORD kMailLogVersion = 0x00040000;
inline constexpr DWORD kMailLogHeadLength = 28;
// The index grows by this many entries at a time.
inline constexpr DWORD kMailLogIndexStep = 50;

struct __attribute__((packed)) MailLogHeader {
  DWORD version;
  DWORD headLength;
  DWORD indexLength;  // bytes, a multiple of the entry size
  DWORD lastKey;
  DWORD entryCount;     // entries in use
  DWORD indexCapacity;  // entries
  int32_t changeTime;   // seconds since 1970
};
static_assert(sizeof(MailLogHeader) == kMailLogHeadLength);
static_assert(offsetof(MailLogHeader, indexLength) == 8);
static_assert(offsetof(MailLogHeader, lastKey) == 12);
static_assert(offsetof(MailLogHeader, entryCount) == 16);
static_assert(offsetof(MailLogHeader, indexCapacity) == 20);
static_assert(offsetof(MailLogHeader, changeTime) == 24);

struct __attribute__((packed)) MailLogEntry {
  DWORD key;  // 1, 2, 3 ... in order of writing; 0 an empty entry
  DWORD offset;
  DWORD length;
  BYTE deleted;
  BYTE moved;  // the data was written again at the end of the file
  BYTE unread;
  BYTE zero;
};
static_assert(sizeof(MailLogEntry) == 16);
static_assert(offsetof(MailLogEntry, offset) == 4);
static_assert(offsetof(MailLogEntry, length) == 8);
static_assert(offsetof(MailLogEntry, deleted) == 12);
static_assert(offsetof(MailLogEntry, moved) == 13);
static_assert(offsetof(MailLogEntry, unread) == 14);

inline constexpr DWORD kMailLogIndexGrowth = kMailLogIndexStep * sizeof(MailLogEntry);
