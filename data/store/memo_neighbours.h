// Reading and rewriting the memo records next to one being changed, through the record calls,
// so that server forwarding, deletion information and PDA marks happen as for any record.
#pragma once

#include <optional>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The key at `offset` of a memo record, and storing one there.
RecKey MemoLinkAt(const void* record, int offset);
void PutMemoLink(void* record, int offset, const RecKey& key);

// Whether a link is empty (no serial in the key word in force; the root's own key 0, 0 is empty
// too).
bool IsEmptyMemoLink(const RecKey& key);

// The owner's first and last links: the root keeps its owners in its sibling fields.
int FirstLinkOf(const RecKey& owner);
int LastLinkOf(const RecKey& owner);

// A memo read through the record calls, freed with the object.
class StoredMemo {
 public:
  explicit StoredMemo(const RecKey& key);
  ~StoredMemo();
  StoredMemo(const StoredMemo&) = delete;
  StoredMemo& operator=(const StoredMemo&) = delete;

  bool IsRead() const { return record_ != nullptr; }
  RecKey Link(int offset) const { return MemoLinkAt(record_, offset); }
  void SetLink(int offset, const RecKey& key) { PutMemoLink(record_, offset, key); }
  // Rewrites the memo with its whole size (`localOnly`: in this file only, passed on to no
  // server); true when it was written.
  bool Rewrite(bool localOnly = false);

 private:
  HGLOBAL block_;
  void* record_ = nullptr;
};

// Sets one link of a neighbour; false when it cannot be read or rewritten.
bool SetNeighbourLink(const RecKey& neighbour, int offset, const RecKey& value, bool localOnly = false);

// The changes an owner takes to its first and last links.
struct OwnerChange {
  std::optional<RecKey> first;
  std::optional<RecKey> last;
};

// Applies the change to the owner in one rewrite; true when there was nothing to change or it
// was written.
bool ApplyOwnerChange(const RecKey& owner, const OwnerChange& change, bool localOnly = false);
