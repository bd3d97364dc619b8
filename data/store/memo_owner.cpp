#include "data/store/memo_owner.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/core/sjis_bytes.h"
#include "data/server/record_keys.h"
#include "data/store/data_type_state.h"
#include "data/store/initial_records.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/record_storage.h"
#include "platform/base/global_memory.h"

namespace {

class MemoStore {
 public:
  explicit MemoStore(int kind)
      : kind_(kind), selector_(kind == kExchangeFileKind ? kExchangeFileTable : kDataFileTable) {
    open_ = OpenDataType(kMemoType, kind) == 1;
    const DataTypeState* state = GetDataTypeState(kMemoType, selector_);
    slot_ = state != nullptr ? state->engineSlot : kTypeNotOpen;
    open_ = open_ && slot_ != kTypeNotOpen;
  }
  ~MemoStore() { ReleaseDataType(kMemoType, kind_); }

  bool open() const { return open_; }
  DWORD count() const { return CountTypeRecords(kMemoType, selector_); }

  // The record of a key as a new block, or 0.
  HGLOBAL Read(const RecKey& key) {
    if (LocateRecord(kMemoType, slot_, &key, 0, selector_) != 1) return 0;
    DWORD length = 0;
    return ReadCurrentRecordBlock(kMemoType, selector_, slot_, kMemoRecordSize, &length);
  }

  bool Read(const RecKey& key, MemoOwnerRecord* record) {
    HGLOBAL block = Read(key);
    if (block == 0) return false;
    std::memcpy(record, GlobalLock(block), sizeof *record);
    GlobalUnlock(block);
    GlobalFree(block);
    return true;
  }

  bool Write(const MemoOwnerRecord& record) {
    LONG position = 0;
    return WriteEngineRecord(kMemoType, selector_, slot_, &record, sizeof record, &position) == 1;
  }

  bool Rewrite(const MemoOwnerRecord& record) {
    LONG position = 0;
    RecKey key = GetMemoKey(record, kMemoKeyAt);
    return LocateRecord(kMemoType, slot_, &key, 1, selector_) == 1 &&
           RewriteEngineRecord(kMemoType, selector_, slot_, &record, sizeof record, &position) == 1;
  }

  void MarkChanged() {
    if (DataTypeState* state = GetDataTypeState(kMemoType, selector_)) state->changed = 1;
  }

 private:
  int kind_;
  int selector_;
  SHORT slot_ = kTypeNotOpen;
  bool open_ = false;
};

}  // namespace

HGLOBAL ReadMemoOwner(int kind, const char* name, DWORD divisionKey, BOOL create) {
  if (divisionKey == 0) return 0;
  MemoStore store(kind);
  if (!store.open()) return 0;
  MemoOwnerRecord root{};
  if (!store.Read(RecKey{}, &root)) return 0;

  // A damaged chain that loops is walked no further than the store has records.
  DWORD steps = store.count();
  for (RecKey link = GetMemoKey(root, kMemoNextAt); link.word[1] != 0 && steps-- != 0;) {
    HGLOBAL block = store.Read(link);
    if (block == 0) break;
    MemoOwnerRecord owner;
    std::memcpy(&owner, GlobalLock(block), sizeof owner);
    GlobalUnlock(block);
    bool found = owner.division == divisionKey;
    link = GetMemoKey(owner, kMemoNextAt);
    if (found) return block;
    GlobalFree(block);
  }
  if (!create) return 0;

  RecKey key{};
  if (!MakeNewRecKey(kMemoType, &key, static_cast<int>(divisionKey), nullptr, nullptr)) return 0;
  RecKey last = GetMemoKey(root, kMemoPreviousAt);
  MemoOwnerRecord owner{};
  SetMemoKey(owner, kMemoKeyAt, key);
  owner.division = divisionKey;
  owner.owner = 1;
  SetMemoKey(owner, kMemoPreviousAt, last);
  CopyTextCut(owner.title, name != nullptr ? name : "", sizeof owner.title);
  if (!store.Write(owner)) return 0;
  store.MarkChanged();
  MemoOwnerRecord lastOwner{};
  if (last.word[1] != 0 && store.Read(last, &lastOwner)) {
    SetMemoKey(lastOwner, kMemoNextAt, key);
    store.Rewrite(lastOwner);
  }
  // An empty chain starts at the new owner, or it could never be found again.
  if (GetMemoKey(root, kMemoNextAt).word[1] == 0) SetMemoKey(root, kMemoNextAt, key);
  SetMemoKey(root, kMemoPreviousAt, key);
  store.Rewrite(root);
  return store.Read(key);
}
