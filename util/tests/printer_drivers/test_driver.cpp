// A printer driver library for the tests of the driver lookup: it makes TEST_DRIVER_COPIES
// copies of a page by itself, has ExtDeviceMode only with TEST_DRIVER_MERGES, and counts the
// device modes it was given to merge.
#include <cstring>

#include "platform/ui/device_mode.h"

namespace {
int g_merges = 0;
}  // namespace

extern "C" int MergeCount() { return g_merges; }

extern "C" DWORD DeviceCapabilities(LPSTR, LPSTR, UINT capability, LPSTR, LPDEVMODEA) {
  return capability == DC_COPIES ? DWORD(TEST_DRIVER_COPIES) : DWORD(-1);
}

#if TEST_DRIVER_MERGES
extern "C" UINT ExtDeviceMode(HWND, HMODULE, LPDEVMODEA output, LPSTR, LPSTR, LPDEVMODEA input, LPSTR, UINT mode) {
  if (mode == 0) return UINT(sizeof(DEVMODEA));
  if ((mode & DM_IN_BUFFER) && input != nullptr) {
    ++g_merges;
    if ((mode & DM_OUT_BUFFER) && output != nullptr) std::memcpy(output, input, sizeof(DEVMODEA));
  }
  return 1;
}
#endif
