/*
 * Finds or makes a division's root folder and links new memos into the stored chain. Root folders
 * are looked up in the tree in memory when one is built, else in the stored tree record, and a new
 * one is entered in the same place. Hanging a memo takes two calls around its writing:
 * U_SetOwnerKey fills the links inside the new memo, then U_UpdateMemoChainInfo makes the owner
 * and the previous sibling point at it. The first must come before the second, because it takes
 * the owner's old last child as the previous sibling.
 */
#include "util/memo/memo_chain.h"

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/division_table.h"
#include "data/store/record_write.h"
#include "util/memo/memo_store.h"
#include "util/memo/memo_tree.h"
#include "util/records/found_records.h"
#include "util/records/memo_tree_block.h"

namespace {

constexpr int kRootDepth = 1;

// A new root folder of the division, written; its key, or {0, 0} when it could not be.
RecKey WriteRootFolder(int32_t division) {
  // Zeroed bytes leave all five links naming no memo and the texts empty.
  std::vector<BYTE> bytes(kMemoRecordSize, 0);
  auto* memo = reinterpret_cast<MemoChain*>(bytes.data());
  RecKey key{};
  if (!MakeNewRecKey(kMemoType, &key, division, nullptr, nullptr)) return RecKey{};
  std::memcpy(&memo->key, &key, sizeof key);
  memo->division = division;
  memo->kind = kRootFolderKind;
  char name[64] = {};
  GetDivisionName(division, name);
  std::strncpy(memo->title, name, sizeof memo->title - 1);
  if (WriteDBRecord(kMemoType, bytes.data(), kMemoRecordSize) != kRecordDone) return RecKey{};
  // Taken from the record again, so that the caller gets the key the record holds after the write.
  std::memcpy(&key, &memo->key, sizeof key);
  return key;
}

RecKey KeyAt(const void* record, size_t offset) {
  RecKey key;
  std::memcpy(&key, static_cast<const BYTE*>(record) + offset, sizeof key);
  return key;
}

}  // namespace

VRN_API uint64_t U_GetRootRecordKey(int division, int create) {
  if (MemoTreeBuilt()) {
    if (division == 0) {
      MakeTopCurrent();
      return 0;
    }
    RecKey key;
    if (FindRootInTree(division, &key)) return PackedKey(key);
    if (create != 1) return 0;
    key = WriteRootFolder(division);
    if (!HasKey(key)) return 0;
    // U_AddTreeItem with level change 1 adds below the current item, so the top has to be current
    // for the folder to land at depth 1.
    MakeTopCurrent();
    U_AddTreeItem(1, key.word[0], key.word[1]);
    return PackedKey(key);
  }
  RecordBytes stored = ReadRecord(kMemoTreeType, RecKey{});
  std::vector<MemoTreeEntry> entries;
  // Without a readable tree record nothing is made, even with create 1.
  if (!ReadMemoTreeBlock(stored.data(), stored.size(), &entries)) return 0;
  // Entry 0 stands for the top memo and is no folder.
  for (size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].depth > kRootDepth) continue;
    StoredMemo memo = StoredMemo::Read(entries[i].key);
    if (!memo.empty() && memo.chain().division == division) return PackedKey(entries[i].key);
  }
  if (create != 1) return 0;
  RecKey key = WriteRootFolder(division);
  if (!HasKey(key)) return 0;
  entries.push_back(MemoTreeEntry{key, kRootDepth});
  std::vector<BYTE> block = MakeMemoTreeBlock(entries);
  RewriteDBRecord(kMemoTreeType, block.data(), static_cast<DWORD>(block.size()));
  return PackedKey(key);
}

VRN_API int U_SetOwnerKey(void* memo, DWORD ownerKey0, DWORD ownerKey1) {
  if (memo == nullptr) return 0;
  RecKey ownerKey{{ownerKey0, ownerKey1}};
  // A second word of 0 asks for the root folder of the memo's own division, whatever the first
  // word holds; that folder is made if missing.
  if (ownerKey1 == 0) {
    int32_t division;
    std::memcpy(&division, static_cast<const BYTE*>(memo) + offsetof(MemoChain, division), sizeof division);
    uint64_t root = U_GetRootRecordKey(division, 1);
    // The packed key has word 0 in its low half: 0x0000000200000001 becomes the words 1 and 2.
    ownerKey = RecKey{{static_cast<DWORD>(root), static_cast<DWORD>(root >> 32)}};
    if (!HasKey(ownerKey)) return 0;
  }
  StoredMemo owner = StoredMemo::Read(ownerKey);
  if (owner.empty()) return 0;
  // The owner's key is taken from its record, not from the arguments. An owner without children
  // gives an empty previous link.
  RecKey stored = owner.Key(offsetof(MemoChain, key)), last = owner.Key(offsetof(MemoChain, lastChild));
  std::memcpy(static_cast<BYTE*>(memo) + offsetof(MemoChain, owner), &stored, sizeof stored);
  std::memcpy(static_cast<BYTE*>(memo) + offsetof(MemoChain, previous), &last, sizeof last);
  return 1;
}

VRN_API int U_UpdateMemoChainInfo(void* memo) {
  if (memo == nullptr) return 0;
  RecKey key = KeyAt(memo, offsetof(MemoChain, key));
  // No owner is no owner: the top memo {0, 0} is never one.
  RecKey ownerKey = KeyAt(memo, offsetof(MemoChain, owner));
  if (!HasKey(ownerKey)) return 0;
  StoredMemo owner = StoredMemo::Read(ownerKey);
  if (owner.empty()) return 0;
  owner.SetKey(offsetof(MemoChain, lastChild), key);
  // For an owner with children A and B, a new C becomes the last child, A stays the first, and B's
  // next link is set to C below.
  if (!HasKey(owner.Key(offsetof(MemoChain, firstChild)))) owner.SetKey(offsetof(MemoChain, firstChild), key);
  int result = owner.Rewrite();
  RecKey previous = KeyAt(memo, offsetof(MemoChain, previous));
  // A first child has no sibling to change, so the owner's result is the answer.
  if (result != kRecordDone || !HasKey(previous)) return result;
  StoredMemo sibling = StoredMemo::Read(previous);
  if (sibling.empty()) return 0;
  sibling.SetKey(offsetof(MemoChain, next), key);
  return sibling.Rewrite();
}
