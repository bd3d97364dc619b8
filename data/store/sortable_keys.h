// Numeric key fields of stored records are held in the engine's sortable encoding (most
// significant byte first, sign inverted), so that the index orders them as numbers; callers
// always see them in native order.
#pragma once

#include "platform/base/types.h"

// Converts, in place, every numeric part (16-bit, 32-bit and floating) of every key of the
// type's logical file open at `slot`, except the key AddressKey, from native order to the
// sortable encoding. Parts that do not lie whole within the `length` bytes of the record are
// left alone. 1 done; 0 when the type is not stored or a key cannot be looked up (the engine's
// code is the file error), the record then possibly partly converted.
int EncodeRecordKeys(int type, SHORT slot, void* record, int selector, DWORD length);
// The reverse conversion, with the same rules.
int DecodeRecordKeys(int type, SHORT slot, void* record, int selector, DWORD length);
