#include "data/store/record_bookkeeping.h"

#include "data/core/library_state.h"
#include "data/store/data_type_state.h"

namespace {

int16_t ReadMode = kReadWholeRecords;

}  // namespace

int16_t GetFileHandle(int16_t type) {
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  return state == nullptr ? kTypeNotOpen : state->engineSlot;
}

BOOL GetFileDirty(int16_t type) {
  if (const DataTypeState* state = GetDataTypeState(type, kDataFileTable))
    return state->changed != 0;
  const DataTypeState* table = GetDataTypeTable(kDataFileTable);
  for (int i = 0; i < kStoredTypeCount; ++i)
    if (table[i].changed != 0) return TRUE;
  return FALSE;
}

void SetFileDirty(int16_t type, BOOL dirty) {
  if (DataTypeState* state = GetDataTypeState(type, kDataFileTable)) {
    state->changed = dirty;
    return;
  }
  DataTypeState* table = GetDataTypeTable(kDataFileTable);
  for (int i = 0; i < kStoredTypeCount; ++i) table[i].changed = dirty;
}

int16_t SetRecordType(int16_t mode) {
  int16_t previous = ReadMode;
  ReadMode = mode;
  return previous;
}

int16_t GetRecordType() { return ReadMode; }

int32_t SetSeverSkipMode(int32_t mode) {
  int32_t previous = Library().serverSkipMode;
  Library().serverSkipMode = mode;
  return previous;
}

int32_t GetSeverSkipMode() { return Library().serverSkipMode; }

int32_t SetKeepStampMode(int32_t keep) {
  int32_t previous = Library().keepStamps;
  Library().keepStamps = keep != 0 ? 1 : 0;
  return previous;
}
