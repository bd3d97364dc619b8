#include "data/store/exchange_records.h"

#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/record_names.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/store/data_type_state.h"
#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_dump.h"
#include "data/store/record_helpers.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "platform/base/clock.h"

namespace {

constexpr UINT kWriteErrorMessage = 101;
constexpr int32_t kErrorDuplicateKey = -110;

const char* Outcome(bool ok) { return ok ? "成功" : "失敗"; }

// A word of the record's key: 0 the server's key, 1 the data file's.
DWORD KeyWordOf(const void* record, int word) {
  if (record == nullptr) return 0;
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  return key.word[word];
}

// The state of a type that is open in the exchange file, or null with file error -602.
DataTypeState* OpenExchangeType(int type) {
  DataTypeState* state = GetDataTypeState(type, kExchangeFileTable);
  if (state != nullptr && state->engineSlot != kTypeNotOpen) return state;
  SetFileError(kIsamBadSlot);
  return nullptr;
}

// The bytes the engine is to store for a record. A memo or picture is handed to the exchange
// file's large-object store in a copy, so that the stub that replaces a large body never
// lands in the caller's record.
class StoredForm {
 public:
  // `always`: every memo and picture passes through the store (a rewrite, which may shrink a
  // large body below the limit and so release its entry). False when the body was not stored.
  bool Make(int type, const void* record, DWORD size, bool always) {
    record_ = record;
    size_ = size;
    bool large = IsLargeObjectRecord(type, size);
    bool holdsBody = type == kMemoType || type == kPictureType;
    if (!large && !(always && holdsBody)) return true;
    const auto* bytes = static_cast<const BYTE*>(record);
    copy_.assign(bytes, bytes + size);
    hold_.emplace(kExchangeFileKind);
    if (WriteBitmapData(kExchangeFileKind, type, copy_.data(), size) == 0) return false;
    record_ = copy_.data();
    if (large) size_ = LargeObjectStoredLength(type);
    return true;
  }
  const void* record() const { return record_; }
  DWORD size() const { return size_; }
  // The record the engine refused or could not store: the store goes back to what it was.
  void Undo() {
    if (hold_) hold_->Restore();
  }

 private:
  std::optional<LargeObjectHold> hold_;
  std::vector<BYTE> copy_;
  const void* record_ = nullptr;
  DWORD size_ = 0;
};

void StampUpdateTime(int type, void* record) {
  StoreRecordUpdateTime(type, record, static_cast<int32_t>(ClockSeconds()));
}

}  // namespace

HGLOBAL ReadIEPortRecord(int16_t type, const RecKey* key) {
  DebugPrintf("[ReadIEPortRecord]: Start Type=%s, Key=%08x", GetRecName(type),
              key != nullptr ? key->word[1] : 0);
  ClearFileError();
  HGLOBAL block = 0;
  if (key != nullptr && OpenExchangeType(type) != nullptr)
    block = ReadOpenTypeRecord(type, key, kExchangeFileTable, GetRecordType() == kReadMemoStubs);
  DebugPrintf("[ReadIEPortRecord]: Exit result=%s code=%d", Outcome(block != 0), GetFileError());
  return block;
}

BOOL WriteIEPortRecord(int16_t type, void* record, DWORD size) {
  DebugPrintf("[WriteIEPortRecord]: Start Type=%s, Key=%08X", GetRecName(type), KeyWordOf(record, 1));
  Debug_RecDump(type, record, "");
  ClearFileError();
  bool done = false;
  DataTypeState* state = record != nullptr ? OpenExchangeType(type) : nullptr;
  if (state != nullptr) {
    StampUpdateTime(type, record);
    StoredForm stored;
    LONG position = 0;
    if (stored.Make(type, record, size, false) &&
        WriteEngineRecord(type, kExchangeFileTable, state->engineSlot, stored.record(),
                          stored.size(), &position) == 1) {
      state->changed = 1;
      done = true;
    }
    if (!done) stored.Undo();
  }
  int32_t code = GetFileError();
  if (!done && code != 0 && code != kErrorDuplicateKey)
    ShowRecordIoError(type, kWriteErrorMessage, static_cast<int>(KeyWordOf(record, 0)), code);
  DebugPrintf("[WriteIEPortRecord]: Exit result=%s code=%d", Outcome(done), GetFileError());
  return done ? TRUE : FALSE;
}

BOOL RewriteIEPortRecord(int16_t type, void* record, DWORD size) {
  DebugPrintf("[RewriteIEPortRecord]: Start Type=%s, Key=%08X", GetRecName(type), KeyWordOf(record, 1));
  ClearFileError();
  bool done = false;
  DataTypeState* state = record != nullptr ? OpenExchangeType(type) : nullptr;
  if (state != nullptr) {
    RecKey key;
    std::memcpy(&key, record, sizeof key);
    if (LocateRecord(type, state->engineSlot, &key, 1, kExchangeFileTable) == 1) {
      StampUpdateTime(type, record);
      StoredForm stored;
      LONG position = 0;
      if (stored.Make(type, record, size, true) &&
          RewriteEngineRecord(type, kExchangeFileTable, state->engineSlot, stored.record(),
                              stored.size(), &position) == 1) {
        state->changed = 1;
        done = true;
      }
      if (!done) stored.Undo();
      // A failed large-object store leaves the record locked; others must get it at once.
      if (!done) ReleaseLocatedRecord(state->engineSlot);
    }
  }
  int32_t code = GetFileError();
  if (!done && code != 0)
    ShowRecordIoError(type, kWriteErrorMessage, static_cast<int>(KeyWordOf(record, 0)), code);
  DebugPrintf("[RewriteIEPortRecord]: Exit result=%s code=%d", Outcome(done), GetFileError());
  return done ? TRUE : FALSE;
}

BOOL ReadIEPortRecordInfo(int16_t type, const RecKey* key, RecordInfo* info) {
  ClearFileError();
  if (key == nullptr || info == nullptr) return FALSE;
  return ReadOpenTypeInfo(type, key, kExchangeFileTable, info) ? TRUE : FALSE;
}
