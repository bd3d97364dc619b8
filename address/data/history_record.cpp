#include "address/data/history_record.h"

#include <cstring>

#include "address/data/text_fields.h"

int32_t IsLogEntryFilled(const HistoryRecord& row) {
  if (row.entryKind != kIssueHistoryRow) {
    const LogEntryBody log = LogOf(row);
    return log.date.year != 0 || log.item[0] != '\0' || log.content[0] != '\0';
  }
  for (const HistoryMarks& marks : IssueOf(row).marks)
    if (marks.received != kNoMark || marks.issued != kNoMark) return 1;
  return 0;
}

int32_t CompareLogEntries(const HistoryRecord& a, const HistoryRecord& b) {
  if (a.entryKind != kIssueHistoryRow) {
    const LogEntryBody x = LogOf(a);
    const LogEntryBody y = LogOf(b);
    bool equal = x.date.year == y.date.year && x.date.month == y.date.month && x.date.day == y.date.day &&
                 std::strncmp(x.item, y.item, sizeof x.item) == 0 &&
                 std::strncmp(x.content, y.content, sizeof x.content) == 0;
    return equal ? 0 : 1;
  }
  const IssueHistoryBody x = IssueOf(a), y = IssueOf(b);
  return std::memcmp(x.marks, y.marks, sizeof x.marks) == 0 ? 0 : 1;
}

void TerminateLogTexts(HistoryRecord* row) {
  if (row->entryKind == kIssueHistoryRow) return;
  LogEntryBody log = LogOf(*row);
  TerminateField(log.item);
  TerminateField(log.content);
  SetLog(*row, log);
}
