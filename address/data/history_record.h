// The history of an address (record type 12, 64 bytes): issue-history year rows, with a
// received and an issued mark for each of the eight issue-history items, and congratulation
// and condolence log entries. Only log entries travel on the record clipboard.
#pragma once

#include <cstddef>
#include <cstdint>

#include "address/data/address_record.h"

inline constexpr int16_t kIssueHistoryRow = 0;
inline constexpr int16_t kLogEntry = 1;
inline constexpr int kHistoryItems = 8;

// Marks: 0 none, 1 received or issued, 2 mourning.
inline constexpr int16_t kNoMark = 0;
inline constexpr int16_t kMarked = 1;
inline constexpr int16_t kMourningMark = 2;

#pragma pack(push, 1)
struct HistoryMarks {
  int16_t received;
  int16_t issued;
};
static_assert(sizeof(HistoryMarks) == 4);

struct IssueHistoryBody {
  uint16_t year;
  uint8_t reserved28[2];
  HistoryMarks marks[kHistoryItems];
  uint8_t reserved62[2];
};
static_assert(sizeof(IssueHistoryBody) == 38);

struct LogEntryBody {
  AddressDate date;  // year 0: no date
  char item[16];
  char content[16];
};
static_assert(sizeof(LogEntryBody) == 38);

struct HistoryRecord {
  RecKey key;
  RecKey addressKey;
  int16_t entryKind;
  int32_t updateTime;
  int32_t updateUser;
  union {
    IssueHistoryBody issue;
    LogEntryBody log;
  };
};
#pragma pack(pop)

inline constexpr DWORD kHistoryRecordBytes = 64;
static_assert(sizeof(HistoryRecord) == kHistoryRecordBytes);
static_assert(offsetof(HistoryRecord, entryKind) == 16 && offsetof(HistoryRecord, updateTime) == 18);
static_assert(offsetof(HistoryRecord, issue.year) == 26 && offsetof(HistoryRecord, issue.marks) == 30);
static_assert(offsetof(HistoryRecord, log.date) == 26 && offsetof(HistoryRecord, log.item) == 32);
static_assert(offsetof(HistoryRecord, log.content) == 48);

// Whether the history page keeps an entry: a log entry with a date, an item or a content, a
// year row with any mark.
int32_t IsLogEntryFilled(const HistoryRecord& row);
// 0 when two entries of the same kind say the same (log: date and both texts; year row: all
// sixteen marks), 1 otherwise.
int32_t CompareLogEntries(const HistoryRecord& a, const HistoryRecord& b);
// Ends the texts of a log entry that came from a file or the clipboard within their fields.
void TerminateLogTexts(HistoryRecord* row);
