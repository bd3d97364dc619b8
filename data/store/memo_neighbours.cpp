#include "data/store/memo_neighbours.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/memo_links.h"
#include "data/store/rec_key_helpers.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

RecKey MemoLinkAt(const void* record, int offset) {
  RecKey key;
  memcpy(&key, static_cast<const uint8_t*>(record) + offset, sizeof key);
  return key;
}

void PutMemoLink(void* record, int offset, const RecKey& key) {
  memcpy(static_cast<uint8_t*>(record) + offset, &key, sizeof key);
}

// A memo the server numbered keeps its key in the first word and may have none in the second,
// so the key word in force decides.
bool IsEmptyMemoLink(const RecKey& key) { return GetRecordKeySerial(kMemoType, &key) == 0; }

int FirstLinkOf(const RecKey& owner) {
  return IsEmptyMemoLink(owner) ? kMemoNextLink : kMemoFirstChildLink;
}

int LastLinkOf(const RecKey& owner) {
  return IsEmptyMemoLink(owner) ? kMemoPreviousLink : kMemoLastChildLink;
}

StoredMemo::StoredMemo(const RecKey& key) : block_(ReadDBRecord(kMemoType, &key)) {
  if (block_ != 0) record_ = GlobalLock(block_);
}

StoredMemo::~StoredMemo() {
  if (block_ == 0) return;
  GlobalUnlock(block_);
  GlobalFree(block_);
}

bool StoredMemo::Rewrite(bool localOnly) {
  const int16_t type = localOnly ? int16_t(kMemoType + kLocalOnlyType) : int16_t(kMemoType);
  return RewriteDBRecord(type, record_, static_cast<DWORD>(GlobalSize(block_))) == 1;
}

bool SetNeighbourLink(const RecKey& neighbour, int offset, const RecKey& value, bool localOnly) {
  StoredMemo memo(neighbour);
  if (!memo.IsRead()) return false;
  memo.SetLink(offset, value);
  return memo.Rewrite(localOnly);
}

bool ApplyOwnerChange(const RecKey& owner, const OwnerChange& change, bool localOnly) {
  if (!change.first && !change.last) return true;
  StoredMemo memo(owner);
  if (!memo.IsRead()) return false;
  if (change.first) memo.SetLink(FirstLinkOf(owner), *change.first);
  if (change.last) memo.SetLink(LastLinkOf(owner), *change.last);
  return memo.Rewrite(localOnly);
}
