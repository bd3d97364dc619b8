#include "util/records/birthday_master.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "util/records/entry_records.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr char kSubjectEnd[] = " 誕生日";
constexpr size_t kSubjectEndBytes = sizeof kSubjectEnd - 1;

uint16_t WordAt(const std::vector<char>& bytes, size_t offset) {
  uint16_t value = 0;
  if (bytes.size() >= offset + sizeof value) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

}  // namespace

bool IsBirthdayMaster(const std::vector<char>& master) {
  constexpr size_t kSubjectAt = offsetof(RepeatRecord, subject);
  if (master.size() <= kSubjectAt) return false;
  if (WordAt(master, offsetof(RepeatRecord, entryKind)) != kRepeatOfSchedules ||
      WordAt(master, offsetof(RepeatRecord, repeatKind)) != kRepeatYearly)
    return false;
  const size_t length = strnlen(master.data() + kSubjectAt, master.size() - kSubjectAt);
  return length >= kSubjectEndBytes &&
         std::memcmp(master.data() + kSubjectAt + length - kSubjectEndBytes, kSubjectEnd, kSubjectEndBytes) == 0;
}
