#include "data/store/memo_links.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/memo_neighbours.h"
#include "data/store/rec_key_helpers.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"

namespace {

constexpr DWORD kAfterLastChild = 0xFFFFFFFF;

bool IsSame(const RecKey& a, const RecKey& b) { return IsSameRecKey(&a, &b) != 0; }

bool IsAcceptable(const void* memo, DWORD size) {
  if (memo == nullptr || size < kMemoMinimumSize) return false;
  RecKey key = MemoLinkAt(memo, 0);
  return !IsEmptyMemoLink(key);
}

// A memo of a server's division is issued with the server's number and no serial: the server
// numbers it when it receives it.
bool IsIssued(const void* memo, DWORD size) {
  if (IsAcceptable(memo, size)) return true;
  if (memo == nullptr || size < kMemoMinimumSize) return false;
  RecKey key = MemoLinkAt(memo, 0);
  return GetRecKeyServer(kMemoType, &key) != 0;
}

}  // namespace

int WriteMemoRecord(void* memo, DWORD size) {
  if (!IsIssued(memo, size)) return 0;
  RecKey owner = MemoLinkAt(memo, kMemoOwnerLink);
  if (MemoLinkAt(memo, kMemoPreviousLink).word[1] == kAfterLastChild) {
    // Under the root the last owner is the one to follow, so that no owner drops out of its
    // chain.
    StoredMemo stored(owner);
    PutMemoLink(memo, kMemoPreviousLink,
                stored.IsRead() ? stored.Link(LastLinkOf(owner)) : RecKey{{0, 0}});
  }
  if (WriteDBRecord(kMemoType, memo, size) != 1) return 0;
  RecKey key = MemoLinkAt(memo, 0);
  RecKey previous = MemoLinkAt(memo, kMemoPreviousLink);
  RecKey next = MemoLinkAt(memo, kMemoNextLink);
  bool done = true;
  if (!IsEmptyMemoLink(previous)) done = SetNeighbourLink(previous, kMemoNextLink, key) && done;
  if (!IsEmptyMemoLink(next)) done = SetNeighbourLink(next, kMemoPreviousLink, key) && done;
  OwnerChange change;
  if (IsEmptyMemoLink(previous)) change.first = key;
  if (IsEmptyMemoLink(next)) change.last = key;
  done = ApplyOwnerChange(owner, change) && done;
  return done ? 1 : 0;
}

int RewriteMemoRecord(void* memo, DWORD size) {
  if (!IsAcceptable(memo, size)) return 0;
  RecKey key = MemoLinkAt(memo, 0);
  RecKey oldOwner, oldNext, oldPrevious;
  {
    StoredMemo old(key);
    if (!old.IsRead()) return 0;
    oldOwner = old.Link(kMemoOwnerLink);
    oldNext = old.Link(kMemoNextLink);
    oldPrevious = old.Link(kMemoPreviousLink);
  }
  if (RewriteDBRecord(kMemoType, memo, size) != 1) return 0;
  RecKey owner = MemoLinkAt(memo, kMemoOwnerLink);
  RecKey next = MemoLinkAt(memo, kMemoNextLink);
  RecKey previous = MemoLinkAt(memo, kMemoPreviousLink);
  // A memo that changes owner leaves its old place and takes its new one even where a link
  // reads the same (an empty link names a different end in each owner).
  bool ownerChanged = !IsSame(owner, oldOwner);
  bool done = true;
  OwnerChange oldChange, newChange;
  if (ownerChanged || !IsSame(next, oldNext)) {
    if (!IsEmptyMemoLink(oldNext))
      done = SetNeighbourLink(oldNext, kMemoPreviousLink, oldPrevious) && done;
    else
      oldChange.last = oldPrevious;
    if (!IsEmptyMemoLink(next))
      done = SetNeighbourLink(next, kMemoPreviousLink, key) && done;
    else
      newChange.last = key;
  }
  if (ownerChanged || !IsSame(previous, oldPrevious)) {
    if (!IsEmptyMemoLink(oldPrevious))
      done = SetNeighbourLink(oldPrevious, kMemoNextLink, oldNext) && done;
    else
      oldChange.first = oldNext;
    if (!IsEmptyMemoLink(previous))
      done = SetNeighbourLink(previous, kMemoNextLink, key) && done;
    else
      newChange.first = key;
  }
  done = ApplyOwnerChange(oldOwner, oldChange) && done;
  done = ApplyOwnerChange(owner, newChange) && done;
  return done ? 1 : 0;
}

namespace {

int DeleteMemo(const RecKey* key, bool localOnly) {
  if (key == nullptr || IsEmptyMemoLink(*key)) return 0;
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
  const int16_t type = localOnly ? int16_t(kMemoType + kLocalOnlyType) : int16_t(kMemoType);
  int deleted = DeleteDBRecord(type, key);
  if (deleted == 0 || deleted == -1) return 0;
  // A delete confirmed for all selected records silences the following ones; the link
  // updates must not undo that.
  int modeAfterDelete = GetMessageEnable();
  bool done = true;
  if (!IsEmptyMemoLink(next)) done = SetNeighbourLink(next, kMemoPreviousLink, previous, localOnly) && done;
  if (!IsEmptyMemoLink(previous)) done = SetNeighbourLink(previous, kMemoNextLink, next, localOnly) && done;
  OwnerChange change;
  if (IsEmptyMemoLink(next)) change.last = previous;
  if (IsEmptyMemoLink(previous)) change.first = next;
  done = ApplyOwnerChange(owner, change, localOnly) && done;
  if (GetMessageEnable() != modeAfterDelete) SetMessageEnable(modeAfterDelete);
  return done ? 1 : 0;
}

}  // namespace

int DeleteMemoRecord(const RecKey* key) { return DeleteMemo(key, false); }

int DeleteLocalMemoRecord(const RecKey* key) { return DeleteMemo(key, true); }
