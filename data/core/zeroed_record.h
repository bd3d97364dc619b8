// A fixed-layout record of zero bytes, to be filled field by field.
#pragma once

#include <cstring>
#include <type_traits>

// Made by clearing its bytes, not by value-initialisation: GCC 12 at -O2 has been seen to drop
// the stores that follow `Record record{};` into a packed record returned by value (its scalar
// replacement of aggregates), which the optimised test build showed.
template <class Record>
Record ZeroedRecord() {
  static_assert(std::is_trivially_copyable_v<Record>);
  Record record;
  std::memset(&record, 0, sizeof record);
  return record;
}
