#include "platform/base/clock.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/base/calendar_days.h"

namespace {

enum class Mode { kMachine, kStands, kRuns };

struct ClockState {
  Mode mode = Mode::kMachine;
  timespec moment{};  // where a set clock stands, or where it started
  timespec since{};   // the machine's time when a running clock started
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

timespec MachineNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// Exactly `digits` decimal digits at `*text`, which moves past them.
bool ReadDigits(const char** text, int digits, int* value) {
  *value = 0;
  for (int i = 0; i < digits; ++i, ++*text) {
    if (**text < '0' || **text > '9') return false;
    *value = *value * 10 + (**text - '0');
  }
  return true;
}

bool ReadSeparated(const char** text, char separator, int digits, int* value) {
  if (**text != separator) return false;
  ++*text;
  return ReadDigits(text, digits, value);
}

// "YYYY-MM-DD[ HH:MM[:SS]]" (a 'T' may stand for the space), with a leading '@' for a clock that
// runs. The date is checked, as mktime would roll 2027-02-29 on into March.
bool ParseClockText(const char* text, ClockState* state) {
  if (text == nullptr) return false;
  const bool runs = *text == '@';
  if (runs) ++text;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(&text, 4, &year) || !ReadSeparated(&text, '-', 2, &month) || !ReadSeparated(&text, '-', 2, &day)) {
    return false;
  }
  if (*text == ' ' || *text == 'T') {
    ++text;
    if (!ReadDigits(&text, 2, &hour) || !ReadSeparated(&text, ':', 2, &minute)) return false;
    if (*text == ':' && !ReadSeparated(&text, ':', 2, &second)) return false;
  }
  if (*text != '\0' || !IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return false;
  tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  const time_t moment = mktime(&fields);
  if (moment == time_t(-1)) return false;
  state->mode = runs ? Mode::kRuns : Mode::kStands;
  state->moment = timespec{moment, 0};
  state->since = MachineNow();
  return true;
}

// What the clock is when nothing has set it: the machine's, or in test builds the variable's.
ClockState StartingState() {
  ClockState state;
#ifdef VRN_TEST_CLOCK
  const char* text = std::getenv("VRN_CLOCK");
  if (text != nullptr && *text != '\0' && !ParseClockText(text, &state)) {
    std::fprintf(stderr, "VRN_CLOCK=\"%s\" is not a date-time such as \"2026-12-27 12:00:00\"\n", text);
    std::abort();
  }
#endif
  return state;
}

ClockState& State() {
  static ClockState state = StartingState();
  return state;
}

}  // namespace

timespec ClockNow() {
  std::lock_guard<std::mutex> hold(Lock());
  const ClockState& state = State();
  if (state.mode == Mode::kMachine) return MachineNow();
  if (state.mode == Mode::kStands) return state.moment;
  const timespec now = MachineNow();
  int64_t nanoseconds = (int64_t(now.tv_sec) - state.since.tv_sec) * 1000000000 + (now.tv_nsec - state.since.tv_nsec) +
                        int64_t(state.moment.tv_sec) * 1000000000 + state.moment.tv_nsec;
  return timespec{time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
}

time_t ClockSeconds() { return ClockNow().tv_sec; }

void SetClock(time_t moment, BOOL runs) {
  std::lock_guard<std::mutex> hold(Lock());
  State() = ClockState{runs ? Mode::kRuns : Mode::kStands, timespec{moment, 0}, MachineNow()};
}

BOOL SetClockFromText(const char* text) {
  ClockState parsed;
  if (!ParseClockText(text, &parsed)) return FALSE;
  std::lock_guard<std::mutex> hold(Lock());
  State() = parsed;
  return TRUE;
}

void ResetClock() {
  std::lock_guard<std::mutex> hold(Lock());
  State() = StartingState();
}
