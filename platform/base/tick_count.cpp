#include "platform/base/tick_count.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

ULONGLONG GetTickCount64() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<ULONGLONG>(now.tv_sec) * 1000u + static_cast<ULONGLONG>(now.tv_nsec) / 1000000u;
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
    return;
  }
  for (;;) {
    DWORD chunk = milliseconds == INFINITE ? 1000000u : milliseconds;
    timespec left{static_cast<time_t>(chunk / 1000), static_cast<long>(chunk % 1000) * 1000000L};
    // A signal interrupts nanosleep; the rest of the time is slept all the same.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    if (milliseconds != INFINITE) return;
  }
}
