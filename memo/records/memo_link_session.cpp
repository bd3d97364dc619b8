#include "memo/records/memo_link_session.h"

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "memo/records/record_read_mode.h"

namespace {

RecKey SynchroKeyOf(const RecKey& memo) { return RecKey{{DWORD(kMemoType), memo.word[1]}}; }

}  // namespace

size_t FirstChildLinkOf(const RecKey& owner) {
  return HasKey(owner) ? offsetof(MemoChain, firstChild) : offsetof(MemoChain, next);
}

size_t LastChildLinkOf(const RecKey& owner) {
  return HasKey(owner) ? offsetof(MemoChain, lastChild) : offsetof(MemoChain, previous);
}

MemoRecord* MemoLinkSession::Get(const RecKey& key) {
  auto found = held_.find(PackedKey(key));
  if (found == held_.end()) {
    MemoRecord memo = MemoRecord::ReadHead(key);
    if (memo.empty()) return nullptr;
    found = held_.emplace(PackedKey(key), Held{std::move(memo), false}).first;
  }
  return &found->second.memo;
}

MemoRecord* MemoLinkSession::Put(const MemoRecord& memo) {
  if (memo.empty()) return nullptr;
  Held& held = held_[PackedKey(memo.key())];
  held.memo = memo;
  held.changed = true;
  return &held.memo;
}

MemoRecord* MemoLinkSession::Change(const RecKey& key) {
  MemoRecord* memo = Get(key);
  if (memo != nullptr) held_[PackedKey(key)].changed = true;
  return memo;
}

bool MemoLinkSession::SetDivision(const RecKey& key, int32_t division) {
  MemoRecord* memo = Get(key);
  if (memo == nullptr) return false;
  if (memo->chain().division != division) Change(key)->chain().division = division;
  return true;
}

bool MemoLinkSession::Unlink(const RecKey& key, bool keepMemo) {
  MemoRecord* memo = keepMemo ? Get(key) : Change(key);
  if (memo == nullptr) return false;
  RecKey ownerKey = memo->Link(offsetof(MemoChain, owner));
  RecKey previous = memo->Link(offsetof(MemoChain, previous));
  RecKey next = memo->Link(offsetof(MemoChain, next));
  MemoRecord* owner = Change(ownerKey);
  if (owner == nullptr) return false;
  if (HasKey(previous)) {
    MemoRecord* before = Change(previous);
    if (before == nullptr) return false;
    before->SetLink(offsetof(MemoChain, next), next);
  } else {
    owner->SetLink(FirstChildLinkOf(ownerKey), next);
  }
  if (HasKey(next)) {
    MemoRecord* after = Change(next);
    if (after == nullptr) return false;
    after->SetLink(offsetof(MemoChain, previous), previous);
  } else {
    owner->SetLink(LastChildLinkOf(ownerKey), previous);
  }
  if (keepMemo) return true;
  memo = Get(key);
  memo->SetLink(offsetof(MemoChain, previous), RecKey{});
  memo->SetLink(offsetof(MemoChain, next), RecKey{});
  memo->SetLink(offsetof(MemoChain, owner), RecKey{});
  return true;
}

bool MemoLinkSession::LinkAfter(const RecKey& key, const RecKey& ownerKey, const RecKey& after) {
  MemoRecord* owner = Change(ownerKey);
  if (owner == nullptr || Change(key) == nullptr) return false;
  RecKey next = HasKey(after) ? RecKey{} : owner->Link(FirstChildLinkOf(ownerKey));
  if (HasKey(after)) {
    MemoRecord* before = Change(after);
    if (before == nullptr) return false;
    next = before->Link(offsetof(MemoChain, next));
    before->SetLink(offsetof(MemoChain, next), key);
  } else {
    owner->SetLink(FirstChildLinkOf(ownerKey), key);
  }
  if (HasKey(next)) {
    MemoRecord* following = Change(next);
    if (following == nullptr) return false;
    following->SetLink(offsetof(MemoChain, previous), key);
  } else {
    Get(ownerKey)->SetLink(LastChildLinkOf(ownerKey), key);
  }
  MemoRecord* memo = Get(key);
  memo->SetLink(offsetof(MemoChain, owner), ownerKey);
  memo->SetLink(offsetof(MemoChain, previous), after);
  memo->SetLink(offsetof(MemoChain, next), next);
  return true;
}

bool MemoLinkSession::Store() {
  RecordChangeSet changes;
  if (!Store(changes)) return false;
  changes.Commit();
  return true;
}

bool MemoLinkSession::Store(RecordChangeSet& changes) {
  ScopedRecordReadMode whole(kReadWholeRecords);
  for (auto& [value, held] : held_) {
    if (!held.changed) continue;
    RecKey key = held.memo.key();
    std::vector<char> synchro = HasKey(key) ? ReadStoredRecord(kSynchroType, SynchroKeyOf(key)) : std::vector<char>();
    if (held.memo.RewriteHead(changes) != kRecordDone) return false;
    if (!synchro.empty() && changes.Rewrite(kSynchroType, synchro.data(), DWORD(synchro.size())) != kRecordDone)
      return false;
  }
  for (auto& entry : held_) entry.second.changed = false;
  return true;
}
