// A data file of a long-time user's size (10,000 addresses, 50,000 schedule entries, 2,000
// memos) opened, read, searched, changed and saved through the library's data-file calls.
// The file is built once; each workload starts from it. Records are written as programs write
// them (WriteDBRecord: type opened and released per call, key issued, time stamped). Every line
// reports the process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/library_frame.h"
#include "data/store/address_packing.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_write.h"
#include "data/store/save_modes.h"
#include "platform/base/global_memory.h"

namespace {

constexpr DWORD kSchedules = 50000;
constexpr DWORD kAddresses = 10000;
constexpr DWORD kMemos = 2000;
constexpr DWORD kMemoText = 600;
constexpr DWORD kFirstSerial = 1000;

std::string& DataPath() {
  static std::string path;
  return path;
}

void Check(bool done, const char* step) {
  if (done) return;
  std::fprintf(stderr, "%s failed: file error %d\n", step, GetFileError());
  std::exit(1);
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::vector<char> Record(int type, DWORD serial) {
  DWORD size = type == kAddressType ? kAddressRecordSize : FindRecordTypeAttr(type)->fixedSize;
  if (type == kMemoType) size += kMemoText;
  std::vector<char> record(size);
  for (DWORD i = 8; i < size; ++i) record[i] = static_cast<char>((i * 7 + serial * 13) % 94 + 33);
  RecKey key{{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  if (type == kAddressType) {
    std::memset(record.data() + 8, 0, size - 8);
    char name[32];
    std::snprintf(name, sizeof name, "山田 %lu", static_cast<unsigned long>(serial));
    SetAddressField(record.data(), name, 0);
    SetAddressField(record.data(), "東京都千代田区千代田1-1", 6);
  }
  return record;
}

// Records written as a program writes them: each call opens and releases the type, issues the
// key and stamps the update time.
void WriteRecords(int type, DWORD first, DWORD count) {
  for (DWORD serial = first; serial < first + count; ++serial) {
    std::vector<char> record = Record(type, serial);
    if (WriteDBRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())) != kRecordDone) {
      std::fprintf(stderr, "write of type %d, serial %lu failed: file error %d\n", type,
                   static_cast<unsigned long>(serial), GetFileError());
      std::exit(1);
    }
  }
}

void Open() { Check(OpenDBFile(kAllTypes, DataPath().c_str(), 1, 0, 0, 100) == 1, "open"); }
void Close() { Check(CloseDBFile(kAllTypes, 1, 0, 0, 0) != FALSE, "close"); }

// The first hit of a find by record key, and `more` hits after it.
void FindByKey(int type, int more) {
  int16_t count = 0;
  HGLOBAL hit = FindDBRecord(static_cast<int16_t>(type), RKEY_FND, nullptr, &count, 0, 0, 0);
  Check(hit != 0, "find");
  for (int i = 0; i < more && hit != 0; ++i) {
    GlobalFree(hit);
    hit = FindDBRecord(static_cast<int16_t>(type), NEXT_FND, nullptr, &count, 0, 0, 0);
  }
  if (hit != 0) GlobalFree(hit);
}

void BuildFile() {
  std::string root = std::filesystem::temp_directory_path().string() + "/vrn-datafile-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) std::exit(1);
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
  DataPath() = root + "/data";
  Check(InitDBFile(0) != FALSE, "start");
  ResetFileExtension();
  SetBackupMode(0);
  SetFastSaveMode(1);
  Library().ownerWindow = static_cast<HWND>(0x4d1);
  Check(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) != FALSE, "create");
  Check(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) == 1, "open new");
  // Serials start above the keys of the records a new file begins with.
  WriteRecords(kScheduleType, kFirstSerial, kSchedules);
  WriteRecords(kAddressType, kFirstSerial, kAddresses);
  WriteRecords(kMemoType, kFirstSerial, kMemos);
  Check(SaveDBFile(kAllTypes, DataPath().c_str(), 0, 0, 100) != FALSE, "first save");
  Close();
  std::fprintf(stderr, "data file: %llu bytes\n",
               static_cast<unsigned long long>(std::filesystem::file_size(DataPath() + ".VR4")));
}

void BM_Open(benchmark::State& state) {
  for (auto _ : state) {
    Open();
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}

// Opening a type for its first record: unpacking it from the container, then one find.
void BM_FirstRead(benchmark::State& state) {
  int type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Open();
    state.ResumeTiming();
    FindByKey(type, 0);
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}

// A find by key and the next 99 hits, on an unpacked type.
void BM_Find(benchmark::State& state) {
  Open();
  FindByKey(kScheduleType, 0);
  for (auto _ : state) FindByKey(kScheduleType, 99);
  Close();
  ReportPeakMemory(state);
}

// 100 new schedule entries.
void BM_Write(benchmark::State& state) {
  Open();
  DWORD serial = kFirstSerial + kSchedules;
  for (auto _ : state) {
    WriteRecords(kScheduleType, serial, 100);
    serial += 100;
  }
  Close();
  ReportPeakMemory(state);
}

// One schedule entry changed, then the whole file saved: fast save (argument 1) packs the one
// unpacked type and copies the rest; a full save (0) unpacks and compacts every type.
void BM_Save(benchmark::State& state) {
  SetFastSaveMode(static_cast<int>(state.range(0)));
  std::string original = DataPath() + ".orig";
  std::filesystem::copy_file(DataPath() + ".VR4", original, std::filesystem::copy_options::overwrite_existing);
  Open();
  DWORD serial = kFirstSerial + kSchedules + 500000;
  for (auto _ : state) {
    state.PauseTiming();
    WriteRecords(kScheduleType, serial++, 1);
    state.ResumeTiming();
    Check(SaveDBFile(kAllTypes, DataPath().c_str(), 0, 0, 100) != FALSE, "save");
  }
  Close();
  std::filesystem::copy_file(original, DataPath() + ".VR4", std::filesystem::copy_options::overwrite_existing);
  SetFastSaveMode(1);
  ReportPeakMemory(state);
}

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstRead)->Arg(kScheduleType)->Arg(kAddressType)->Arg(kMemoType)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  BuildFile();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TerminateDBFile();
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(DataPath()).parent_path(), ignored);
  return 0;
}
