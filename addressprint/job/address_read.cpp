#include "addressprint/job/address_read.h"

#include <cstring>

#include "data/store/record_read.h"
#include "platform/base/global_memory.h"

bool ReadAddressRecord(const int32_t* key, AddressRecord* out) {
  RecKey recKey{{DWORD(key[0]), DWORD(key[1])}};
  HGLOBAL block = ReadDBRecord(kAddressRecordType, &recKey);
  if (block == 0) return false;
  bool ok = false;
  if (const void* bytes = GlobalLock(block); bytes != nullptr) {
    if (GlobalSize(block) >= sizeof(AddressRecord)) {
      std::memcpy(out, bytes, sizeof *out);
      ok = true;
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return ok;
}

HGLOBAL ReadAddressBlock(const int32_t* key) {
  AddressRecord record;
  if (!ReadAddressRecord(key, &record)) return 0;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof record);
  if (block == 0) return 0;
  if (void* bytes = GlobalLock(block); bytes != nullptr) {
    std::memcpy(bytes, &record, sizeof record);
    GlobalUnlock(block);
  }
  return block;
}
