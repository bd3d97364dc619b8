#include "exchange/export/text_export.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "exchange/export/address_values.h"
#include "exchange/export/export_lines.h"
#include "exchange/export/memo_values.h"
#include "exchange/export/record_values.h"
#include "platform/base/atomic_file.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "util/records/address_read.h"
#include "util/records/record_cursor.h"

namespace {

int RecordTypeOf(int kind) {
  switch (kind) {
    case kExchangeSchedule: return kScheduleType;
    case kExchangePeriodSchedule: return kPeriodScheduleType;
    case kExchangeToDo: return kTodoType;
    case kExchangeAnniversary: return kHolidayType;
    case kExchangeAddress: return kAddressType;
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

struct AddressInOrder {
  std::string reading;
  RecKey key;
};

// Addresses go out in the order of their readings: first every address's reading and whole
// key, then each address read again by its key (a server's address has a server key word).
void ExportAddresses(const ExchangeFieldTableSet& tables, const DataPrefs* prefs, std::vector<AddressInOrder> order,
                     ExportLines* lines, const std::function<bool()>& cancelled, bool* wasCancelled) {
  std::stable_sort(order.begin(), order.end(),
                   [](const AddressInOrder& a, const AddressInOrder& b) { return a.reading < b.reading; });
  std::vector<std::string> values;
  for (const AddressInOrder& entry : order) {
    AddressRecord record;
    if (ReadAddressRecord(entry.key, &record) && AddressValues(record, prefs, tables, &values)) lines->AddRecord(values);
    if (cancelled && cancelled()) {
      *wasCancelled = true;
      return;
    }
  }
}

std::vector<char> TakeBlock(HGLOBAL block);

// Every address of the data file: the address book keeps the batches of the other scopes, but
// all of them are the file's own.
std::vector<AddressInOrder> EveryAddress() {
  std::vector<AddressInOrder> addresses;
  int16_t hits = 0;
  for (HGLOBAL record = FindDBRecord(kAddressType, RKEY_FND, nullptr, &hits, 0, 0, 0); record != 0;
       record = FindDBRecord(kAddressType, NEXT_FND, nullptr, &hits, 0, 0, 0)) {
    std::vector<char> bytes = TakeBlock(record);
    if (auto* address = Padded<AddressRecord>(bytes)) {
      addresses.push_back({std::string(address->reading, strnlen(address->reading, sizeof address->reading)),
                           address->key});
    }
  }
  return addresses;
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
  if (request.kind == kExchangeMemo) {
    ExportLines lines(tables, request.kind, request.layout, request.options);
    // Only every memo: the memo pad answers the other scopes with its own keys.
    bool finished = request.scope != kCursorAllRecords ||
                    WalkMemoTree(prefs, nullptr, [&](const std::vector<std::string>& v) { lines.AddRecord(v); },
                                 cancelled);
    outcome.cancelled = !finished;
    int failed = ReplaceFileAtomically(NativePath(request.path.c_str()), lines.text());
    if (failed != 0) {
      outcome.error = ErrorFromErrno(failed);
      return outcome;
    }
    outcome.lines = lines.lineCount();
    return outcome;
  }
  if (type == 0) {
    outcome.error = ERROR_NOT_SUPPORTED;
    return outcome;
  }
  ExportLines lines(tables, request.kind, request.layout, request.options);
  short selector[4] = {short(request.kind == kExchangePeriodSchedule ? 3 : 0), 0, 0, 0};
  short* condition = selector;
  int32_t range[2] = {request.range[0], request.range[1]};
  if (request.scope == kCursorDateRange) condition = reinterpret_cast<short*>(range);
  bool everyAddress = request.kind == kExchangeAddress && request.scope == kCursorAllRecords;
  std::vector<AddressInOrder> addresses;
  if (everyAddress) addresses = EveryAddress();
  if (!everyAddress) U_GetVRNRecCnt(type, request.scope, condition);
  HGLOBAL block = everyAddress ? 0 : U_GetVRNRecord(type, request.scope, condition);
  std::vector<std::string> values;
  while (block != 0) {
    std::vector<char> bytes = TakeBlock(block);
    if (request.kind == kExchangeAddress) {
      if (auto* address = Padded<AddressRecord>(bytes)) {
        addresses.push_back({std::string(address->reading, strnlen(address->reading, sizeof address->reading)),
                             address->key});
      }
    } else if (ValuesOf(request.kind, bytes, prefs, &values)) {
      lines.AddRecord(values);
    }
    if (cancelled && cancelled()) {
      outcome.cancelled = true;
      break;
    }
    block = U_GetVRNRecord(type, kCursorNext, condition);
  }
  // Ends a cursor left running by a cancel.
  if (outcome.cancelled) U_GetVRNRecCnt(type, kCursorNext, condition);
  if (request.kind == kExchangeAddress && !outcome.cancelled) {
    ExportAddresses(tables, prefs, std::move(addresses), &lines, cancelled, &outcome.cancelled);
  }
  int failed = ReplaceFileAtomically(NativePath(request.path.c_str()), lines.text());
  if (failed != 0) {
    outcome.error = ErrorFromErrno(failed);
    return outcome;
  }
  outcome.lines = lines.lineCount();
  return outcome;
}
