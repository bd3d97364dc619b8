#include "util/records/joint_name_record.h"

#include <algorithm>
#include <cstring>

#include "util/records/field_text.h"

DWORD JointNameRecordSize(int count) {
  DWORD size = sizeof(JointNameHead) + sizeof(JointNameSlot) * static_cast<DWORD>(count < 0 ? 0 : count);
  return size < kSmallestJointNameRecord ? kSmallestJointNameRecord : size;
}

JointNameRead ReadJointNameRecord(const void* bytes, size_t size, JointNameRecord* record) {
  std::memset(record, 0, sizeof *record);
  if (bytes == nullptr || size < sizeof(JointNameHead)) return JointNameRead::kRefused;
  JointNameHead head;
  std::memcpy(&head, bytes, sizeof head);
  const size_t held = (size - sizeof head) / sizeof(JointNameSlot);
  const size_t taken = std::min<size_t>({head.count, held, size_t(kMaxJointNames)});
  const bool whole = taken == head.count;
  head.count = uint16_t(taken);
  record->head = head;
  std::memcpy(record->slots, static_cast<const char*>(bytes) + sizeof head, sizeof(JointNameSlot) * taken);
  for (JointNameSlot& slot : record->slots) {
    TerminateField(slot.name);
    TerminateField(slot.honorific);
    TerminateField(slot.relation);
  }
  return whole ? JointNameRead::kWhole : JointNameRead::kCut;
}

bool ReadJointNameClipboard(const void* bytes, size_t size, std::vector<JointNameRecord>* records) {
  records->clear();
  if (size % kJointNameClipBlock != 0) return false;
  std::vector<JointNameRecord> read(size / kJointNameClipBlock);
  for (size_t i = 0; i < read.size(); ++i)
    if (ReadJointNameRecord(static_cast<const char*>(bytes) + i * kJointNameClipBlock, kJointNameClipBlock,
                            &read[i]) != JointNameRead::kWhole)
      return false;
  *records = std::move(read);
  return true;
}
