// Reading the address record a key table names.
#pragma once

#include <cstdint>

#include "address/data/address_record.h"
#include "platform/base/types.h"

inline constexpr int16_t kAddressRecordType = 11;

// The record of the key pair; false when it is gone or not a whole address.
bool ReadAddressRecord(const int32_t* key, AddressRecord* out);
// The record in a movable block of its own (the receiver frees it); 0 when it cannot be read.
HGLOBAL ReadAddressBlock(const int32_t* key);
