#include "util/records/found_records.h"

#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"

namespace {

// Appends the block's `count` records, each of an equal part of the block; frees the block.
void TakeBlock(HGLOBAL block, int16_t count, std::vector<RecordBytes>* records) {
  SIZE_T size = GlobalSize(block);
  const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
  if (bytes != nullptr && count > 0) {
    SIZE_T each = size / static_cast<SIZE_T>(count);
    for (int16_t i = 0; i < count && each > 0; ++i)
      records->emplace_back(bytes + i * each, bytes + (i + 1) * each);
  }
  GlobalUnlock(block);
  GlobalFree(block);
}

}  // namespace

std::vector<RecordBytes> FindAllRecords(int16_t type, int16_t findType, const void* argument) {
  std::vector<RecordBytes> records;
  int16_t count = 0;
  HGLOBAL block = FindDBRecord(type, findType, argument, &count, 0, 0, 0);
  if (block == 0) return records;
  TakeBlock(block, count, &records);
  // One record came: the find may go on one record per call. After a list of one hit the
  // continuation finds nothing.
  if (count != 1) return records;
  while ((block = FindDBRecord(type, NEXT_FND, argument, &count, 0, 0, 0)) != 0) TakeBlock(block, count, &records);
  return records;
}

RecordBytes ReadRecord(int16_t type, const RecKey& key) {
  HGLOBAL block = ReadDBRecord(type, &key);
  if (block == 0) return {};
  RecordBytes record;
  if (const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block)); bytes != nullptr) {
    record.assign(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return record;
}
