#include "data/store/type_contents.h"

#include "data/core/library_state.h"
#include "data/store/container_layout.h"
#include "data/store/data_type_state.h"
#include "platform/base/global_memory.h"

int IsDataTypeEmpty(int type, int selector, HGLOBAL header) {
  if (header == 0)
    header = selector == kExchangeFileTable ? Library().exchangeFileHeader : Library().dataFileHeader;
  int index = GetTypeTableIndex(type);
  if (header == 0 || index == kNoTypeIndex) return 1;
  if (GlobalSize(header) < sizeof(DataFileHeader)) return 0;
  const auto* fields = static_cast<const DataFileHeader*>(GlobalLock(header));
  if (fields == nullptr) return 0;
  int empty = IsTypeEmpty(*fields, index) ? 1 : 0;
  GlobalUnlock(header);
  return empty;
}
