#include "util/records/history_record.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "util/records/entry_records.h"
#include "util/records/field_text.h"
#include "util/records/found_records.h"

namespace {

#pragma pack(push, 1)
struct AddressFind {
  RecKey address;
  int16_t kind;
};
#pragma pack(pop)

}  // namespace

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

std::vector<HistoryRecord> StoredHistory(RecKey address, int16_t kind) {
  AddressFind find{address, kind};
  std::vector<HistoryRecord> rows;
  for (const RecordBytes& bytes : FindAllRecords(kHistoryType, ADRS_FND, &find)) {
    if (bytes.size() < sizeof(HistoryRecord)) continue;
    HistoryRecord row;
    std::memcpy(&row, bytes.data(), sizeof row);
    if (row.entryKind != kind || !SameKey(row.addressKey, address)) continue;
    TerminateLogTexts(&row);
    rows.push_back(row);
  }
  return rows;
}
