#include "addressprint/render/joint_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kSlotsOffset = offsetof(JointNameRecord, slots);
constexpr size_t kCountOffset = offsetof(JointNameHead, count);

// A text of a fixed field ends inside it.
template <size_t N>
void EndInside(char (&field)[N]) {
  size_t end = strnlen(field, N);
  if (end == N) end = N - 1;
  std::memset(field + end, 0, N - end);
}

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
  JointNameHead head;
  std::memcpy(&head, bytes.data(), sizeof head);
  // The find answers by the address's key; the record must name that address too.
  if (head.addressKey.word[0] != key.word[0] || head.addressKey.word[1] != key.word[1]) return 0;
  std::memcpy(header, bytes.data(), kJointHeaderBytes);
  // The record's own count is trusted only as far as its bytes and the six slots go.
  const size_t held = (bytes.size() - kSlotsOffset) / sizeof(JointNameSlot);
  const int count = int(std::min<size_t>({size_t(JointSlotCount(header)), held, size_t(kMaxJointNames)}));
  const uint16_t taken = uint16_t(count);
  std::memcpy(header + kCountOffset, &taken, sizeof taken);
  for (int i = 0; i < count; ++i) {
    std::memcpy(&slots[i], bytes.data() + kSlotsOffset + size_t(i) * sizeof(JointNameSlot), sizeof(JointNameSlot));
    EndInside(slots[i].name);
    EndInside(slots[i].honorific);
  }
  return 1;
}
