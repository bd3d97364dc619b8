/*
 * Keeps a record as one run of bytes: the fixed part of its type, whose last two bytes are where
 * the subject begins, then the rest of the subject and two closing zero bytes. FromBytes and
 * SetSubject restore this shape whenever bytes come in or the subject changes. The field accessors
 * choose the struct by type and read the bytes in place.
 */
#include "util/records/stored_entry.h"

#include <cstring>

#include "util/record_change_set.h"

size_t EntryFixedSize(int16_t type) {
  switch (type) {
    case kScheduleType:
      return sizeof(ScheduleRecord);
    case kPeriodScheduleType:
      return sizeof(PeriodScheduleRecord);
    case kTodoType:
      return sizeof(ToDoRecord);
    case kRepeatType:
      return sizeof(RepeatRecord);
    default:
      return 0;
  }
}

// Needs one of the four known types: for another the size is 0 and the subtraction wraps round to
// a huge offset.
size_t StoredEntry::SubjectOffset() const { return EntryFixedSize(type_) - 2; }

StoredEntry::StoredEntry(int16_t type, const char* subject) : type_(type), bytes_(EntryFixedSize(type), 0) {
  // An unknown type leaves the entry without bytes, though type() still returns the value passed.
  if (!bytes_.empty()) SetSubject(subject);
}

StoredEntry StoredEntry::FromBytes(int16_t type, const void* bytes, size_t length) {
  StoredEntry entry;
  size_t fixed = EntryFixedSize(type);
  if (fixed == 0 || bytes == nullptr) return entry;
  entry.type_ = type;
  entry.bytes_.assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + length);
  if (entry.bytes_.size() < fixed) entry.bytes_.resize(fixed, 0);
  // The subject ends at its first zero byte, and one more zero byte follows it.
  size_t end = entry.SubjectOffset();
  while (end < entry.bytes_.size() && entry.bytes_[end] != '\0') ++end;
  // With a fixed part of 100 bytes the subject starts at 98: "abc" ends at 101 and the record
  // becomes 103 bytes, dropping whatever followed. An empty subject ends at 98 and leaves 100.
  entry.bytes_.resize(end + 2 > fixed ? end + 2 : fixed, 0);
  entry.bytes_[end] = '\0';
  entry.bytes_[end + 1] = '\0';
  return entry;
}

StoredEntry StoredEntry::Read(int16_t type, RecKey key) {
  std::vector<char> bytes = ReadStoredRecord(type, key);
  if (bytes.empty()) return StoredEntry();
  return FromBytes(type, bytes.data(), bytes.size());
}

RecKey StoredEntry::key() const {
  RecKey key{};
  if (!empty()) std::memcpy(&key, bytes_.data(), sizeof key);
  return key;
}

void StoredEntry::SetKey(RecKey key) { std::memcpy(bytes_.data(), &key, sizeof key); }

uint32_t StoredEntry::division() const {
  // Period schedules and to-dos are read through ScheduleRecord too, which relies on `division`
  // having the same offset in all three.
  return type_ == kRepeatType ? As<RepeatRecord>()->division : As<ScheduleRecord>()->division;
}

RecKey StoredEntry::repeatKey() const {
  switch (type_) {
    case kScheduleType:
      return As<ScheduleRecord>()->repeatKey;
    case kPeriodScheduleType:
      return As<PeriodScheduleRecord>()->repeatKey;
    case kTodoType:
      return As<ToDoRecord>()->repeatKey;
    default:
      return RecKey{{0, 0}};
  }
}

void StoredEntry::SetRepeatKey(RecKey key) {
  switch (type_) {
    case kScheduleType:
      As<ScheduleRecord>()->repeatKey = key;
      break;
    case kPeriodScheduleType:
      As<PeriodScheduleRecord>()->repeatKey = key;
      break;
    case kTodoType:
      As<ToDoRecord>()->repeatKey = key;
      break;
    default:
      break;
  }
}

RecordDate StoredEntry::firstDate() const {
  switch (type_) {
    case kScheduleType:
      return As<ScheduleRecord>()->date;
    case kPeriodScheduleType:
      return As<PeriodScheduleRecord>()->startDate;
    case kTodoType:
      return As<ToDoRecord>()->dueFrom;
    default:
      return As<RepeatRecord>()->firstDate;
  }
}

const char* StoredEntry::subject() const { return empty() ? "" : bytes_.data() + SubjectOffset(); }

void StoredEntry::SetSubject(const char* subject) {
  size_t length = subject != nullptr ? strnlen(subject, kMaxSubjectBytes) : 0;
  size_t offset = SubjectOffset();
  // The resize may move the bytes, so `subject` must not point into this entry.
  bytes_.resize(offset + length + 2);
  if (length != 0) std::memcpy(bytes_.data() + offset, subject, length);
  bytes_[offset + length] = '\0';
  bytes_[offset + length + 1] = '\0';
}
