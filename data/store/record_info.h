// The size and place of a record without the record: what the *Info record calls fill.
#pragma once

#include <cstddef>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

#pragma pack(push, 1)
struct DBRecordInfo {
  int16_t type;
  RecKey key;
  int32_t length;    // the whole record's length, a large object's body included
  int32_t position;  // in the type's record file
};
#pragma pack(pop)
static_assert(sizeof(DBRecordInfo) == 18);
static_assert(offsetof(DBRecordInfo, key) == 2 && offsetof(DBRecordInfo, length) == 10 &&
              offsetof(DBRecordInfo, position) == 14);
