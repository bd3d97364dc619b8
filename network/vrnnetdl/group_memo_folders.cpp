/*
 * Adds and removes a group's folder in the chain of top-level memos, where the root's next link
 * leads to the first folder and its previous link to the last. Records are handled as byte buffers
 * whose links are copied in and out by offset. Each write goes through the caller's change set, so
 * a false return can leave earlier steps for the caller to take back. The tree is touched last,
 * after the records have succeeded.
 */
#include "network/vrnnetdl/group_memo_folders.h"

#include <cstring>
#include <set>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "network/vrnnetdl/group_data.h"
#include "util/memo/memo_record.h"
#include "util/memo/memo_tree.h"

namespace {

constexpr RecKey kRootKey{};

MemoChain* Chain(std::vector<char>& record) { return reinterpret_cast<MemoChain*>(record.data()); }

// Links of the packed record are copied, never bound to.
RecKey LinkAt(const std::vector<char>& record, size_t offset) {
  RecKey key;
  std::memcpy(&key, record.data() + offset, sizeof key);
  return key;
}

void PutLink(std::vector<char>& record, size_t offset, RecKey key) { std::memcpy(record.data() + offset, &key, sizeof key); }

// A stored memo, empty when it cannot be read or is too short to be one.
std::vector<char> ReadMemo(RecKey key) {
  // Short records become empty too, so callers need only test empty() before reading links by
  // offset.
  std::vector<char> record = ReadStoredRecord(kMemoType, key);
  if (record.size() < kMemoRecordSize) record.clear();
  return record;
}

bool Rewrite(std::vector<char>& record, RecordChangeSet& changes) {
  return changes.Rewrite(kMemoType, record.data(), DWORD(record.size())) == kRecordDone;
}

}  // namespace

// The folder is written first, already pointing back at the old tail; then the old tail's next
// link and the root's previous link are turned to it. With A and B under the root, C gets previous
// = B, then B's next becomes C, then the root's previous becomes C.
bool CreateGroupMemoFolder(DWORD division, const char* name, RecordChangeSet& changes) {
  std::vector<char> root = ReadMemo(kRootKey);
  if (root.empty()) return false;
  RecKey tail = LinkAt(root, offsetof(MemoChain, previous));

  std::vector<char> folder(kMemoRecordSize, 0);
  MemoChain* memo = Chain(folder);
  RecKey key{};
  if (!MakeNewRecKey(kMemoType, &key, int(division), nullptr, nullptr)) return false;
  PutLink(folder, offsetof(MemoChain, key), key);
  memo->division = int32_t(division);
  memo->kind = kRootFolderKind;
  PutLink(folder, offsetof(MemoChain, previous), tail);
  // The buffer starts zeroed and the last byte is left alone, so a long name is cut but still
  // terminated.
  std::strncpy(memo->title, name, sizeof memo->title - 1);
  if (changes.Write(kMemoType, folder.data(), kMemoRecordSize) != kRecordDone) return false;
  // The links below use the key the record holds after the write.
  key = LinkAt(folder, offsetof(MemoChain, key));

  // With no folder yet the tail is the root itself.
  std::vector<char> last = ReadMemo(tail);
  if (last.empty()) return false;
  PutLink(last, offsetof(MemoChain, next), key);
  if (!Rewrite(last, changes)) return false;
  // The root is read again because it may have been the tail just rewritten; saving the earlier
  // copy would undo its new next link.
  root = ReadMemo(kRootKey);
  if (root.empty()) return false;
  PutLink(root, offsetof(MemoChain, previous), key);
  if (!Rewrite(root, changes)) return false;
  // Only a folder the file holds whole enters the tree.
  U_SetStartItem(0, 0);
  U_AddTreeItem(1, key.word[0], key.word[1]);
  return true;
}

bool DeleteGroupMemoFolder(DWORD division, RecordChangeSet& changes) {
  std::vector<char> root = ReadMemo(kRootKey);
  if (root.empty()) return false;
  // The chain comes from the file: a loop in it must not hold the walk.
  std::set<uint64_t> seen;
  std::vector<char> folder;
  for (RecKey at = LinkAt(root, offsetof(MemoChain, next)); HasKey(at) && seen.insert(PackedKey(at)).second;) {
    std::vector<char> memo = ReadMemo(at);
    // An unreadable memo ends the search as a failure, since the links after it are unknown.
    if (memo.empty()) return false;
    if (DWORD(Chain(memo)->division) == division) {
      folder = std::move(memo);
      break;
    }
    at = LinkAt(memo, offsetof(MemoChain, next));
  }
  if (folder.empty()) return false;
  // Either child link is enough to refuse, so no memo loses its parent.
  if (HasKey(LinkAt(folder, offsetof(MemoChain, firstChild))) || HasKey(LinkAt(folder, offsetof(MemoChain, lastChild))))
    return false;
  RecKey key = LinkAt(folder, offsetof(MemoChain, key));
  // The neighbours' links are rewritten while the folder's own links are still at hand; deleting
  // first would leave the chain pointing at a missing record.
  if (!UnlinkTopLevelMemo(folder.data(), changes)) return false;
  int result = changes.Delete(kMemoType, key);
  // Only these two results count as failure; any other goes on to remove the tree item.
  if (result == kDeleteFailed || result == kDeleteCancelled) return false;
  U_DeleteTreeItem(key.word[0], key.word[1]);
  return true;
}
