#include "data/engine/windowed_reader.h"

#include <algorithm>
#include <cstring>

#include "data/engine/isam_handles.h"

SHORT WindowedReader::Read(SHORT slot, DWORD limit, DWORD position, void* out, WORD count) {
  if (slot != slot_ || position < start_ || position - start_ + count > filled_) {
    slot_ = slot;
    start_ = position;
    filled_ = 0;
    window_.resize(kWindowBytes);
    WORD wanted = static_cast<WORD>(std::clamp<DWORD>(limit > position ? limit - position : 0, count, kWindowBytes));
    // A file shorter than its head says: the exact transfer decides.
    if (IsamReadFile(slot, position, window_.data(), wanted)) return IsamReadFile(slot, position, out, count);
    filled_ = wanted;
  }
  std::memcpy(out, window_.data() + (position - start_), count);
  return 0;
}
