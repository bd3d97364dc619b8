#include "exchange/export/text_export.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "exchange/export/export_lines.h"
#include "exchange/export/record_values.h"
#include "platform/base/atomic_file.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "util/records/record_cursor.h"

namespace {

int RecordTypeOf(int kind) {
  switch (kind) {
    case kExchangeSchedule: return kScheduleType;
    case kExchangePeriodSchedule: return kPeriodScheduleType;
    case kExchangeToDo: return kTodoType;
    case kExchangeAnniversary: return kHolidayType;
    default: return 0;
  }
}

// A record's bytes with a NUL after them, so that a text running to the block's end (a damaged
// subject without its NUL) stops there; at least as long as the struct read from it.
template <class Record>
const Record* Padded(const std::vector<char>& bytes) {
  return bytes.size() >= sizeof(Record) ? reinterpret_cast<const Record*>(bytes.data()) : nullptr;
}

bool ValuesOf(int kind, const std::vector<char>& bytes, const DataPrefs* prefs, std::vector<std::string>* values) {
  switch (kind) {
    case kExchangeSchedule:
      if (auto* r = Padded<ScheduleRecord>(bytes)) return ScheduleValues(*r, prefs, values);
      return false;
    case kExchangePeriodSchedule:
      if (auto* r = Padded<PeriodScheduleRecord>(bytes)) return PeriodScheduleValues(*r, prefs, values);
      return false;
    case kExchangeToDo:
      if (auto* r = Padded<ToDoRecord>(bytes)) return ToDoValues(*r, prefs, values);
      return false;
    case kExchangeAnniversary:
      if (auto* r = Padded<HolidayRecord>(bytes)) return AnniversaryValues(*r, prefs, values);
      return false;
    default:
      return false;
  }
}

std::vector<char> TakeBlock(HGLOBAL block) {
  std::vector<char> bytes;
  SIZE_T size = GlobalSize(block);
  if (const char* p = static_cast<const char*>(GlobalLock(block))) {
    bytes.assign(p, p + size);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  // Zeros past the end: a short record reads as empty fields, and every text ends.
  bytes.resize(bytes.size() + 8, '\0');
  return bytes;
}

}  // namespace

TextExportOutcome ExportTextFile(const ExchangeFieldTableSet& tables, const DataPrefs* prefs,
                                 const TextExportRequest& request, const std::function<bool()>& cancelled) {
  TextExportOutcome outcome;
  int type = RecordTypeOf(request.kind);
  if (type == 0) {
    outcome.error = ERROR_NOT_SUPPORTED;
    return outcome;
  }
  ExportLines lines(tables, request.kind, request.layout, request.options);
  short selector[4] = {short(request.kind == kExchangePeriodSchedule ? 3 : 0), 0, 0, 0};
  short* condition = selector;
  int32_t range[2] = {request.range[0], request.range[1]};
  if (request.scope == kCursorDateRange) condition = reinterpret_cast<short*>(range);
  U_GetVRNRecCnt(type, request.scope, condition);
  HGLOBAL block = U_GetVRNRecord(type, request.scope, condition);
  std::vector<std::string> values;
  while (block != 0) {
    std::vector<char> bytes = TakeBlock(block);
    if (ValuesOf(request.kind, bytes, prefs, &values)) lines.AddRecord(values);
    if (cancelled && cancelled()) {
      outcome.cancelled = true;
      break;
    }
    block = U_GetVRNRecord(type, kCursorNext, condition);
  }
  // Ends a cursor left running by a cancel.
  if (outcome.cancelled) U_GetVRNRecCnt(type, kCursorNext, condition);
  int failed = ReplaceFileAtomically(NativePath(request.path.c_str()), lines.text());
  if (failed != 0) {
    outcome.error = ErrorFromErrno(failed);
    return outcome;
  }
  outcome.lines = lines.lineCount();
  return outcome;
}
