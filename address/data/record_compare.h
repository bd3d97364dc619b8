// Whether the user changed an address: the fields a person sees and edits, not the key, the
// stamps or the bookkeeping bytes.
#pragma once

#include <cstdint>

#include "util/records/address_record.h"

// Non-zero when the records differ in any compared field, 0 when they are equal. The key, the
// related-records flag, the form, the carried values at 36 to 46 and the update stamps are not
// compared.
int32_t IsRecordChanged(const AddressRecord& a, const AddressRecord& b);
