/*
 * Copies the preferences' division list into a separate block and puts such a block back in its
 * place. LockedDivisionList builds on LoadDivisionList for a lookup and frees its copy itself,
 * whereas a block given to ReplaceDivisionList passes to the preferences and must not be freed by
 * the caller afterwards.
 */
#include "network/vrnnetdl/division_list.h"

#include <cstring>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

int LoadDivisionList(DWORD* lastKey, uint16_t* count, HGLOBAL* copy) {
  *copy = 0;
  *count = 0;
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return -1;
  *lastKey = DWORD(prefs->divisionKeyCounter);
  uint16_t entries = prefs->divisionCount;
  // An empty list is a success: the last key is already set, and the block stays 0.
  if (entries == 0) return 0;
  // The block comes from the data file: never read past what it holds.
  SIZE_T bytes = SIZE_T(entries) * sizeof(DivisionInf);
  if (prefs->divisions == 0 || GlobalSize(prefs->divisions) < bytes) return -1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (block == 0) return -1;
  const void* from = GlobalLock(prefs->divisions);
  void* to = GlobalLock(block);
  // Both locks are tried before the test, so either may need releasing here.
  if (from == nullptr || to == nullptr) {
    if (from != nullptr) GlobalUnlock(prefs->divisions);
    if (to != nullptr) GlobalUnlock(block);
    GlobalFree(block);
    return -1;
  }
  std::memcpy(to, from, bytes);
  GlobalUnlock(prefs->divisions);
  GlobalUnlock(block);
  *count = entries;
  *copy = block;
  return 0;
}

bool ReplaceDivisionList(DWORD lastKey, uint16_t count, HGLOBAL copy) {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return false;
  // A caller may hand back the block already installed; freeing it would leave the preferences
  // with a dead handle.
  if (prefs->divisionCount != 0 && prefs->divisions != 0 && prefs->divisions != copy) {
    GlobalFree(prefs->divisions);
  }
  prefs->divisionKeyCounter = int32_t(lastKey);
  prefs->divisionCount = count;
  prefs->divisions = copy;
  return true;
}

LockedDivisionList::LockedDivisionList() {
  if (LoadDivisionList(&lastKey_, &count_, &block_) != 0) return;
  // An empty list has no block to lock and still counts as loaded, with entries_ null.
  if (count_ != 0) {
    entries_ = static_cast<DivisionInf*>(GlobalLock(block_));
    if (entries_ == nullptr) return;
  }
  ok_ = true;
}

LockedDivisionList::~LockedDivisionList() {
  if (block_ == 0) return;
  if (entries_ != nullptr) GlobalUnlock(block_);
  GlobalFree(block_);
}

// Needs ok() to be true. The result points into the locked copy and dies with this object.
const DivisionInf* LockedDivisionList::FindLive(DWORD key) const {
  for (uint16_t i = 0; i < count_; ++i) {
    if (entries_[i].state == kLiveMark && entries_[i].key == key) return &entries_[i];
  }
  return nullptr;
}
