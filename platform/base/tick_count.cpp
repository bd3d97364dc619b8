#include "platform/base/tick_count.h"

#include <sched.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

enum class Mode { kMachine, kStands, kRuns };

struct TickState {
  Mode mode = Mode::kMachine;
  DWORD ticks = 0;  // where a set count stands, or where it started
  DWORD since = 0;  // the machine's count when a running count started
};

DWORD MachineTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<DWORD>(milliseconds);
}

// "[@]digits", the count in decimal below 2^32, with a leading '@' for a count that runs.
bool ParseTickText(const char* text, TickState* state) {
  const bool runs = *text == '@';
  if (runs) ++text;
  if (*text == '\0') return false;
  uint64_t ticks = 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
    ticks = ticks * 10 + uint64_t(*text - '0');
    if (ticks > 0xFFFFFFFFu) return false;
  }
  *state = TickState{runs ? Mode::kRuns : Mode::kStands, DWORD(ticks), MachineTicks()};
  return true;
}

// What the count is when nothing has set it: the machine's, or in test builds the variable's.
TickState StartingState() {
  TickState state;
#ifdef VRN_TEST_CLOCK
  const char* text = std::getenv("VRN_TICK_COUNT");
  if (text != nullptr && *text != '\0' && !ParseTickText(text, &state)) {
    std::fprintf(stderr, "VRN_TICK_COUNT=\"%s\" is not a count of milliseconds such as \"5000\"\n", text);
    std::abort();
  }
#endif
  return state;
}

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

// Whether the count is set, read without the lock so that the machine's count costs nothing more.
std::atomic<bool>& IsSet() {
  static std::atomic<bool> set{StartingState().mode != Mode::kMachine};
  return set;
}

TickState& State() {
  static TickState state = StartingState();
  return state;
}

void Store(const TickState& state) {
  State() = state;
  IsSet().store(state.mode != Mode::kMachine, std::memory_order_release);
}

DWORD TicksOf(const TickState& state) {
  if (state.mode == Mode::kMachine) return MachineTicks();
  if (state.mode == Mode::kStands) return state.ticks;
  return DWORD(state.ticks + (MachineTicks() - state.since));
}

}  // namespace

DWORD GetTickCount() {
  if (!IsSet().load(std::memory_order_acquire)) return MachineTicks();
  std::lock_guard<std::mutex> hold(Lock());
  return TicksOf(State());
}

void SetTickCount(DWORD ticks, BOOL runs) {
  std::lock_guard<std::mutex> hold(Lock());
  Store(TickState{runs ? Mode::kRuns : Mode::kStands, ticks, MachineTicks()});
}

void AdvanceTickCount(DWORD milliseconds) {
  std::lock_guard<std::mutex> hold(Lock());
  TickState state = State();
  if (state.mode == Mode::kMachine) {
    const DWORD now = MachineTicks();
    state = TickState{Mode::kRuns, now, now};
  }
  state.ticks += milliseconds;
  Store(state);
}

void ResetTickCount() {
  std::lock_guard<std::mutex> hold(Lock());
  Store(StartingState());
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
