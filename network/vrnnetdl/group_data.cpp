/*
 * Finds and deletes the records that belong to one division. Hits runs a single find and keeps its
 * own copy of the result; GroupHasData asks whether there is one, and DeleteGroupData repeats it
 * until nothing is left. A top-level memo is taken out of its chain by UnlinkTopLevelMemo before
 * it is deleted. Changes go into the caller's change set, so after a false return it is the caller
 * who must undo the steps already made.
 */
#include "network/vrnnetdl/group_data.h"

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_record.h"

namespace {

constexpr int16_t kFindByDivision = 15;
constexpr int16_t kFindNext = 99;
constexpr int kGroupDataTypes[] = {kScheduleType, kPeriodScheduleType, kTodoType, kRepeatType, kHolidayType, kAddressType};

#pragma pack(push, 1)
struct DivisionFind {
  HGLOBAL divisions;  // zero-ended list of 32-bit division keys
  int32_t secretFilter;
};
#pragma pack(pop)
// Holds where a handle takes four bytes: 4 for the list and 4 for the filter.
static_assert(sizeof(DivisionFind) == 8);

// The hits of one find by division, copied out; empty when there are none.
class Hits {
 public:
  Hits(int16_t type, int16_t findType, DWORD division) {
    // Room for two 32-bit words: the key and the zero that ends the list, which GHND has already
    // cleared.
    HGLOBAL list = GlobalAlloc(GHND, 2 * sizeof(int32_t));
    if (list == 0) return;
    std::memcpy(GlobalLock(list), &division, sizeof division);
    GlobalUnlock(list);
    DivisionFind find{list, 0};
    int16_t count = 0;
    HGLOBAL hits = FindDBRecord(type, findType, &find, &count, 0, 0, 0);
    GlobalFree(list);
    if (hits == 0) return;
    size_t size = GlobalSize(hits);
    // The list must hold whole records of one size.
    if (count > 0 && size % size_t(count) == 0) {
      if (const auto* bytes = static_cast<const char*>(GlobalLock(hits)); bytes != nullptr) {
        // Three hits in 360 bytes give records of 120 bytes; 361 bytes do not divide evenly and
        // would have counted as no hits.
        stride_ = size / size_t(count);
        bytes_.assign(bytes, bytes + size);
        GlobalUnlock(hits);
      }
    }
    GlobalFree(hits);
  }
  // A stride of 0 marks an empty result and must be tested before the division.
  size_t count() const { return stride_ == 0 ? 0 : bytes_.size() / stride_; }
  // Takes the key from the first bytes of the hit; i must be below count().
  RecKey key(size_t i) const {
    RecKey key;
    std::memcpy(&key, bytes_.data() + i * stride_, sizeof key);
    return key;
  }

 private:
  std::vector<char> bytes_;
  size_t stride_ = 0;
};

// Links of the packed record are copied, never bound to.
RecKey LinkAt(const char* record, size_t offset) {
  RecKey key;
  std::memcpy(&key, record + offset, sizeof key);
  return key;
}

// Leaves the first word of the link as it was and replaces the four bytes after it.
void PutSecondWord(char* record, size_t offset, DWORD word) { std::memcpy(record + offset + sizeof(DWORD), &word, sizeof word); }

// Sets the second word of one link of a stored memo, locally, as part of the run.
bool SetLink(RecKey memo, size_t offset, DWORD word, RecordChangeSet& changes) {
  // Reads the memo afresh, so a link changed earlier in the run is not overwritten with an old
  // value.
  std::vector<char> record = ReadStoredRecord(kMemoType, memo);
  if (record.size() < kMemoRecordSize) return false;
  PutSecondWord(record.data(), offset, word);
  return changes.Rewrite(kMemoType + kLocalOnlyType, record.data(), DWORD(record.size())) == kRecordDone;
}

bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

}  // namespace

// Stops at the first type with a hit. For memos the find by division must come directly before the
// find for the next one, which continues from it.
bool GroupHasData(DWORD division) {
  for (int type : kGroupDataTypes) {
    if (Hits(int16_t(type), kFindByDivision, division).count() != 0) return true;
  }
  // Memos come one per find: the group's folder is the first, so only a second one is data.
  if (Hits(kMemoType, kFindByDivision, division).count() == 0) return false;
  return Hits(kMemoType, kFindNext, division).count() != 0;
}

// Closes the gap a memo leaves in its chain. In the chain A, B, C, removing B sets A's next to C
// and C's previous to A. Removing A sets the owner's next to B and clears B's previous, as A had
// none.
bool UnlinkTopLevelMemo(const void* record, RecordChangeSet& changes) {
  const auto* bytes = static_cast<const char*>(record);
  RecKey self = LinkAt(bytes, offsetof(MemoChain, key));
  RecKey next = LinkAt(bytes, offsetof(MemoChain, next));
  RecKey previous = LinkAt(bytes, offsetof(MemoChain, previous));
  std::vector<char> owner = ReadStoredRecord(kMemoType, LinkAt(bytes, offsetof(MemoChain, owner)));
  if (owner.size() < kMemoRecordSize) return false;
  bool ownerChanged = false;
  // Links are matched by their second word alone, the same word that PutSecondWord replaces.
  if (LinkAt(owner.data(), offsetof(MemoChain, next)).word[1] == self.word[1]) {
    PutSecondWord(owner.data(), offsetof(MemoChain, next), next.word[1]);
    ownerChanged = true;
  } else if (HasKey(previous) && !SetLink(previous, offsetof(MemoChain, next), next.word[1], changes)) {
    return false;
  }
  if (LinkAt(owner.data(), offsetof(MemoChain, previous)).word[1] == self.word[1]) {
    PutSecondWord(owner.data(), offsetof(MemoChain, previous), previous.word[1]);
    ownerChanged = true;
  } else if (HasKey(next) && !SetLink(next, offsetof(MemoChain, previous), previous.word[1], changes)) {
    return false;
  }
  // Both of the owner's links may have changed, as when the memo was the sole one, so the owner is
  // written once at the end, or not at all if neither did.
  return !ownerChanged ||
         changes.Rewrite(kMemoType + kLocalOnlyType, owner.data(), DWORD(owner.size())) == kRecordDone;
}

bool DeleteGroupData(DWORD division, RecordChangeSet& changes) {
  for (int type : kGroupDataTypes) {
    // Finds again after every pass until no record is left; a delete that fails leaves the
    // function, so the loop cannot spin on it.
    for (;;) {
      Hits hits(int16_t(type), kFindByDivision, division);
      if (hits.count() == 0) break;
      for (size_t i = 0; i < hits.count(); ++i) {
        if (!Deleted(changes.Delete(int16_t(type + kLocalOnlyType), hits.key(i)))) return false;
      }
    }
  }
  for (;;) {
    Hits memos(kMemoType, kFindByDivision, division);
    if (memos.count() == 0) break;
    for (size_t i = 0; i < memos.count(); ++i) {
      // The hit may be older than links rewritten for the memo before it.
      std::vector<char> memo = ReadStoredRecord(kMemoType, memos.key(i));
      if (memo.size() < kMemoRecordSize) return false;
      // A zero second word in the owner link marks a top-level memo. It is unlinked before the
      // delete because its own links tell which neighbours to join.
      if (LinkAt(memo.data(), offsetof(MemoChain, owner)).word[1] == 0 &&
          !UnlinkTopLevelMemo(memo.data(), changes)) {
        return false;
      }
      if (!Deleted(changes.Delete(kMemoType + kLocalOnlyType, memos.key(i)))) return false;
    }
  }
  return true;
}
