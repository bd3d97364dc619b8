/*
 * Gives a benchmark program a data file in a temporary folder of its own: the caller's build
 * function fills it, the registered benchmarks run, then the file is closed and the folder
 * removed.
 */
#include "bench/bench_data_file.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "data/core/record_type_numbers.h"
#include "data/core/file_error.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/save_modes.h"

// Exits the process on failure, so the line after a check runs only if its step succeeded.
void CheckStep(bool done, const char* step) {
  if (done) return;
  std::fprintf(stderr, "%s failed: file error %d\n", step, GetFileError());
  std::exit(1);
}

void StartNewDataFile() {
  CheckStep(InitDBFile(0) != FALSE, "start");
  ResetFileExtension();
  SetBackupMode(0);
  SetFastSaveMode(1);
  CheckStep(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) != FALSE, "create");
  // Tested against 1 because a result of -1 would pass as nonzero.
  CheckStep(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) == 1, "open new");
}

void SaveAndReopen(const std::string& path) {
  CheckStep(SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100) != FALSE, "save");
  CheckStep(CloseDBFile(kAllTypes, 1, 0, 0, 0) != FALSE, "close");
  CheckStep(OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100) == 1, "open");
}

int RunOnDataFile(int argc, char** argv, const char* name, const std::function<void(const std::string&)>& build,
                  const std::function<void()>& start, const std::function<void()>& stop) {
  std::string root = std::filesystem::temp_directory_path().string() + "/vrn-" + name + "-XXXXXX";
  // mkdtemp writes the folder's real name over the X's in root, which the later lines use.
  if (mkdtemp(root.data()) == nullptr) return 1;
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
  build(root + "/data");
  if (start) start();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (stop) stop();
  // Unchecked, since build may have closed the file already and an exit here would skip
  // remove_all.
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  std::filesystem::remove_all(root);
  return 0;
}
