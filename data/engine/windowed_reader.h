// Reading a file from front to back through a window of many blocks, so that each block costs
// no transfer of its own. Only for a file that nobody else changes while the window holds it;
// the owner forgets the window whenever it writes the file itself.
#pragma once

#include <vector>

#include "platform/base/types.h"

class WindowedReader {
 public:
  static constexpr DWORD kWindowBytes = 0xF000;

  // Reads `count` bytes at `position` of the file open in handle slot `slot`, every read lying
  // below `limit`, which bounds the window. 0 or the I/O code.
  SHORT Read(SHORT slot, DWORD limit, DWORD position, void* out, WORD count);
  void Forget() { filled_ = 0; }

 private:
  std::vector<BYTE> window_;
  SHORT slot_ = -1;
  DWORD start_ = 0, filled_ = 0;
};
