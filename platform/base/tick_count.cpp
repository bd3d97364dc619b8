#include "platform/base/tick_count.h"

#include <sched.h>
#include <time.h>

#include <cerrno>
#include <cstdint>

DWORD GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<DWORD>(milliseconds);
}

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
