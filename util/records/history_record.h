// The history of an address (record type 12, 64 bytes): issue-history year rows, with a
// received and an issued mark for each of the eight issue-history items, and congratulation
// and condolence log entries. Only log entries travel on the record clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "util/records/address_record.h"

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

// The body is one of the two kinds, by `entryKind`; it is copied out and in as that kind
// (IssueOf, LogOf and their setters), so that a row never holds one kind's view while the
// other's is read.
struct HistoryRecord {
  RecKey key;
  RecKey addressKey;
  int16_t entryKind;
  int32_t updateTime;
  int32_t updateUser;
  uint8_t body[38];
};
#pragma pack(pop)

inline constexpr DWORD kHistoryRecordBytes = 64;
inline constexpr size_t kHistoryBodyAt = 26;
static_assert(sizeof(HistoryRecord) == kHistoryRecordBytes);
static_assert(offsetof(HistoryRecord, entryKind) == 16 && offsetof(HistoryRecord, updateTime) == 18);
static_assert(offsetof(HistoryRecord, body) == kHistoryBodyAt);
static_assert(sizeof(IssueHistoryBody) == sizeof(HistoryRecord::body) && sizeof(LogEntryBody) == sizeof(HistoryRecord::body));
static_assert(kHistoryBodyAt + offsetof(IssueHistoryBody, marks) == 30);
static_assert(kHistoryBodyAt + offsetof(LogEntryBody, item) == 32 && kHistoryBodyAt + offsetof(LogEntryBody, content) == 48);

inline IssueHistoryBody IssueOf(const HistoryRecord& row) {
  IssueHistoryBody issue;
  std::memcpy(&issue, row.body, sizeof issue);
  return issue;
}
inline void SetIssue(HistoryRecord& row, const IssueHistoryBody& issue) { std::memcpy(row.body, &issue, sizeof issue); }
inline LogEntryBody LogOf(const HistoryRecord& row) {
  LogEntryBody log;
  std::memcpy(&log, row.body, sizeof log);
  return log;
}
inline void SetLog(HistoryRecord& row, const LogEntryBody& log) { std::memcpy(row.body, &log, sizeof log); }

// Whether the history page keeps an entry: a log entry with a date, an item or a content, a
// year row with any mark.
VRN_SHARED int32_t IsLogEntryFilled(const HistoryRecord& row);
// 0 when two entries of the same kind say the same (log: date and both texts; year row: all
// sixteen marks), 1 otherwise.
VRN_SHARED int32_t CompareLogEntries(const HistoryRecord& a, const HistoryRecord& b);
// Ends the texts of a log entry that came from a file or the clipboard within their fields.
VRN_SHARED void TerminateLogTexts(HistoryRecord* row);
// The stored history records of an address of one kind (year rows or log entries), found by
// its whole key (a server's address has a server key word too), in the order stored, each text
// ending within its field.
VRN_SHARED std::vector<HistoryRecord> StoredHistory(RecKey address, int16_t kind);
