// The main frame's Open and Save commands on a data file of a long-time user's size (10,000
// addresses, 50,000 schedule entries, 2,000 memos), as the File menu runs them, beside `cp` of
// the same bytes. The frame runs in this process on Qt's offscreen platform; Open's file dialog
// is answered with the file, Save writes it back after one address was added.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/store/address_packing.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_write.h"
#include "main/command_ids.h"
#include "main/main_app.h"
#include "main/main_wnd.h"
#include "platform/base/native_path.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/ui.h"

extern char** environ;

namespace {

std::string ProgramPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::string& DataPath() {
  static std::string path;  // native, with its extension
  return path;
}

CMainWnd* Frame() { return dynamic_cast<CMainWnd*>(AfxGetApp()->m_pMainWnd); }

void Check(bool done, const char* step) {
  if (done) return;
  std::fprintf(stderr, "%s failed: file error %d\n", step, GetFileError());
  std::exit(1);
}

// Handles what is queued, as the program's loop does, until nothing is left.
void Pump() {
  for (int idle = 0; idle < 3;) {
    MSG msg;
    if (!PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      ++idle;
      continue;
    }
    idle = 0;
    if (AfxGetThread()->PreTranslateMessage(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Command(UINT id) {
  ::SendMessageA(Frame()->m_hWnd, WM_COMMAND, id, 0);
  Pump();
}

// Runs a program of the benchmark's folder and waits for it; false unless it ended with 0.
bool Run(const char* program, std::vector<std::string> arguments) {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The data file is made by a program of its own, so that this process has the data library
// only as the frame loads it.
void BuildFile(const std::string& root) {
  DataPath() = root + "/user.VR4";
  std::string maker = std::filesystem::path(ProgramPath()).parent_path().string() + "/make_user_data_file";
  Check(Run(maker.c_str(), {SystemPath(DataPath())}), "making the data file");
  std::fprintf(stderr, "data file: %ju bytes in %s\n", std::uintmax_t(std::filesystem::file_size(DataPath())),
               root.c_str());
}

// File > Open, the dialog answered with the data file.
void BM_OpenFromMenu(benchmark::State& state) {
  for (auto _ : state) Command(ID_FILE_OPEN_DATA);
  Check(Frame()->IsDataFileUsable() && std::string(Frame()->DataFilePath()) == SystemPath(DataPath()), "open");
}

// File > Save after one address was added.
void BM_SaveFromMenu(benchmark::State& state) {
  Command(ID_FILE_OPEN_DATA);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<char> card(kAddressRecordSize, 0);
    Check(WriteDBRecord(kAddressType, card.data(), DWORD(card.size())) == kRecordDone, "new address");
    state.ResumeTiming();
    Command(ID_FILE_SAVE_DATA);
  }
  Check(!GetFileDirty(kAllTypes) && !Frame()->SaveFailed(), "save");
}

// `cp` of the data file's bytes to a file beside it.
void BM_CopyWithCp(benchmark::State& state) {
  std::string copy = DataPath() + ".copy";
  for (auto _ : state) Check(Run("cp", {DataPath(), copy}), "cp");
  std::filesystem::remove(copy);
}

BENCHMARK(BM_OpenFromMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveFromMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string root = std::filesystem::temp_directory_path().string() + "/vrn-file-commands-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) return 1;
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", root.c_str(), 0);
  BuildFile(root);

  EnsureApplication();
  auto app = std::make_unique<CMainApp>();
  app->m_commandLine = SystemPath(DataPath());
  Check(app->InitInstance() != FALSE, "program start");
  Pump();
  SetFileDialogChooser([](const FileDialogRequest&, FileDialogChoice* choice) {
    choice->path = DataPath();
    return true;
  });

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  Frame()->DestroyWindow();
  Pump();
  app->ExitInstance();
  app.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
