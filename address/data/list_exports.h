// What the address-printing library asks of the address book: record keys by scope and order,
// the display list's neighbours of a record and copies of records. Exported by name; every
// block returned is the receiver's to free. None of them changes the module's state.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// Scopes of the key table.
inline constexpr int32_t kAllRecordsScope = 0;
inline constexpr int32_t kSelectedScope = 1;
inline constexpr int32_t kMarkedScope = 2;
inline constexpr int32_t kResultRowsScope = 3;
inline constexpr int32_t kTickedResultRowsScope = 4;
// Orders: 1 by reading, any other value by company.
inline constexpr int32_t kReadingOrder = 1;
inline constexpr int32_t kCompanyOrder = 2;

// {int32 0, int32 count, count x key} of the scope's records in the order asked for; secret
// records only while the secret display is on. Null without loaded records or on a memory
// failure (after its message).
VRN_API HGLOBAL VrnAdrsGetKeyTable(int32_t scope, int32_t sort);
VRN_API int16_t VrnAdrsGetListCount();
// A copy of the record one place above the given one in the display list, or null.
VRN_API HGLOBAL VrnAdrsGetNextRecord(const int32_t* key);
// A copy of the record one place below it, or null.
VRN_API HGLOBAL VrnAdrsGetPriorRecord(const int32_t* key);
// A copy of the current record, or null.
VRN_API HGLOBAL VrnAdrsGetSelectRecord();
// The first display position of the record with that key; -1 when it is not listed.
VRN_API int32_t VrnAdrsKeyToListPos(const int32_t* key);
