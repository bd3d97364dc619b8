// Start-up to the first painted frame: the main program vornap4 beside a Qt Widgets program
// that shows one window. Each run starts the program as a process in fresh folders of its own
// and stops the clock when the program leaves the file named by VRN_FIRST_PAINT_FILE.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// Seconds from the start of the process to its first painted frame; negative when it never
// painted within a minute.
double TimeToFirstPaint(const std::string& program) {
  namespace fs = std::filesystem;
  std::string root = (fs::temp_directory_path() / "vrn-startup-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) return -1;
  std::string marker = root + "/first-paint";
  std::vector<std::string> settings = {"VRN_TEST_ROOT=" + root, "XDG_RUNTIME_DIR=" + root,
                                       "VRN_FIRST_PAINT_FILE=" + marker, "QT_QPA_PLATFORM=offscreen"};
  std::vector<char*> environment;
  for (std::string& setting : settings) environment.push_back(setting.data());
  for (char** e = environ; *e != nullptr; ++e) {
    std::string name(*e, std::string(*e).find('=') == std::string::npos ? 0 : std::string(*e).find('='));
    if (name != "VRN_TEST_ROOT" && name != "XDG_RUNTIME_DIR" && name != "VRN_FIRST_PAINT_FILE" &&
        name != "QT_QPA_PLATFORM" && name != "VRN_SNAPSHOT_DIR") {
      environment.push_back(*e);
    }
  }
  environment.push_back(nullptr);
  std::string path = ProgramFolder() + "/" + program;
  char* argv[] = {path.data(), nullptr};

  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environment.data()) != 0) return -1;
  double seconds = -1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
    if (fs::exists(marker)) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return seconds;
}

void Startup(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    double seconds = TimeToFirstPaint(program);
    if (seconds < 0) {
      state.SkipWithError("the program painted no frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

BENCHMARK_CAPTURE(Startup, minimal_qt_window, "minimal_qt_window")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Startup, vornap4, "vornap4")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
