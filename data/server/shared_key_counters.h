// The key counters of a data file, shared by the programs that open it together (the main
// program and the alarm program on one machine share its working files): a named block per temp
// prefix that each of them keeps while the file is open, guarded by a data-file lock of its own.
// Each program still counts in its data-file preferences; issuing a key raises those counters to
// the block's and the block to theirs, so that no two programs issue one key, and a save stores
// counters past every key either of them issued.
#pragma once

#include "platform/base/types.h"

struct DataPrefs;

// The lock number of the block: beside those of the record types of the data file (1 to 110)
// and of the exchange file (101 to 210).
inline constexpr int16_t kKeyCounterLock = 400;

// Holds the block for the life of the hold, with the counters of `prefs` raised to it. Without
// an open data file (no temp prefix) or without `prefs` there is nothing to share, and the hold
// holds nothing. `held()` is false when the lock or the block could not be had (file error of
// the lock); the counters are then as they were.
class SharedKeyCounters {
 public:
  explicit SharedKeyCounters(DataPrefs* prefs);
  ~SharedKeyCounters();
  SharedKeyCounters(const SharedKeyCounters&) = delete;
  SharedKeyCounters& operator=(const SharedKeyCounters&) = delete;

  bool held() const { return held_; }
  // Puts the counters of the preferences into the block, where they are higher.
  void Publish();

 private:
  DataPrefs* prefs_ = nullptr;
  DWORD* block_ = nullptr;
  bool locked_ = false;
  bool held_ = true;
};

// Lets go of the block of a data file this program closes: it stays while another program
// keeps it, and is made afresh for the next file.
void ForgetSharedKeyCounters();
