// Writing the application preferences to the registry store, whose file every write replaces:
// the whole record goes to the file in one replacement, against the same values written one
// replacement each; and the library's start, which reads every preference from the store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/library_frame.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/registry.h"

namespace {

// Every folder of the platform layer below a fresh temporary folder, removed at the end.
const std::string& UseScratchRoot() {
  static const std::string root = [] {
    std::string path = std::filesystem::temp_directory_path().string() + "/vrn-bench-XXXXXX";
    if (!mkdtemp(path.data())) std::abort();
    setenv("VRN_TEST_ROOT", path.c_str(), 1);
    return path;
  }();
  return root;
}

void BM_WriteAppPrefs(benchmark::State& state) {
  UseScratchRoot();
  HGLOBAL record = ReadAppPrefs("VRN2000.INI", 1);
  for (auto _ : state) {
    // Every value is new to the store.
    state.PauseTiming();
    RegKeyEnumDelete(HKEY_CURRENT_USER, "SOFTWARE");
    state.ResumeTiming();
    if (!WriteAppPrefs("VRN2000.INI", record, 1)) state.SkipWithError("write failed");
  }
  FreeAppPrefsHandles(GlobalLock(record));
  GlobalUnlock(record);
  GlobalFree(record);
}
BENCHMARK(BM_WriteAppPrefs)->Unit(benchmark::kMillisecond);

// 200 values of one key, in a batch or each on its own.
void WriteValues(bool batched) {
  RegistryBatch batch(batched ? HKEY_CURRENT_USER : 0);
  HKEY key = 0;
  RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Bench", &key);
  for (DWORD i = 0; i < 200; ++i) {
    std::string name = "value" + std::to_string(i);
    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), sizeof i);
  }
  RegCloseKey(key);
}

void BM_RegistryValues(benchmark::State& state) {
  UseScratchRoot();
  for (auto _ : state) {
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Bench");
    WriteValues(state.range(0) != 0);
  }
}
BENCHMARK(BM_RegistryValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Gives every store file a new inode with the same bytes, as another process's write would, so
// that the next start reads the stores afresh as a new process does.
void RenewStoreFiles() {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(ConfigFolder() + "/registry")) {
    if (entry.path().extension() != ".reg") continue;
    fs::path copy = entry.path();
    copy += ".renew";
    fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
    fs::rename(copy, entry.path());
  }
}

// InitDBFile of the main program until it is ready, with the preferences a first start left
// in the store.
void BM_InitDBFile(benchmark::State& state) {
  UseScratchRoot();
  if (!InitDBFile(0) || !TerminateDBFile()) state.SkipWithError("first start failed");
  for (auto _ : state) {
    state.PauseTiming();
    RenewStoreFiles();
    state.ResumeTiming();
    if (!InitDBFile(0)) state.SkipWithError("start failed");
    state.PauseTiming();
    TerminateDBFile();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitDBFile)->Unit(benchmark::kMillisecond);

// InitDBFile of the main program on its first start in a new profile: no store, no ini file,
// every folder new.
void BM_InitDBFileFirstStart(benchmark::State& state) {
  const std::string root = UseScratchRoot();
  int profile = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string folder = root + "/profile" + std::to_string(++profile);
    std::filesystem::create_directories(folder);
    setenv("VRN_TEST_ROOT", folder.c_str(), 1);
    state.ResumeTiming();
    if (!InitDBFile(0)) state.SkipWithError("start failed");
    state.PauseTiming();
    TerminateDBFile();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
}
BENCHMARK(BM_InitDBFileFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string root = UseScratchRoot();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
