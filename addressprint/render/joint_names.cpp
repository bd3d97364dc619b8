#include "addressprint/render/joint_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "util/records/joint_name_record.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kCountOffset = offsetof(JointNameHead, count);

}  // namespace

int JointSlotCount(const unsigned char (&header)[kJointHeaderBytes]) {
  uint16_t count = 0;
  std::memcpy(&count, header + kCountOffset, sizeof count);
  return std::min<int>(count, kMaxJointNames);
}

int ReadJointNameRecord(const RecKey& key, unsigned char (&header)[kJointHeaderBytes],
                        JointNameSlot (&slots)[kMaxJointNames]) {
  std::memset(header, 0, sizeof header);
  std::memset(slots, 0, sizeof slots);
  if (key.word[1] == 0) return 0;
  int16_t hits = 0;
  HGLOBAL block = FindDBRecord(kJointNamesType, ADRS_FND, &key, &hits, 0, 0, 0);
  if (block == 0) return 0;
  std::string bytes;
  if (const void* data = GlobalLock(block); data != nullptr) {
    bytes.assign(static_cast<const char*>(data), GlobalSize(block));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  if (hits <= 0 || bytes.size() < kJointHeaderBytes) return 0;
  // The record's own count is trusted only as far as its bytes and the six slots go.
  JointNameRecord record;
  if (ReadJointNameRecord(bytes.data(), bytes.size(), &record) == JointNameRead::kRefused) return 0;
  // The find answers by the address's key; the record must name that address too.
  if (record.head.addressKey.word[0] != key.word[0] || record.head.addressKey.word[1] != key.word[1]) return 0;
  std::memcpy(header, &record, kJointHeaderBytes);
  std::memcpy(slots, record.slots, sizeof slots);
  return 1;
}
