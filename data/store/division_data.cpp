/*
 * Removes divisions from the local data file: the records type by type, then for a server's
 * divisions the division record and the entry in the preferences. Each type is emptied in rounds
 * of find and delete until a find returns nothing. Every delete and rewrite adds the local-only
 * flag to the type. An entry leaves the list only after its data and its record are gone, so a
 * division that failed part way is still listed and can be removed by a later call.
 */
#include "data/store/division_data.h"

#include <cstring>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr int16_t kFindByDivision = 15;
// Byte offsets of the link keys in a memo record. In the owner's record the same two offsets hold
// the ends of the chain: the first memo at 18, the last at 26.
constexpr int kMemoNext = 18;
constexpr int kMemoPrevious = 26;
constexpr int kMemoOwner = 50;
constexpr int kRemovedState = 2;
constexpr int kDivisionDataTypes[] = {1, 2, 3, 4, 5, 11, 21};

// Copied bytewise because a key can lie at an offset that is not aligned, such as 18 or 50.
RecKey KeyAt(const uint8_t* record, int offset) {
  RecKey key;
  memcpy(&key, record + offset, sizeof key);
  return key;
}

DWORD SecondWordAt(const uint8_t* record, int offset) { return KeyAt(record, offset).word[1]; }

// Leaves the first word of the key as it is; a word of 0 marks the link as empty.
void PutSecondWordAt(uint8_t* record, int offset, DWORD word) {
  memcpy(record + offset + sizeof(DWORD), &word, sizeof word);
}

// Sets the second word of one link of a memo and rewrites it locally.
void SetMemoLink(const RecKey& memo, int offset, DWORD word) {
  HGLOBAL block = ReadDBRecord(kMemoType, &memo);
  if (block == 0) return;
  auto* record = static_cast<uint8_t*>(GlobalLock(block));
  PutSecondWordAt(record, offset, word);
  RewriteDBRecord(kMemoType + kLocalOnlyType, record, static_cast<DWORD>(GlobalSize(block)));
  GlobalUnlock(block);
  GlobalFree(block);
}

// Takes a top-level memo out of the chain of its owner (the root record).
void UnlinkTopLevelMemo(const uint8_t* memo) {
  // Example with the chain A, B, C: taking out B sets A's next to C and C's previous to A, and the
  // owner is not rewritten. Taking out A sets the owner's first to B and B's previous to 0.
  DWORD self = SecondWordAt(memo, 0);
  DWORD next = SecondWordAt(memo, kMemoNext);
  DWORD previous = SecondWordAt(memo, kMemoPrevious);
  RecKey ownerKey = KeyAt(memo, kMemoOwner);
  HGLOBAL block = ReadDBRecord(kMemoType, &ownerKey);
  if (block == 0) return;
  auto* owner = static_cast<uint8_t*>(GlobalLock(block));
  bool ownerChanged = false;
  if (SecondWordAt(owner, kMemoNext) == self) {
    PutSecondWordAt(owner, kMemoNext, next);
    ownerChanged = true;
  } else if (previous != 0) {
    SetMemoLink(KeyAt(memo, kMemoPrevious), kMemoNext, next);
  }
  // Tested apart from the first link, because a memo that is alone in the chain is both its first
  // and its last; both owner links then become 0.
  if (SecondWordAt(owner, kMemoPrevious) == self) {
    PutSecondWordAt(owner, kMemoPrevious, previous);
    ownerChanged = true;
  } else if (next != 0) {
    SetMemoLink(KeyAt(memo, kMemoNext), kMemoPrevious, previous);
  }
  if (ownerChanged)
    RewriteDBRecord(kMemoType + kLocalOnlyType, owner, static_cast<DWORD>(GlobalSize(block)));
  GlobalUnlock(block);
  GlobalFree(block);
}

// A find argument of find type 15: the handle of a zero-ended list of division keys, then a
// secret filter (0: secret records are found too).
struct DivisionFind {
  HGLOBAL divisions;
  int32_t secretFilter;
};

// Deletes the records of one type of the division; false when a round deleted nothing of
// what it found.
bool DeleteTypeData(int type, int division) {
  // Room for two numbers: GHND zero-fills the block, so the second one ends the list after the
  // division.
  HGLOBAL list = GlobalAlloc(GHND, 2 * sizeof(int32_t));
  if (list == 0) return false;
  memcpy(GlobalLock(list), &division, sizeof division);
  GlobalUnlock(list);
  DivisionFind find{list, 0};
  bool done = true;
  for (;;) {
    int16_t count = 0;
    HGLOBAL hits =
        FindDBRecord(static_cast<int16_t>(type), kFindByDivision, &find, &count, 0, 0, 0);
    if (hits == 0 || count <= 0) {
      if (hits != 0) GlobalFree(hits);
      break;
    }
    // The hits lie one after another in equal slots, so the slot size follows from the block: 3
    // hits in 300 bytes lie 100 bytes apart.
    size_t stride = GlobalSize(hits) / static_cast<size_t>(count);
    auto* records = static_cast<const uint8_t*>(GlobalLock(hits));
    int deleted = 0;
    for (int i = 0; records != nullptr && i < count; ++i) {
      const uint8_t* record = records + i * stride;
      // Must come before the delete, as it uses the links the memo carries. An owner key with
      // second word 0 marks a top-level memo.
      if (type == kMemoType && SecondWordAt(record, kMemoOwner) == 0) UnlinkTopLevelMemo(record);
      RecKey key = KeyAt(record, 0);
      int result = DeleteDBRecord(static_cast<int16_t>(type + kLocalOnlyType), &key);
      if (result != 0 && result != -1) ++deleted;
    }
    if (records != nullptr) GlobalUnlock(hits);
    GlobalFree(hits);
    // A record that cannot be deleted would be found again for ever.
    if (deleted == 0) {
      done = false;
      break;
    }
  }
  GlobalFree(list);
  return done;
}

bool StillStored(int type, const RecKey& key) {
  HGLOBAL block = ReadDBRecord(static_cast<int16_t>(type), &key);
  if (block == 0) return false;
  GlobalFree(block);
  return true;
}

}  // namespace

int DeleteDivisionData(int division) {
  bool done = true;
  // The call stands left of `&&`, so the remaining types are still deleted after one has failed.
  for (int type : kDivisionDataTypes) done = DeleteTypeData(type, division) && done;
  return done ? 1 : 0;
}

int RemoveServerDivisions(int server) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0 || server == 0) return 1;
  std::vector<DivisionInf> entries(prefs->divisionCount);
  // The stored count may exceed what the block holds; the smaller of the two bounds the copy.
  size_t held = GlobalSize(prefs->divisions) / sizeof(DivisionInf);
  if (held < entries.size()) entries.resize(held);
  memcpy(entries.data(), GlobalLock(prefs->divisions), entries.size() * sizeof(DivisionInf));
  GlobalUnlock(prefs->divisions);

  bool done = true;
  for (DivisionInf& entry : entries) {
    // Works on the copy, so the list in the preferences stays unchanged while records are being
    // deleted.
    if (entry.serverNumber != static_cast<DWORD>(server)) continue;
    if (!DeleteDivisionData(static_cast<int>(entry.key))) {
      done = false;
      continue;
    }
    RecKey key;
    memcpy(&key, entry.recordKey, sizeof key);
    int result = DeleteDBRecord(kDivisionType + kLocalOnlyType, &key);
    // A delete that reports failure is accepted when the record can no longer be read, for
    // instance because it was already gone. Only a record still present keeps its entry.
    if ((result == 0 || result == -1) && StillStored(kDivisionType, key)) {
      done = false;
      continue;
    }
    entry.state = kRemovedState;
  }

  std::vector<DivisionInf> kept;
  for (const DivisionInf& entry : entries)
    if (entry.state != kRemovedState) kept.push_back(entry);
  HGLOBAL block = 0;
  // With no entry left the list becomes handle 0 with count 0, not an empty block.
  if (!kept.empty()) {
    block = GlobalAlloc(GHND, kept.size() * sizeof(DivisionInf));
    if (block == 0) {
      SetFileError(static_cast<int32_t>(GetLastError()));
      return 0;
    }
    memcpy(GlobalLock(block), kept.data(), kept.size() * sizeof(DivisionInf));
    GlobalUnlock(block);
  }
  // The old block is freed only once its replacement is complete; a failed allocation above
  // returns with the old list in place.
  GlobalFree(prefs->divisions);
  prefs->divisions = block;
  prefs->divisionCount = static_cast<uint16_t>(kept.size());
  return done ? 1 : 0;
}
