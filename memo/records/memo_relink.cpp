#include "memo/records/memo_relink.h"

#include "memo/records/memo_link_session.h"

namespace {

constexpr size_t kOwnerLink = offsetof(MemoChain, owner);
constexpr size_t kPreviousLink = offsetof(MemoChain, previous);
constexpr size_t kNextLink = offsetof(MemoChain, next);

MemoRecord HeadOrNone(MemoLinkSession& session, const RecKey& key) {
  if (!HasKey(key)) return {};
  MemoRecord* memo = session.Get(key);
  return memo != nullptr ? *memo : MemoRecord();
}

// The memo the new one follows (the empty key: first), from the place asked for; false when
// the place names no child of the owner.
bool AfterOf(MemoLinkSession& session, const RecKey& ownerKey, const MemoPlace& place, RecKey* after) {
  MemoRecord* owner = session.Get(ownerKey);
  if (owner == nullptr) return false;
  switch (place.kind) {
    case MemoPlace::Kind::kFirst:
      *after = RecKey{};
      return true;
    case MemoPlace::Kind::kLast:
      *after = owner->Link(LastChildLinkOf(ownerKey));
      return true;
    case MemoPlace::Kind::kAfter:
    case MemoPlace::Kind::kBefore: {
      MemoRecord* sibling = HasKey(place.sibling) ? session.Get(place.sibling) : nullptr;
      // Whole keys: a memo of another owner with the same serial is no sibling.
      if (sibling == nullptr || !SameKey(sibling->Link(kOwnerLink), ownerKey)) return false;
      *after = place.kind == MemoPlace::Kind::kAfter ? place.sibling : sibling->Link(kPreviousLink);
      return true;
    }
  }
  return false;
}

}  // namespace

int RelinkMemo(RecordChangeSet& changes, MemoRecord& memo, MemoRelinkMode mode, const MemoPlace& place,
               MemoRelinkUndo* undo) {
  if (memo.empty() || !HasKey(memo.key())) return kRecordFailed;
  const RecKey key = memo.key();
  const RecKey ownerKey = memo.Link(kOwnerLink);
  MemoLinkSession session;
  MemoRecord* owner = session.Get(ownerKey);
  if (owner == nullptr || SameKey(ownerKey, key)) return kRecordFailed;
  MemoRelinkUndo step;
  step.mode = int(mode);
  step.memo = memo;
  step.owner = *owner;
  switch (mode) {
    case MemoRelinkMode::kInsert:
    case MemoRelinkMode::kInsertKeepingChildren: {
      RecKey after{};
      if (!AfterOf(session, ownerKey, place, &after)) return kRecordFailed;
      step.previous = HeadOrNone(session, after);
      step.next = HeadOrNone(session, HasKey(after) ? step.previous.Link(kNextLink)
                                                    : owner->Link(FirstChildLinkOf(ownerKey)));
      MemoRecord* held = session.Put(memo);
      if (mode == MemoRelinkMode::kInsert) {
        held->SetLink(offsetof(MemoChain, firstChild), RecKey{});
        held->SetLink(offsetof(MemoChain, lastChild), RecKey{});
      } else {
        step.lastInserted = key;
      }
      if (!session.LinkAfter(key, ownerKey, after)) return kRecordFailed;
      break;
    }
    case MemoRelinkMode::kCut:
    case MemoRelinkMode::kUnlink: {
      // The stored links say where it is: the caller's copy may be older.
      MemoRecord* stored = session.Get(key);
      if (stored == nullptr || !SameKey(stored->Link(kOwnerLink), ownerKey)) return kRecordFailed;
      step.previous = HeadOrNone(session, stored->Link(kPreviousLink));
      step.next = HeadOrNone(session, stored->Link(kNextLink));
      if ((HasKey(stored->Link(kPreviousLink)) && step.previous.empty()) ||
          (HasKey(stored->Link(kNextLink)) && step.next.empty()))
        return kRecordFailed;
      step.after = stored->Link(kPreviousLink);
      step.afterFlag = HasKey(step.after) ? 1 : -1;
      if (!session.Unlink(key, true)) return kRecordFailed;
      break;
    }
    case MemoRelinkMode::kOwnerOnly:
      session.Put(*owner);
      break;
    default:
      return kRecordFailed;
  }
  if (!session.Store(changes)) return kRecordFailed;
  if (mode == MemoRelinkMode::kInsert || mode == MemoRelinkMode::kInsertKeepingChildren) memo = *session.Get(key);
  if (undo != nullptr) *undo = std::move(step);
  return kRecordDone;
}

int RelinkMemo(MemoRecord& memo, MemoRelinkMode mode, const MemoPlace& place, MemoRelinkUndo* undo) {
  RecordChangeSet changes;
  MemoRecord relinked = memo;
  MemoRelinkUndo step;
  int result = RelinkMemo(changes, relinked, mode, place, &step);
  if (result != kRecordDone) return result;
  changes.Commit();
  memo = std::move(relinked);
  if (undo != nullptr) *undo = std::move(step);
  return result;
}
