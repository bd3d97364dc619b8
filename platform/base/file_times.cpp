#include "platform/base/file_times.h"

#include <limits>

namespace {
// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochInFileTime = 116444736000000000LL;
constexpr int64_t kTicksPerSecond = 10000000;
// The seconds a FILETIME can hold on either side of 1970, so that no product overflows.
constexpr int64_t kFirstSecond = -kUnixEpochInFileTime / kTicksPerSecond;
constexpr int64_t kLastSecond =
    (std::numeric_limits<int64_t>::max() - kUnixEpochInFileTime) / kTicksPerSecond - 1;
}  // namespace

FILETIME FileTimeFromTimespec(const timespec& time) {
  int64_t seconds = time.tv_sec;
  int64_t ticks;
  if (seconds < kFirstSecond) {
    ticks = 0;
  } else if (seconds > kLastSecond) {
    ticks = std::numeric_limits<int64_t>::max();
  } else {
    ticks = kUnixEpochInFileTime + seconds * kTicksPerSecond + time.tv_nsec / 100;
    if (ticks < 0) ticks = 0;
  }
  uint64_t value = static_cast<uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

timespec TimespecFromFileTime(const FILETIME& time) {
  // Unsigned arithmetic: a FILETIME from a foreign file may use all 64 bits.
  uint64_t value = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  const uint64_t epoch = kUnixEpochInFileTime;
  int64_t seconds;
  int64_t rest;
  if (value >= epoch) {
    seconds = static_cast<int64_t>((value - epoch) / kTicksPerSecond);
    rest = static_cast<int64_t>((value - epoch) % kTicksPerSecond);
  } else {
    uint64_t before = epoch - value;
    seconds = -static_cast<int64_t>(before / kTicksPerSecond);
    rest = -static_cast<int64_t>(before % kTicksPerSecond);
    if (rest < 0) {
      rest += kTicksPerSecond;
      --seconds;
    }
  }
  timespec result;
  result.tv_sec = static_cast<time_t>(seconds);
  result.tv_nsec = static_cast<long>(rest * 100);
  return result;
}
