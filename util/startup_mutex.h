// The start-up mutex that the main program and the alarm program share, so that their
// start-ups never overlap: held from the start-up's first step to its last.
#pragma once

#include "platform/base/types.h"

class VRN_SHARED StartupMutex {
 public:
  // Waits for the mutex up to 600 times 500 ms (five minutes); an abandoned mutex is owned as
  // well. Without the mutex, or when the waits run out, the start-up goes on unguarded.
  StartupMutex();
  // Releases the mutex if owned and closes it.
  ~StartupMutex();
  StartupMutex(const StartupMutex&) = delete;
  StartupMutex& operator=(const StartupMutex&) = delete;

  void Release();
  bool owned() const { return owned_; }

 private:
  HANDLE mutex_ = 0;
  bool owned_ = false;
};
