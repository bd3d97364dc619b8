// Memo records read and written whole, as the chain and tree functions change their links.
#pragma once

#include <vector>

#include "platform/base/types.h"
#include "util/memo/memo_record.h"

// A memo as stored: at least kMemoRecordSize bytes, the chain at the front.
class StoredMemo {
 public:
  // The stored memo of the key (the top memo for {0, 0}); empty when it cannot be read or is
  // shorter than a memo.
  static StoredMemo Read(const RecKey& key, bool fromExchangeFile = false);
  // A copy of a caller's record of `size` bytes; empty for a record shorter than a memo.
  static StoredMemo Of(const void* record, size_t size);

  bool empty() const { return bytes_.empty(); }
  MemoChain& chain() { return *reinterpret_cast<MemoChain*>(bytes_.data()); }
  const MemoChain& chain() const { return *reinterpret_cast<const MemoChain*>(bytes_.data()); }
  // The key fields by value (they are not aligned).
  RecKey Key(size_t offset) const;
  void SetKey(size_t offset, const RecKey& key);
  // The result of RewriteDBRecord.
  int Rewrite();

 private:
  std::vector<BYTE> bytes_;
};
