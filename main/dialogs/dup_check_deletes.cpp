#include "main/dialogs/dup_check_deletes.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/file_error.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/message_box.h"
#include "util/memo/memo_record.h"
#include "util/record_change_set.h"
#include "util/records/address_parts.h"
#include "util/records/found_records.h"

namespace {

constexpr int16_t kAnyTarget = 99;

#pragma pack(push, 1)
// The find argument of a record's links: its type and key, then the target's (99: any).
struct LinkFind {
  uint16_t ownerType;
  RecKey ownerKey;
  uint16_t targetType;
  RecKey targetKey;
};
static_assert(sizeof(LinkFind) == 20);
#pragma pack(pop)

constexpr size_t kLinkOwnerTypeAt = 8, kLinkOwnerKeyAt = 10, kLinkTargetTypeAt = 18, kLinkTargetKeyAt = 20;

RecKey KeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 0); }
bool Same(const RecKey& a, const RecKey& b) { return a.word[0] == b.word[0] && a.word[1] == b.word[1]; }
bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// The record's links, then for each the link back from its target.
bool DeleteLinks(RecordChangeSet& changes, int16_t type, const RecKey& key) {
  LinkFind find{uint16_t(type), key, uint16_t(kAnyTarget), RecKey{}};
  std::vector<RecordBytes> links = FindAllRecords(kLinkType, LINK_FND, &find);
  for (const RecordBytes& link : links) {
    if (!Deleted(changes.Delete(kLinkType, KeyOf(link)))) return false;
  }
  for (const RecordBytes& link : links) {
    LinkFind back{FieldAt<uint16_t>(link, kLinkTargetTypeAt), FieldAt<RecKey>(link, kLinkTargetKeyAt), uint16_t(type), key};
    for (const RecordBytes& reverse : FindAllRecords(kLinkType, LINK_FND, &back)) {
      // Only a link that really points back at the record goes.
      if (FieldAt<uint16_t>(reverse, kLinkTargetTypeAt) != uint16_t(type) || !Same(FieldAt<RecKey>(reverse, kLinkTargetKeyAt), key))
        continue;
      if (!Deleted(changes.Delete(kLinkType, KeyOf(reverse)))) return false;
    }
  }
  return true;
}

// What belongs to an address: its two sets of histories, its pictures and its joint names.
bool DeleteAddressParts(RecordChangeSet& changes, const RecKey& address) {
  for (const AddressPart& part : FindAddressParts(address))
    if (!Deleted(changes.Delete(part.type, part.key))) return false;
  return true;
}

// The memos of the tree that taking one memo out changes, read once and written back together.
class MemoTreeEdit {
 public:
  explicit MemoTreeEdit(HWND owner) : owner_(owner) {}

  // The memo of the key, read when first asked; null when it cannot be read (told the user).
  RecordBytes* Memo(const RecKey& key) {
    auto found = memos_.find({key.word[0], key.word[1]});
    if (found != memos_.end()) return found->second.empty() ? nullptr : &found->second;
    RecordBytes memo = ReadRecord(kMemoType, key);
    if (memo.size() < kMemoRecordSize) {
      char text[160];
      std::snprintf(text, sizeof text, "ﾒﾓ帳ﾚｺｰﾄﾞの読み込みに失敗しました。(ﾚｺｰﾄﾞ番号=%d-%d , 内部ｺｰﾄﾞ=%d)",
                    int(key.word[0]), int(key.word[1]), int(GetFileError()));
      ::MessageBoxA(owner_, text, "警告", MB_OK | MB_ICONEXCLAMATION);
      memo.clear();
    }
    RecordBytes& kept = memos_[{key.word[0], key.word[1]}] = std::move(memo);
    return kept.empty() ? nullptr : &kept;
  }
  void Set(const RecKey& memo, size_t at, const RecKey& value) {
    if (RecordBytes* record = Memo(memo)) {
      std::memcpy(record->data() + at, &value, sizeof value);
      changed_[{memo.word[0], memo.word[1]}] = true;
    }
  }
  RecKey Get(const RecKey& memo, size_t at) {
    RecordBytes* record = Memo(memo);
    return record != nullptr ? FieldAt<RecKey>(*record, at) : RecKey{};
  }
  bool Write(RecordChangeSet& changes) {
    for (auto& [key, changed] : changed_) {
      RecordBytes& memo = memos_[key];
      if (changes.Rewrite(kMemoType, memo.data(), DWORD(memo.size())) != kRecordDone) return false;
    }
    return true;
  }

 private:
  HWND owner_;
  std::map<std::pair<DWORD, DWORD>, RecordBytes> memos_;
  std::map<std::pair<DWORD, DWORD>, bool> changed_;
};

// Takes the memo out of the tree: its siblings close up around it, its children take its place
// under its owner, and the owner (or, for a top memo, the root record) no longer starts or ends
// with it.
bool TakeMemoOutOfTree(RecordChangeSet& changes, const RecordBytes& memo, HWND owner) {
  const RecKey self = KeyOf(memo);
  const RecKey next = FieldAt<RecKey>(memo, offsetof(MemoChain, next));
  const RecKey previous = FieldAt<RecKey>(memo, offsetof(MemoChain, previous));
  const RecKey first = FieldAt<RecKey>(memo, offsetof(MemoChain, firstChild));
  const RecKey last = FieldAt<RecKey>(memo, offsetof(MemoChain, lastChild));
  const RecKey parent = FieldAt<RecKey>(memo, offsetof(MemoChain, owner));
  const RecKey x = HasKey(first) ? first : next;
  const RecKey y = HasKey(last) ? last : previous;
  MemoTreeEdit edit(owner);
  if (HasKey(next)) edit.Set(next, offsetof(MemoChain, previous), y);
  if (HasKey(previous)) edit.Set(previous, offsetof(MemoChain, next), x);
  std::vector<RecKey> children;
  std::map<std::pair<DWORD, DWORD>, bool> seen;
  for (RecKey child = first; HasKey(child) && !seen[{child.word[0], child.word[1]}];
       child = edit.Get(child, offsetof(MemoChain, next))) {
    seen[{child.word[0], child.word[1]}] = true;
    if (edit.Memo(child) == nullptr) break;
    children.push_back(child);
    if (SameKey(child, last)) break;
  }
  for (const RecKey& child : children) edit.Set(child, offsetof(MemoChain, owner), parent);
  if (HasKey(first) && !HasKey(edit.Get(first, offsetof(MemoChain, previous)))) edit.Set(first, offsetof(MemoChain, previous), previous);
  if (HasKey(last) && !HasKey(edit.Get(last, offsetof(MemoChain, next)))) edit.Set(last, offsetof(MemoChain, next), next);
  if (!HasKey(previous) || !HasKey(next)) {
    // A top memo's owner is the root record, whose sibling links head and end the top level.
    const bool top = !HasKey(parent);
    const RecKey holder = top ? RecKey{} : parent;
    const size_t firstAt = top ? offsetof(MemoChain, next) : offsetof(MemoChain, firstChild);
    const size_t lastAt = top ? offsetof(MemoChain, previous) : offsetof(MemoChain, lastChild);
    if (edit.Memo(holder) != nullptr) {
      if (SameKey(edit.Get(holder, firstAt), self)) edit.Set(holder, firstAt, x);
      if (SameKey(edit.Get(holder, lastAt), self)) edit.Set(holder, lastAt, y);
    }
  }
  return edit.Write(changes);
}

}  // namespace

bool DeleteListedRecord(int16_t type, const RecKey& key, HWND owner) {
  if (key.word[1] == 0) return true;
  RecordChangeSet changes;
  bool done = false;
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType:
    case kTodoType:
      done = DeleteLinks(changes, type, key) && Deleted(changes.Delete(type, key));
      break;
    case kAddressType:
      done = DeleteLinks(changes, type, key) && DeleteAddressParts(changes, key) && Deleted(changes.Delete(type, key));
      break;
    case kMemoType: {
      RecordBytes memo = ReadRecord(kMemoType, key);
      if (memo.size() < kMemoRecordSize) return false;
      done = DeleteLinks(changes, type, key) && TakeMemoOutOfTree(changes, memo, owner) &&
             Deleted(changes.Delete(kMemoType, key));
      break;
    }
    default:
      return false;
  }
  if (done) changes.Commit();
  return done;
}
