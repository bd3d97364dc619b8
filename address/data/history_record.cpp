#include "address/data/history_record.h"

#include <cstring>

#include "address/data/text_fields.h"

int32_t IsLogEntryFilled(const HistoryRecord& row) {
  if (row.entryKind != kIssueHistoryRow)
    return row.log.date.year != 0 || row.log.item[0] != '\0' || row.log.content[0] != '\0';
  for (const HistoryMarks& marks : row.issue.marks)
    if (marks.received != kNoMark || marks.issued != kNoMark) return 1;
  return 0;
}

int32_t CompareLogEntries(const HistoryRecord& a, const HistoryRecord& b) {
  if (a.entryKind != kIssueHistoryRow) {
    const LogEntryBody& x = a.log;
    const LogEntryBody& y = b.log;
    bool equal = x.date.year == y.date.year && x.date.month == y.date.month && x.date.day == y.date.day &&
                 std::strncmp(x.item, y.item, sizeof x.item) == 0 &&
                 std::strncmp(x.content, y.content, sizeof x.content) == 0;
    return equal ? 0 : 1;
  }
  return std::memcmp(a.issue.marks, b.issue.marks, sizeof a.issue.marks) == 0 ? 0 : 1;
}

void TerminateLogTexts(HistoryRecord* row) {
  if (row->entryKind == kIssueHistoryRow) return;
  TerminateField(row->log.item);
  TerminateField(row->log.content);
}
