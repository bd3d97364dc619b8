// The records that belong to an address and go with it: its congratulation and condolence log
// and its issue-history rows (both history records, told apart by their kind), its picture and
// its joint names.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"

struct AddressPart {
  int16_t type;
  RecKey key;
};

// The parts of the address of `address`, the log entries first, then the issue-history rows,
// the pictures and the joint names; each in the order the data library finds them.
VRN_SHARED std::vector<AddressPart> FindAddressParts(const RecKey& address);
