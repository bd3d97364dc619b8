// The records that belong to an address and go with it: its congratulation and condolence log
// and its issue-history rows (both history records, told apart by their kind), its picture and
// its joint names.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "util/records/found_records.h"

struct AddressPart {
  int16_t type;
  RecKey key;
};

// The parts of the address of `address`, the log entries first, then the issue-history rows,
// the pictures and the joint names; each in the order the data library finds them.
VRN_SHARED std::vector<AddressPart> FindAddressParts(const RecKey& address);

// The word of an address find that picks the parts of one type: the kind of history record
// (0 issue history, 1 log), or the type itself for pictures (13) and joint names (14).
inline constexpr uint16_t kIssueHistoryPart = 0;
inline constexpr uint16_t kLogPart = 1;
inline constexpr uint16_t kPicturePart = 13;
inline constexpr uint16_t kJointNamesPart = 14;
// The whole stored parts of `type` of the address that the word picks, in the order found; only
// those that name the address.
VRN_SHARED std::vector<RecordBytes> FindAddressPartRecords(int16_t type, const RecKey& address, uint16_t word);
