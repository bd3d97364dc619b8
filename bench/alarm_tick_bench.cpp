// The alarm program's heartbeat and what it costs at rest. In this process: the clock's tick
// when no minute has begun (the idle tick), beside reading the clock alone, and a tick that
// begins a minute with 50 daily alarms none of which is due. As processes: the time from the
// beginning of an alarm's minute until its window shows, and the program's resident memory
// and wake-ups over 60 idle seconds, read from /proc.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "alarm/tests/alarm_in_process.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/base/system_time.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string AlarmTitle() {
  char alarm[64] = {}, clock[64] = {};
  GetAlarmWndTitle(alarm, clock);
  return alarm;
}

// The program's frame in this process, with `dailyAlarms` daily alarms at 07:00, after its
// first tick.
struct FrameInProcess {
  explicit FrameInProcess(int dailyAlarms) {
    ChangeAlarmSettings([dailyAlarms](AlermPrefs* prefs) {
      if (dailyAlarms <= 0) return;
      if (prefs->alarms != 0) GlobalFree(prefs->alarms);
      prefs->alarms = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(AlarmEntry) * dailyAlarms);
      auto* entries = static_cast<AlarmEntry*>(GlobalLock(prefs->alarms));
      for (int i = 0; i < dailyAlarms; ++i) entries[i].hour = 7;
      GlobalUnlock(prefs->alarms);
      prefs->alarmCount = uint16_t(dailyAlarms);
    });
    program.Start();
    frame = program.frame();
    frame->OnClockTick();
    AlarmProgramInProcess::Pump();
  }
  AlarmProgramInProcess program;
  CMainFrame* frame = nullptr;
};

void BM_IdleTick(benchmark::State& state) {
  ScratchFolder scratch;
  FixedClock clock("2026-06-10 09:29:30");
  FrameInProcess program(50);
  for (auto _ : state) program.frame->OnClockTick();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

void BM_ClockReadAlone(benchmark::State& state) {
  FixedClock clock("2026-06-10 09:29:30");
  for (auto _ : state) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    benchmark::DoNotOptimize(now);
  }
}
BENCHMARK(BM_ClockReadAlone)->Unit(benchmark::kMicrosecond);

// A tick that begins a minute: the daily alarms and the collected ones are looked through.
void BM_MinuteTickNoneDue(benchmark::State& state) {
  ScratchFolder scratch;
  auto clock = std::make_unique<FixedClock>("2026-06-10 09:29:30");
  FrameInProcess program(50);
  int minute = 0;
  for (auto _ : state) {
    state.PauseTiming();
    char now[32];
    ++minute;
    std::snprintf(now, sizeof now, "2026-06-10 %02d:%02d:00", 10 + minute / 60 % 12, minute % 60);
    clock.reset();
    clock = std::make_unique<FixedClock>(now);
    state.ResumeTiming();
    program.frame->OnClockTick();
  }
}
BENCHMARK(BM_MinuteTickNoneDue)->Unit(benchmark::kMicrosecond);

// The program started on a file with an alarm at 09:30, its clock running from a few seconds
// before: from the moment 09:30 begins until the alarm display program's window is there.
void BM_AlarmWindowShownAfterItsMinuteBegins(benchmark::State& state) {
  ScratchFolder scratch;
  ScopedVariables variables;
  const std::string file = SaveNewDataFile(scratch.Path("Alarm"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "定例会議");
  });
  ChangeAlarmSettings(
      [&](AlermPrefs* prefs) { std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", file.c_str()); });
  constexpr int kLeadSeconds = 4;
  variables.Set("VRN_CLOCK", "@2026-06-10 09:29:56");
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    ChildProcess program("vrnalrm", {});
    const auto minuteBegins = started + std::chrono::seconds(kLeadSeconds);
    HWND frame = 0, display = 0;
    while (std::chrono::steady_clock::now() < minuteBegins + std::chrono::seconds(20)) {
      if (frame == 0) frame = ::FindWindowA(nullptr, AlarmTitle().c_str());
      display = ::FindWindowA(nullptr, "ｱﾗｰﾑ");
      if (display != 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto shown = std::chrono::steady_clock::now();
    if (display == 0) {
      state.SkipWithError("no alarm window");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - minuteBegins).count());
    DWORD pid = 0;
    GetWindowThreadProcessId(display, &pid);
    ::PostMessageA(display, WM_COMMAND, IDOK, 0);
    while (kill(pid_t(pid), 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int i = 0; i < 100 && ::IsWindow(frame); ++i) {
      ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    program.Wait(30000);
  }
}
BENCHMARK(BM_AlarmWindowShownAfterItsMinuteBegins)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

long StatusValue(const std::string& path, const char* key) {
  std::ifstream status(path);
  std::string line;
  const size_t length = std::strlen(key);
  while (std::getline(status, line))
    if (line.compare(0, length, key) == 0) return std::atol(line.c_str() + length);
  return -1;
}

// Voluntary context switches of each thread of a process, by thread: each is a wake-up after a wait.
std::map<std::string, long> WakeUps(pid_t pid) {
  std::map<std::string, long> counts;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return counts;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    long value = StatusValue(tasks + "/" + entry->d_name + "/status", "voluntary_ctxt_switches:");
    if (value >= 0) counts[entry->d_name] = value;
  }
  closedir(folder);
  return counts;
}

// The wake-ups between two counts: of threads there both times, and all of a thread new since.
long WakeUpsBetween(const std::map<std::string, long>& before, const std::map<std::string, long>& after) {
  long total = 0;
  for (const auto& [thread, count] : after) {
    auto earlier = before.find(thread);
    total += earlier == before.end() ? count : count - earlier->second;
  }
  return total;
}

// The program at rest: its resident memory, and its wake-ups in 60 seconds beside the 60 of
// its one-second timer.
void BM_IdleProgramFor60Seconds(benchmark::State& state) {
  ScratchFolder scratch;
  ScopedVariables variables;
  variables.Set("VRN_CLOCK", "@2026-06-10 08:00:00");
  for (auto _ : state) {
    ChildProcess program("vrnalrm", {});
    HWND frame = 0;
    for (int i = 0; i < 400 && frame == 0; ++i) {
      frame = ::FindWindowA(nullptr, AlarmTitle().c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const std::string status = "/proc/" + std::to_string(program.pid()) + "/status";
    const auto before = WakeUps(program.pid());
    const long mainBefore = StatusValue(status, "voluntary_ctxt_switches:");
    std::this_thread::sleep_for(std::chrono::seconds(60));
    const auto after = WakeUps(program.pid());
    const long mainAfter = StatusValue(status, "voluntary_ctxt_switches:");
    // Resident: all pages; anonymous: the program's own; proportional: shared pages divided
    // among the processes that map them.
    state.counters["resident_MB"] = double(StatusValue(status, "VmRSS:")) / 1024.0;
    state.counters["anonymous_MB"] = double(StatusValue(status, "RssAnon:")) / 1024.0;
    state.counters["proportional_MB"] =
        double(StatusValue("/proc/" + std::to_string(program.pid()) + "/smaps_rollup", "Pss:")) / 1024.0;
    state.counters["threads"] = double(after.size());
    state.counters["wakeups_60s_all_threads"] = double(WakeUpsBetween(before, after));
    state.counters["wakeups_60s_main_thread"] = double(mainAfter - mainBefore);
    for (int i = 0; i < 100 && ::IsWindow(frame); ++i) {
      ::PostMessageA(frame, WM_COMMAND, ID_APP_EXIT_ALARM, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    program.Wait(30000);
  }
}
BENCHMARK(BM_IdleProgramFor60Seconds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
