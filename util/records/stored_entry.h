// One schedule, period schedule, to-do or repeat master as the data library stores it: its
// record type and its bytes, with the fields every entry kind has read by type.
#pragma once

#include <cstddef>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/entry_records.h"

class VRN_SHARED StoredEntry {
 public:
  StoredEntry() = default;
  // A zeroed record of `type` (1 to 4) with `subject` (cut to kMaxSubjectBytes).
  StoredEntry(int16_t type, const char* subject);
  // A copy of a record's bytes as they come from outside: a record shorter than its type's
  // fixed part is filled up with zeros, and the subject is made to end inside the record.
  static StoredEntry FromBytes(int16_t type, const void* bytes, size_t length);
  // The stored record of `key`; empty when it cannot be read.
  static StoredEntry Read(int16_t type, RecKey key);

  bool empty() const { return bytes_.empty(); }
  int16_t type() const { return type_; }
  char* data() { return bytes_.data(); }
  const char* data() const { return bytes_.data(); }
  DWORD size() const { return static_cast<DWORD>(bytes_.size()); }

  // The record as its struct; the caller knows the type.
  template <typename Record>
  Record* As() {
    return reinterpret_cast<Record*>(bytes_.data());
  }
  template <typename Record>
  const Record* As() const {
    return reinterpret_cast<const Record*>(bytes_.data());
  }

  RecKey key() const;
  void SetKey(RecKey key);
  uint32_t division() const;
  // The master of an occurrence (zero for a single entry and for a master itself).
  RecKey repeatKey() const;
  void SetRepeatKey(RecKey key);
  // The day an entry falls on: a schedule's date, a period's start, a to-do's due-from date, a
  // master's first date.
  RecordDate firstDate() const;
  const char* subject() const;
  void SetSubject(const char* subject);

 private:
  size_t SubjectOffset() const;
  int16_t type_ = 0;
  std::vector<char> bytes_;
};

// The size of the fixed part (with the subject's two zero bytes) of an entry type, 0 for
// another type.
VRN_SHARED size_t EntryFixedSize(int16_t type);
