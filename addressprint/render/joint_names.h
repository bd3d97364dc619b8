// The joint names (連名) of an address as the name blocks print them: the record's head with
// its first slot, and its slots, read from the data file.
#pragma once

#include <cstdint>

#include "util/records/joint_name_record.h"
#include "data/core/rec_key.h"

inline constexpr size_t kJointHeaderBytes = 94;  // the head and the first slot

// 1 when the address (its key pair) has a joint-name record: its first 94 bytes go to `header`
// and its slots to `slots`. At most six slots are taken, and only as many as the record's bytes
// hold, whatever its count says; every text ends inside its field. 0 without a record (or
// without the key's second word), and for a record shorter than its head.
int ReadJointNameRecord(const RecKey& key, unsigned char (&header)[kJointHeaderBytes],
                        JointNameSlot (&slots)[kMaxJointNames]);
// The count of slots a read took.
int JointSlotCount(const unsigned char (&header)[kJointHeaderBytes]);
