// The size and place of one record, as the *Info calls report them without reading it.
#pragma once

#include <cstddef>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

#pragma pack(push, 1)
struct RecordInfo {
  int16_t type;
  RecKey key;
  int32_t length;    // the whole record's length, a body kept in the large-object store included
  int32_t position;  // in the type's record file
};
#pragma pack(pop)
static_assert(sizeof(RecordInfo) == 18);
static_assert(offsetof(RecordInfo, key) == 2 && offsetof(RecordInfo, length) == 10 &&
              offsetof(RecordInfo, position) == 14);
