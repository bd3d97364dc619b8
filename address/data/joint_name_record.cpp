/*
 * Turns raw bytes from storage or the clipboard into fixed-size joint-name records. The clipboard
 * reader cuts its data into equal blocks and passes each to the single-record reader, which checks
 * the head's count before copying slots.
 */
#include "address/data/joint_name_record.h"

#include <cstring>

#include "address/data/text_fields.h"

// A negative count is sized like 0, and small counts are raised to the smallest record size.
DWORD JointNameRecordSize(int count) {
  DWORD size = sizeof(JointNameHead) + sizeof(JointNameSlot) * static_cast<DWORD>(count < 0 ? 0 : count);
  return size < kSmallestJointNameRecord ? kSmallestJointNameRecord : size;
}

bool ReadJointNameRecord(const void* bytes, size_t size, JointNameRecord* record) {
  if (bytes == nullptr || size < sizeof(JointNameHead)) return false;
  JointNameHead head;
  std::memcpy(&head, bytes, sizeof head);
  // The count must fit both the fixed slot array and the bytes supplied; until both hold, the
  // caller's record is untouched.
  if (head.count > kMaxJointNames || sizeof head + sizeof(JointNameSlot) * head.count > size) return false;
  // Slots beyond the count are left zeroed, not with the caller's earlier contents.
  std::memset(record, 0, sizeof *record);
  record->head = head;
  std::memcpy(record->slots, static_cast<const char*>(bytes) + sizeof head, sizeof(JointNameSlot) * head.count);
  for (JointNameSlot& slot : record->slots) {
    TerminateField(slot.name);
    TerminateField(slot.honorific);
    TerminateField(slot.relation);
  }
  return true;
}

bool ReadJointNameClipboard(const void* bytes, size_t size, std::vector<JointNameRecord>* records) {
  records->clear();
  // A size of 0 passes and gives an empty list with true.
  if (size % kJointNameClipBlock != 0) return false;
  // Blocks are read into a local list, so one bad block returns false and leaves the caller's list
  // empty, not half filled.
  std::vector<JointNameRecord> read(size / kJointNameClipBlock);
  for (size_t i = 0; i < read.size(); ++i)
    if (!ReadJointNameRecord(static_cast<const char*>(bytes) + i * kJointNameClipBlock, kJointNameClipBlock, &read[i]))
      return false;
  *records = std::move(read);
  return true;
}
