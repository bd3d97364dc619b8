// What the print pages' record readers share: the division list handed to the finds, the walk
// over a find's records, and copies of records kept in the order of their sort keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/afx/collections.h"
#include "platform/afx/cstring.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"

// A movable block of the division ids (ended by 0) for the finds; the caller frees it.
HGLOBAL DivisionBlock(const std::vector<int>& divisions);

// Each record of `type` that a find of `findType` and then NEXT_FND gives, as its locked block,
// until none is left; every block is freed after its visit.
template <typename Visit>
void FindEach(int16_t type, int16_t findType, const void* query, Visit visit) {
  int16_t count = 0;
  for (HGLOBAL found = FindDBRecord(type, findType, query, &count, 0, 0, 0); found != 0;
       found = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    {
      LockedBlock block(found);
      visit(block);
    }
    GlobalFree(found);
  }
}

// Copies (made with std::malloc, a NUL after the bytes so that a cut subject still ends) put
// into `records` after the entries it held before and after every entry put in whose key is
// not greater, so equal keys keep the order they came in.
class SortedRecords {
 public:
  explicit SortedRecords(CPtrArray& records) : records_(records), base_(records.GetSize()) {}
  void Insert(const CString& key, const void* bytes, size_t size);

 private:
  CPtrArray& records_;
  int base_;
  std::vector<CString> keys_;
};
