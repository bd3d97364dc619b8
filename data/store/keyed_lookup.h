// Looking up records of an open type by one of its named keys, for the record calls' own
// bookkeeping (pending deletions, owned records, links).
#pragma once

#include <functional>

#include "platform/base/types.h"

// Visits, in key order, every record of the open `type` whose key `keyName` equals that of
// `image` (a record-shaped buffer of the type's fixed size in the caller's layout, holding the
// key's parts). `visit` gets each record in the caller's layout and its length, and returns
// false to stop. Record order is selected again afterwards. The number of records visited;
// -1 when the type is not open or the key cannot be used (the engine's code as file error).
int ForEachByKey(int type, const char* keyName, const void* image,
                 const std::function<bool(const BYTE* record, DWORD length)>& visit);
// The same over the records whose key lies between that of `low` and that of `high`.
int ForEachInKeyRange(int type, const char* keyName, const void* low, const void* high,
                      const std::function<bool(const BYTE* record, DWORD length)>& visit);
