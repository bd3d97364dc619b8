// The delete of one address with what belongs to it: its history rows, picture and links go in
// the same commit; its joint-name record goes once the address is gone.
#pragma once

#include <cstdint>

#include "address/data/address_record.h"

// Stages the delete of the address with its history rows of both kinds, its picture and its
// links in both directions in the pending change; false (after the memory message, nothing
// staged) when a block cannot be made.
bool StageAddressDelete(const AddressRecord& record);
// Deletes the joint-name records of a deleted address; false when the data store refused one.
bool DeleteJointNamesOf(const RecKey& address);
