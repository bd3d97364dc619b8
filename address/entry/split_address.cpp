#include "address/entry/split_address.h"

#include <cstring>

#include "platform/base/global_memory.h"
#include "postal/postdic7.h"

bool SplitAddress(SeparatedAddress* parts, const char* address, int mode) {
  HGLOBAL block = Separate_Address(address, mode);
  if (block == 0) return false;
  bool taken = false;
  if (GlobalSize(block) >= sizeof(SeparatedAddress)) {
    if (const void* split = GlobalLock(block)) {
      std::memcpy(parts, split, sizeof *parts);
      GlobalUnlock(block);
      taken = true;
    }
  }
  GlobalFree(block);
  if (!taken) return false;
  // The library's texts end inside their fields.
  parts->prefecture[sizeof parts->prefecture - 1] = '\0';
  parts->town[sizeof parts->town - 1] = '\0';
  parts->rest[sizeof parts->rest - 1] = '\0';
  return parts->town[0] != '\0' && parts->rest[0] != '\0';
}
