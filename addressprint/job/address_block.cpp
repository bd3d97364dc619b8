#include "addressprint/job/address_block.h"

#include <cstring>

#include "platform/base/global_memory.h"
#include "util/records/address_read.h"

HGLOBAL ReadAddressBlock(const int32_t* key) {
  AddressRecord record;
  if (!ReadAddressRecord(KeyOfPair(key), &record)) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof record);
  if (block == 0) return 0;
  if (void* bytes = GlobalLock(block); bytes != nullptr) {
    std::memcpy(bytes, &record, sizeof record);
    GlobalUnlock(block);
  }
  return block;
}
