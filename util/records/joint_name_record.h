// The joint names of an address (record type 14): up to six further names printed with it.
// Stored with 28 + 66 x count bytes, never fewer than 94; on the record clipboard every record
// takes 424 bytes, all six slots present. Every reader and writer of these records (the address
// module, its clipboard, the printing library) uses this one layout and this one reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/record_date.h"

#pragma pack(push, 1)
struct JointNameSlot {
  char name[32];
  AddressDate birthday;  // year 0: none
  char honorific[8];
  char relation[16];
  int16_t printFlag;  // 1: printed
  uint8_t reserved[2];
};
static_assert(sizeof(JointNameSlot) == 66);
static_assert(offsetof(JointNameSlot, birthday) == 32 && offsetof(JointNameSlot, honorific) == 38);
static_assert(offsetof(JointNameSlot, relation) == 46 && offsetof(JointNameSlot, printFlag) == 62);

struct JointNameHead {
  RecKey key;
  RecKey addressKey;
  int16_t printAll;  // 1: "御一同様" is printed
  int32_t updateTime;
  int32_t updateUser;
  uint16_t count;
};
static_assert(sizeof(JointNameHead) == 28);
static_assert(offsetof(JointNameHead, printAll) == 16 && offsetof(JointNameHead, count) == 26);

inline constexpr int kMaxJointNames = 6;

// The whole record with room for every slot: the clipboard block, and the form the module
// works on.
struct JointNameRecord {
  JointNameHead head;
  JointNameSlot slots[kMaxJointNames];
};
static_assert(sizeof(JointNameRecord) == 424);
#pragma pack(pop)

inline constexpr DWORD kJointNameClipBlock = sizeof(JointNameRecord);
inline constexpr DWORD kSmallestJointNameRecord = 94;

// What a read found.
enum class JointNameRead {
  kRefused,  // shorter than its head
  kWhole,    // every slot its count names
  kCut,      // it claims more than six slots or more than its bytes hold: those held, six at most
};

// The stored size of a record with `count` slots.
VRN_SHARED DWORD JointNameRecordSize(int count);
// A stored or pasted record read into `record`: the slots its bytes hold, six at most, with the
// count set to the slots taken. Slots beyond are zero and every text ends within its field, cut
// at a character boundary. Whoever would write the record back takes only a whole one.
VRN_SHARED JointNameRead ReadJointNameRecord(const void* bytes, size_t size, JointNameRecord* record);
// The records of a clipboard block of 424-byte records; a block whose size is no multiple of
// 424 or one of whose records is not whole gives none.
VRN_SHARED bool ReadJointNameClipboard(const void* bytes, size_t size, std::vector<JointNameRecord>* records);
