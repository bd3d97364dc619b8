// A category table of the schedule, period schedule or to-do entries as the alarm collection
// keeps it: copies of the 80-byte category entries, whose names become the alarms' titles
// and whose voice names their voices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kCategoryEntrySize = 80;

class CategoryTable {
 public:
  // Replaces the table by the whole entries of `data` (a trailing part entry is not taken).
  void Assign(const void* data, size_t size);
  void Clear() { bytes_.clear(); }
  size_t count() const { return bytes_.size() / kCategoryEntrySize; }
  // The name and the voice name of the entry with `id`; false (both left alone) when none.
  bool Find(uint32_t id, std::string* name, std::string* voice) const;

 private:
  std::vector<unsigned char> bytes_;
};
