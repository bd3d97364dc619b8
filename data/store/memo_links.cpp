#include "data/store/memo_links.h"

#include <cstring>
#include <optional>

#include "data/server/net_state.h"
#include "data/store/rec_key_helpers.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

constexpr DWORD kAfterLastChild = 0xFFFFFFFF;

RecKey LinkAt(const void* record, int offset) {
  RecKey key;
  memcpy(&key, static_cast<const uint8_t*>(record) + offset, sizeof key);
  return key;
}

void PutLink(void* record, int offset, const RecKey& key) {
  memcpy(static_cast<uint8_t*>(record) + offset, &key, sizeof key);
}

bool IsEmpty(const RecKey& key) { return IsNewRecKey(&key) != 0; }
bool IsSame(const RecKey& a, const RecKey& b) { return IsSameRecKey(&a, &b) != 0; }

// The owner's first and last links: the root keeps its owners in its sibling fields.
int FirstLinkOf(const RecKey& owner) {
  return IsEmpty(owner) ? kMemoNextLink : kMemoFirstChildLink;
}
int LastLinkOf(const RecKey& owner) {
  return IsEmpty(owner) ? kMemoPreviousLink : kMemoLastChildLink;
}

// A memo read through the record calls, freed with the object.
class StoredMemo {
 public:
  explicit StoredMemo(const RecKey& key) : block_(ReadDBRecord(kMemoRecordType, &key)) {
    if (block_ != 0) record_ = GlobalLock(block_);
  }
  ~StoredMemo() {
    if (block_ == 0) return;
    GlobalUnlock(block_);
    GlobalFree(block_);
  }
  StoredMemo(const StoredMemo&) = delete;
  StoredMemo& operator=(const StoredMemo&) = delete;

  bool IsRead() const { return record_ != nullptr; }
  RecKey Link(int offset) const { return LinkAt(record_, offset); }
  void SetLink(int offset, const RecKey& key) { PutLink(record_, offset, key); }
  bool Rewrite() {
    return RewriteDBRecord(kMemoRecordType, record_, static_cast<DWORD>(GlobalSize(block_))) == 1;
  }

 private:
  HGLOBAL block_;
  void* record_ = nullptr;
};

// Sets one link of a neighbour; false when it cannot be read or rewritten.
bool SetNeighbourLink(const RecKey& neighbour, int offset, const RecKey& value) {
  StoredMemo memo(neighbour);
  if (!memo.IsRead()) return false;
  memo.SetLink(offset, value);
  return memo.Rewrite();
}

// The changes an owner takes to its first and last links.
struct OwnerChange {
  std::optional<RecKey> first;
  std::optional<RecKey> last;
};

bool ApplyOwnerChange(const RecKey& owner, const OwnerChange& change) {
  if (!change.first && !change.last) return true;
  StoredMemo memo(owner);
  if (!memo.IsRead()) return false;
  if (change.first) memo.SetLink(FirstLinkOf(owner), *change.first);
  if (change.last) memo.SetLink(LastLinkOf(owner), *change.last);
  return memo.Rewrite();
}

bool IsAcceptable(const void* memo, DWORD size) {
  if (memo == nullptr || size < kMemoMinimumSize) return false;
  RecKey key = LinkAt(memo, 0);
  return !IsEmpty(key);
}

}  // namespace

int WriteMemoRecord(void* memo, DWORD size) {
  if (!IsAcceptable(memo, size)) return 0;
  RecKey owner = LinkAt(memo, kMemoOwnerLink);
  if (LinkAt(memo, kMemoPreviousLink).word[1] == kAfterLastChild) {
    // Under the root the last owner is the one to follow, so that no owner drops out of its
    // chain.
    StoredMemo stored(owner);
    PutLink(memo, kMemoPreviousLink,
            stored.IsRead() ? stored.Link(LastLinkOf(owner)) : RecKey{{0, 0}});
  }
  if (WriteDBRecord(kMemoRecordType, memo, size) != 1) return 0;
  RecKey key = LinkAt(memo, 0);
  RecKey previous = LinkAt(memo, kMemoPreviousLink);
  RecKey next = LinkAt(memo, kMemoNextLink);
  bool done = true;
  if (!IsEmpty(previous)) done = SetNeighbourLink(previous, kMemoNextLink, key) && done;
  if (!IsEmpty(next)) done = SetNeighbourLink(next, kMemoPreviousLink, key) && done;
  OwnerChange change;
  if (IsEmpty(previous)) change.first = key;
  if (IsEmpty(next)) change.last = key;
  done = ApplyOwnerChange(owner, change) && done;
  return done ? 1 : 0;
}

int RewriteMemoRecord(void* memo, DWORD size) {
  if (!IsAcceptable(memo, size)) return 0;
  RecKey key = LinkAt(memo, 0);
  RecKey oldOwner, oldNext, oldPrevious;
  {
    StoredMemo old(key);
    if (!old.IsRead()) return 0;
    oldOwner = old.Link(kMemoOwnerLink);
    oldNext = old.Link(kMemoNextLink);
    oldPrevious = old.Link(kMemoPreviousLink);
  }
  if (RewriteDBRecord(kMemoRecordType, memo, size) != 1) return 0;
  RecKey owner = LinkAt(memo, kMemoOwnerLink);
  RecKey next = LinkAt(memo, kMemoNextLink);
  RecKey previous = LinkAt(memo, kMemoPreviousLink);
  // A memo that changes owner leaves its old place and takes its new one even where a link
  // reads the same (an empty link names a different end in each owner).
  bool ownerChanged = !IsSame(owner, oldOwner);
  bool done = true;
  OwnerChange oldChange, newChange;
  if (ownerChanged || !IsSame(next, oldNext)) {
    if (!IsEmpty(oldNext))
      done = SetNeighbourLink(oldNext, kMemoPreviousLink, oldPrevious) && done;
    else
      oldChange.last = oldPrevious;
    if (!IsEmpty(next))
      done = SetNeighbourLink(next, kMemoPreviousLink, key) && done;
    else
      newChange.last = key;
  }
  if (ownerChanged || !IsSame(previous, oldPrevious)) {
    if (!IsEmpty(oldPrevious))
      done = SetNeighbourLink(oldPrevious, kMemoNextLink, oldNext) && done;
    else
      oldChange.first = oldNext;
    if (!IsEmpty(previous))
      done = SetNeighbourLink(previous, kMemoNextLink, key) && done;
    else
      newChange.first = key;
  }
  done = ApplyOwnerChange(oldOwner, oldChange) && done;
  done = ApplyOwnerChange(owner, newChange) && done;
  return done ? 1 : 0;
}

int DeleteMemoRecord(const RecKey* key) {
  if (key == nullptr || IsEmpty(*key)) return 0;
  int modeBefore = GetMessageEnable();
  RecKey owner, next, previous;
  {
    StoredMemo memo(*key);
    if (GetMessageEnable() != modeBefore) SetMessageEnable(modeBefore);
    if (!memo.IsRead()) return 0;
    owner = memo.Link(kMemoOwnerLink);
    next = memo.Link(kMemoNextLink);
    previous = memo.Link(kMemoPreviousLink);
  }
  int deleted = DeleteDBRecord(kMemoRecordType, key);
  if (deleted == 0 || deleted == -1) return 0;
  // A delete confirmed for all selected records silences the following ones; the link
  // updates must not undo that.
  int modeAfterDelete = GetMessageEnable();
  bool done = true;
  if (!IsEmpty(next)) done = SetNeighbourLink(next, kMemoPreviousLink, previous) && done;
  if (!IsEmpty(previous)) done = SetNeighbourLink(previous, kMemoNextLink, next) && done;
  OwnerChange change;
  if (IsEmpty(next)) change.last = previous;
  if (IsEmpty(previous)) change.first = next;
  done = ApplyOwnerChange(owner, change) && done;
  if (GetMessageEnable() != modeAfterDelete) SetMessageEnable(modeAfterDelete);
  return done ? 1 : 0;
}
