#include "data/store/data_type_state.h"

#include <cstring>

#include "data/core/library_state.h"
#include "data/store/loading_guard.h"

namespace {

DataTypeState DataFileTypes[kStoredTypeCount];
DataTypeState ExchangeFileTypes[kStoredTypeCount];

void Reset(DataTypeState* table) {
  for (int i = 0; i < kStoredTypeCount; ++i) {
    std::memset(&table[i], 0, sizeof table[i]);
    table[i].type = RecordTypeAttrTable[i].type;
    table[i].engineSlot = kTypeNotOpen;
    table[i].state = -1;
  }
}

// Filled before any caller can look, whatever the order of static initialisation.
DataTypeState* Ready(DataTypeState* table) {
  if (table[0].type == 0) Reset(table);
  return table;
}

}  // namespace

DataTypeState* GetDataTypeTable(int selector) {
  if (selector == kDataFileTable) return Ready(DataFileTypes);
  if (selector == kExchangeFileTable) return Ready(ExchangeFileTypes);
  return nullptr;
}

DataTypeState* GetDataTypeState(int type, int selector) {
  DataTypeState* table = GetDataTypeTable(selector);
  int index = GetTypeTableIndex(type);
  return table == nullptr || index == kNoTypeIndex ? nullptr : &table[index];
}

void ResetDataTypeTable(int selector) {
  if (DataTypeState* table = GetDataTypeTable(selector)) Reset(table);
}

int GetFileTypeIndex(int type) {
  const DataTypeState* table = GetDataTypeTable(kDataFileTable);
  for (int i = 0; i < kStoredTypeCount; ++i)
    if (table[i].type == type) return i;
  return kNoTypeIndex;
}

int SelectorOfKind(int kind) { return kind == kExchangeFileKind ? kExchangeFileTable : kDataFileTable; }

bool TypeUnpackedAndClosed(int type) {
  const DataTypeState* state = GetDataTypeState(type, kDataFileTable);
  return Library().openOnDemand && state != nullptr && state->available && state->state == 0;
}
