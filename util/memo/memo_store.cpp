/*
 * Reads a memo record into memory of its own, gives access to its links by byte offset and writes
 * it back whole. Read and Of answer with an empty memo instead of an error, so callers must test
 * empty() before they use the chain or a key.
 */
#include "util/memo/memo_store.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/exchange_records.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

StoredMemo StoredMemo::Read(const RecKey& key, bool fromExchangeFile) {
  HGLOBAL block = fromExchangeFile ? ReadIEPortRecord(kMemoType, &key) : ReadDBRecord(kMemoType, &key);
  if (block == 0) return {};
  // Of copies the bytes, so the block can be freed right after; a failed lock arrives there as
  // null and gives an empty memo.
  StoredMemo memo = Of(GlobalLock(block), GlobalSize(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return memo;
}

StoredMemo StoredMemo::Of(const void* record, size_t size) {
  StoredMemo memo;
  if (record == nullptr || size < kMemoRecordSize) return memo;
  const auto* bytes = static_cast<const BYTE*>(record);
  memo.bytes_.assign(bytes, bytes + size);
  return memo;
}

RecKey StoredMemo::Key(size_t offset) const {
  RecKey key;
  std::memcpy(&key, bytes_.data() + offset, sizeof key);
  return key;
}

void StoredMemo::SetKey(size_t offset, const RecKey& key) { std::memcpy(bytes_.data() + offset, &key, sizeof key); }

// The full stored length goes back, including text that runs on past the fixed fields.
int StoredMemo::Rewrite() { return RewriteDBRecord(kMemoType, bytes_.data(), static_cast<DWORD>(bytes_.size())); }
