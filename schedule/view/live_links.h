// Which records of a list have a live link: to a document, or to a record that can still be
// read. A long list asks once a line until it has asked as often as there are link records;
// from then on the links are read in one walk and looked up, so a list of ten thousand to-dos
// does not ask the data library ten thousand times.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "data/core/rec_key.h"

class CLiveLinks {
 public:
  CLiveLinks();
  // Whether a record (owner type 1 to 3) has a link to a document or to a readable record.
  bool Has(uint16_t ownerType, RecKey key);

 private:
  using Owner = std::pair<uint16_t, uint64_t>;
  struct Target {
    uint16_t type;
    RecKey key;
  };
  void ReadAll();
  static bool Live(uint16_t targetType, const RecKey& targetKey);

  uint32_t linkRecords_ = 0;
  uint32_t asked_ = 0;
  bool walked_ = false;
  std::multimap<Owner, Target> targets_;
};
