// A data file of a long-time user's size (10,000 addresses, 50,000 schedule entries, 2,000
// memos) opened, read, searched, changed and saved through the library's data-file calls, set
// up as on a desktop: the data file on disk, the runtime and working folders on tmpfs
// ($XDG_RUNTIME_DIR, else /dev/shm), backup and fast-save modes as a user has them by default.
// Beside open and save, a plain copy and a durable copy (one write and fdatasync) of the same
// bytes. The file is built once and kept; every repetition, and every iteration that
// changes it, starts again from those bytes, so that --benchmark_repetitions repeats each
// figure. Records are written as programs write them (WriteDBRecord: type opened and released
// per call, key issued, time stamped), beside a SQLite table in the working folder taking rows
// of the same sizes (WAL, synchronous=OFF, each insert its own statement: the durability the
// writes give). Every line reports the process's peak resident memory. The cold-cache saves
// and their durable copy drop the data file's pages from the page cache before the timed part,
// so that what they read of it comes from the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/data_file_content.h"
#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/engine/logical_file.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/save_modes.h"
#include "platform/base/global_memory.h"

namespace {

std::string& DataPath() {
  static std::string path;
  return path;
}

// The bytes of the data file as built; each workload starts from them.
std::string& Pristine() {
  static std::string bytes;
  return bytes;
}

// The same file after a full save of this process, which compacted every type.
std::string& Compacted() {
  static std::string bytes;
  return bytes;
}

std::string& FastRoot() {
  static std::string root;
  return root;
}

void Check(bool done, const char* step) {
  if (done) return;
  std::fprintf(stderr, "%s failed: file error %d\n", step, GetFileError());
  std::exit(1);
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  Check(file != nullptr, "read");
  char chunk[1 << 16];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  std::fclose(file);
  return bytes;
}

// Writes all of `bytes` to `path`; with `durable`, synced and moved into place under the
// name as a careful program replaces a file: write, fsync, rename, folder sync.
void WriteBytes(const std::string& path, const std::string& bytes, bool durable) {
  std::string target = durable ? path + ".new" : path;
  int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0, "copy");
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    Check(n > 0, "copy");
    done += static_cast<size_t>(n);
  }
  if (durable) Check(fsync(fd) == 0, "copy sync");
  close(fd);
  if (!durable) return;
  Check(std::rename(target.c_str(), path.c_str()) == 0, "copy rename");
  int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(folder >= 0 && fsync(folder) == 0, "folder sync");
  close(folder);
}

// Puts the data file back as it was built (not timed by the callers), synced, so that no
// timed sync afterwards pays for writing it back.
void Restore(const std::string& bytes = Pristine()) { WriteBytes(DataPath() + ".VR4", bytes, true); }

// Drops the cached pages of a file written and synced before, so that the next read of it
// comes from the disk.
void DropCachedPages(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, "drop pages");
  Check(fdatasync(fd) == 0 && posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0, "drop pages");
  close(fd);
}

// Copies a file through a buffer, as a plain copy program does, without syncing.
void CopyPlainly(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(in >= 0 && out >= 0, "copy");
  static char chunk[1 << 20];
  for (ssize_t n; (n = read(in, chunk, sizeof chunk)) > 0;) Check(write(out, chunk, static_cast<size_t>(n)) == n, "copy");
  close(in);
  close(out);
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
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

// The runtime and working folders where a desktop has them: on tmpfs.
std::string MakeFastRoot() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base = runtime != nullptr && *runtime != '\0' ? runtime : "/dev/shm";
  std::string root = base + "/vrn-datafile-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) std::exit(1);
  setenv("VRN_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
  setenv("VRN_TEMP_DIR", (root + "/temp").c_str(), 1);
  return root;
}

void BuildFile() {
  std::string root = std::filesystem::temp_directory_path().string() + "/vrn-datafile-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) std::exit(1);
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
  FastRoot() = MakeFastRoot();
  DataPath() = root + "/data";
  Check(InitDBFile(0) != FALSE, "start");
  ResetFileExtension();
  Library().ownerWindow = static_cast<HWND>(0x4d1);
  Check(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) != FALSE, "create");
  Check(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) == 1, "open new");
  WriteUserContent();
  Check(SaveDBFile(kAllTypes, DataPath().c_str(), 0, 0, 100) != FALSE, "first save");
  Close();
  Pristine() = ReadBytes(DataPath() + ".VR4");
  SetFastSaveMode(0);
  Open();
  Check(SaveDBFile(kAllTypes, DataPath().c_str(), 0, 0, 100) != FALSE, "full save");
  Close();
  SetFastSaveMode(-1);
  Compacted() = ReadBytes(DataPath() + ".VR4");
  std::fprintf(stderr, "data file: %zu bytes in %s; runtime and working folders in %s\n", Pristine().size(),
               root.c_str(), FastRoot().c_str());
}

void BM_Open(benchmark::State& state) {
  Restore();
  for (auto _ : state) {
    Open();
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}

// Opening the file and reading a first record of a type, which unpacks the type from the
// container.
void BM_OpenAndFirstRead(benchmark::State& state) {
  int type = static_cast<int>(state.range(0));
  Restore();
  for (auto _ : state) {
    Open();
    FindByKey(type, 0);
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}

// The data file's bytes copied to another file of its folder, without syncing.
void BM_PlainCopy(benchmark::State& state) {
  std::string copy = DataPath() + ".copy";
  for (auto _ : state) CopyPlainly(DataPath() + ".VR4", copy);
  std::filesystem::remove(copy);
  ReportPeakMemory(state);
}

// A find by key and the next 99 hits, on an unpacked type.
void BM_Find(benchmark::State& state) {
  Restore();
  Open();
  FindByKey(kScheduleType, 0);
  for (auto _ : state) FindByKey(kScheduleType, 99);
  Close();
  ReportPeakMemory(state);
}

// 100 new records of a type (the argument) per iteration on the unpacked type; per_record is
// one write.
void BM_Write(benchmark::State& state) {
  int type = static_cast<int>(state.range(0));
  Restore();
  Open();
  FindByKey(type, 0);
  DWORD serial = kFirstSerial + kSchedules + kAddresses + kMemos;
  for (auto _ : state) {
    WriteRecords(type, serial, 100);
    serial += 100;
  }
  Close();  // without saving: the next repetition writes the same records again
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ReportPeakMemory(state);
}

// The peer of BM_Write: 100 rows of a type's record size (the argument) inserted per
// iteration into a SQLite table keyed by serial, with a prepared statement.
void BM_SqliteInsertPeer(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const std::string file = FastRoot() + "/peer.sqlite";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  sqlite3* db = nullptr;
  Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "peer open");
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=OFF",
                          "CREATE TABLE record(serial INTEGER PRIMARY KEY, body BLOB)"})
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO record VALUES(?, ?)", -1, &insert, nullptr) == SQLITE_OK, "peer insert");
  DWORD serial = kFirstSerial;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i, ++serial) {
      std::vector<char> record = Record(type, serial);
      sqlite3_bind_int64(insert, 1, serial);
      sqlite3_bind_blob(insert, 2, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
      Check(sqlite3_step(insert) == SQLITE_DONE, "peer row");
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One schedule entry changed, then the whole file saved: fast save (argument 1) packs the one
// unpacked type and copies the rest; a full save (0) unpacks and compacts every type. Each
// iteration saves the file as it was built plus that one entry.
// With `cold`, the data file's pages are dropped after the change, before the save.
void SaveOneChange(benchmark::State& state, int fast, const std::string& start, bool cold = false) {
  SetFastSaveMode(fast);
  DWORD serial = kFirstSerial + kSchedules + 500000;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(start);
    Open();
    WriteRecords(kScheduleType, serial, 1);
    if (cold) DropCachedPages(DataPath() + ".VR4");
    state.ResumeTiming();
    Check(SaveDBFile(kAllTypes, DataPath().c_str(), 0, 0, 100) != FALSE, "save");
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  Restore();
  SetFastSaveMode(-1);  // back to following the preferences
  ReportPeakMemory(state);
}

void BM_Save(benchmark::State& state) { SaveOneChange(state, static_cast<int>(state.range(0)), Pristine()); }

// A full save of the file as an earlier full save of this process left it, plus one schedule
// entry: the types it compacted and nobody touched since are copied as they are.
void BM_FullSaveAfterFullSave(benchmark::State& state) { SaveOneChange(state, 0, Compacted()); }

// BM_Save and BM_FullSaveAfterFullSave with the data file's pages out of the page cache:
// argument 1 a fast save, 0 a full save, 2 a full save after a full save.
void BM_SaveCold(benchmark::State& state) {
  const int arg = static_cast<int>(state.range(0));
  SaveOneChange(state, arg == 1 ? 1 : 0, arg == 2 ? Compacted() : Pristine(), true);
}

// The peer of BM_SaveCold: the data file, its pages out of the page cache, read whole and
// written to a new file beside it in one write, synced with fdatasync. Argument 0: the file
// as built; 1: as a full save writes it.
void BM_DurableCopyCold(benchmark::State& state) {
  const std::string& start = state.range(0) == 0 ? Pristine() : Compacted();
  std::string copy = DataPath() + ".durable";
  std::string bytes;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(copy);
    Restore(start);
    DropCachedPages(DataPath() + ".VR4");
    bytes.clear();
    state.ResumeTiming();
    bytes = ReadBytes(DataPath() + ".VR4");
    int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "durable copy");
    Check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "durable copy");
    Check(fdatasync(fd) == 0, "durable copy sync");
    close(fd);
  }
  std::filesystem::remove(copy);
  Restore();
  ReportPeakMemory(state);
}

// The data file's bytes written to a new file beside the data file in one write and synced
// with fdatasync: the least any durable save of them costs. Argument 0: the file as built;
// 1: as a full save writes it.
void BM_DurableCopy(benchmark::State& state) {
  const std::string& bytes = state.range(0) == 0 ? Pristine() : Compacted();
  std::string copy = DataPath() + ".durable";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(copy);
    state.ResumeTiming();
    int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "durable copy");
    Check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "durable copy");
    Check(fdatasync(fd) == 0, "durable copy sync");
    close(fd);
  }
  std::filesystem::remove(copy);
  ReportPeakMemory(state);
}

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenAndFirstRead)->Arg(kScheduleType)->Arg(kAddressType)->Arg(kMemoType)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Write)->Arg(kScheduleType)->Arg(kAddressType)->Arg(kMemoType)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SqliteInsertPeer)->Arg(kScheduleType)->Arg(kAddressType)->Arg(kMemoType)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullSaveAfterFullSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DurableCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveCold)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DurableCopyCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  BuildFile();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TerminateDBFile();
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(DataPath()).parent_path(), ignored);
  std::filesystem::remove_all(FastRoot(), ignored);
  return 0;
}
