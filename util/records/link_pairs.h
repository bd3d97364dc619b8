// Link pairs: a link between two records is stored twice, one link record owned by each end
// and targeting the other. What every module does with the pairs of its records: issuing their
// keys, writing a pair, reading a record's links from both ends, deleting them with their
// reverse records.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/link_records.h"

class RecordChangeSet;

// A new key for a link, its server number taken from the records it joins; false when the
// data library issues none.
VRN_SHARED bool IssueLinkKey(LinkRecord* link);

// The first stored link that matches `key`, if any.
VRN_SHARED bool FindFirstLink(const LinkFindKey& key, LinkRecord* link);

// Writes, as steps of `changes`, the link from the owner to the target and then its reverse,
// both zero-filled (no document path) under new keys. False at the first failure,
// with the reverse not written after a failed forward link: taking the run back leaves no half
// pair. `forwardKey`, when given, receives the forward link's key.
VRN_SHARED bool WriteLinkPair(RecordChangeSet& changes, uint16_t ownerType, RecKey ownerKey, uint16_t targetType,
                              RecKey targetKey, RecKey* forwardKey = nullptr);

// The stored links between a record and others, in both directions: its own and their reverse
// records.
VRN_SHARED std::vector<LinkRecord> LinksBothWays(int16_t type, const RecKey& key);

// Removes every link of a record and the reverse record of each; all of them or, on a failure,
// none (FALSE).
VRN_SHARED BOOL DeleteRecordLinks(int16_t ownerType, RecKey ownerKey);
// The same as steps of a larger run of changes; false at the first failure, after which the
// run is to be taken back.
VRN_SHARED bool DeleteRecordLinks(RecordChangeSet& changes, int16_t ownerType, RecKey ownerKey);
