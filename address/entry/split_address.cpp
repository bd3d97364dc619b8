#include "address/entry/split_address.h"

#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "postal/postdic7.h"

bool SplitAddress(SeparatedAddress* parts, const char* address, int mode) {
  HGLOBAL block = Separate_Address(address, mode);
  if (block == 0) return false;
  bool taken = false;
  {
    LockedBlock<> bytes(block);
    if (const auto* split = bytes.As<const SeparatedAddress>()) {
      std::memcpy(parts, split, sizeof *parts);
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
