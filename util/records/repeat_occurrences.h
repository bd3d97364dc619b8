// The occurrences of a repeat master as the data library finds them: the entries of the
// master's occurrence type that carry its key, read list by list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

#pragma pack(push, 1)
// The find key of the entries of a master.
struct OccurrenceFindKey {
  RecKey master;
  uint32_t hideSecret;  // 0: secret entries too
};
#pragma pack(pop)
static_assert(sizeof(OccurrenceFindKey) == 12);

// Calls `take` with the bytes and size of each record of `type` that the repeat find of
// `masterKey` returns, secret ones included, in the order found. The bytes are valid only
// during the call; the caller checks their size and that they name the master.
VRN_SHARED void ForEachFoundOccurrence(int16_t type, RecKey masterKey,
                                       const std::function<void(const void* bytes, size_t size)>& take);

// The entries of a master, in the order the data library finds them; a record that names
// another master is not taken.
VRN_SHARED std::vector<StoredEntry> FindOccurrences(const RepeatRecord& master);
// Whether a master stands alone by design (the daily to-do).
VRN_SHARED bool IsMasterAlone(const RepeatRecord& master);
