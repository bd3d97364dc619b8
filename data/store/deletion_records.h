// Deletion information: a record of type 71 for each deleted record, so that a later
// synchronisation can pass the deletion on (type 72, network deletion information, has the same
// layout). Written through the record calls, which stamp its update time and user.
#pragma once

#include <cstddef>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

#pragma pack(push, 1)
struct DeleteInfo {
  RecKey key;  // issued for type 71 in the deleted record's division
  int16_t deletedType;
  RecKey deletedKey;
  int32_t division;
  int32_t updateTime;
  int32_t updateUser;
};
#pragma pack(pop)
static_assert(sizeof(DeleteInfo) == 30);
static_assert(offsetof(DeleteInfo, deletedType) == 8 && offsetof(DeleteInfo, deletedKey) == 10 &&
              offsetof(DeleteInfo, division) == 18 && offsetof(DeleteInfo, updateTime) == 22 &&
              offsetof(DeleteInfo, updateUser) == 26);

// Fills `info` for the deletion of the record `key` of `type` in `division`: zero-filled, a new
// type-71 key of the division, the deleted type, key and division. 1 filled; 0 when no
// deletion is recorded (type 71 itself, the built-in divisions 1 and 2); -1 when no key can be
// issued.
int MakeDeleteInfo(int type, const RecKey* key, int division, DeleteInfo* info);

// 1 when the deletion concerns data that never came from a server and is to be recorded: not
// type 71, a division without a server other than 1 and 2, a key without a server number.
int IsLocalDeletion(int type, const RecKey* key, int division);
