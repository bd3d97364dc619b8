#include "data/engine/windowed_reader.h"

#include <algorithm>
#include <cstring>

SHORT WindowedReader::Read(SHORT slot, DWORD limit, DWORD position, void* out, WORD count, bool shared) {
  bool here = slot == slot_ && filled_ != 0;
  bool inside = here && position >= start_ && position - start_ + count <= filled_;
  if (inside && shared && !IsamMarkHolds(slot, mark_)) {
    inside = false;
    here = false;  // written meanwhile: the window keeps its size
  }
  if (!inside) {
    IsamFileMark mark;
    if (shared) {
      mark = IsamMarkFile(slot);
      if (mark.opening == 0) {
        filled_ = 0;
        return IsamReadFile(slot, position, out, count);
      }
    }
    // Reads that go on past the window double it; a read elsewhere starts it small again.
    if (here && position >= start_ + filled_ / 2 && position - start_ < filled_ + size_)
      size_ = std::min(size_ * 2, kWindowBytes);
    else if (slot != slot_ || (here && (position < start_ || position - start_ >= filled_ + size_)))
      size_ = kFirstWindowBytes;
    slot_ = slot;
    start_ = position;
    filled_ = 0;
    DWORD wanted = std::max<DWORD>(count, std::min<DWORD>(limit > position ? limit - position : 0, size_));
    if (window_.size() < wanted) window_.resize(std::max(wanted, kWindowBytes));
    // A file shorter than its head says: the exact transfer decides.
    if (IsamReadFile(slot, position, window_.data(), static_cast<WORD>(wanted)))
      return IsamReadFile(slot, position, out, count);
    filled_ = wanted;
    mark_ = mark;
  }
  std::memcpy(out, window_.data() + (position - start_), count);
  return 0;
}
