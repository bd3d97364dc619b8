// A preferences record in a movable block of its own, as the read functions hand it over, freed
// with its lists when the test is done with it.
#pragma once

#include "platform/base/global_memory.h"

// `FreeHandles` frees the record's lists (FreeAppPrefsHandles, FreeAlermPrefsHandles).
template <typename Prefs, int (*FreeHandles)(void*)>
class PrefsRecord {
 public:
  // Takes the block (0 for none) and keeps it locked.
  explicit PrefsRecord(HGLOBAL block) : block_(block) {
    prefs_ = block_ != 0 ? static_cast<Prefs*>(GlobalLock(block_)) : nullptr;
  }
  ~PrefsRecord() {
    if (prefs_ != nullptr) {
      FreeHandles(prefs_);
      GlobalUnlock(block_);
    }
    if (block_ != 0) GlobalFree(block_);
  }
  PrefsRecord(const PrefsRecord&) = delete;
  PrefsRecord& operator=(const PrefsRecord&) = delete;

  Prefs* operator->() const { return prefs_; }
  Prefs* get() const { return prefs_; }
  HGLOBAL block() const { return block_; }

 private:
  HGLOBAL block_;
  Prefs* prefs_;
};
