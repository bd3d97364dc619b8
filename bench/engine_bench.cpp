// The keyed-file engine and SQLite on the same work: 100,000 records of 100 bytes with a
// unique and a duplicate key inserted, then random lookups, a range scan, rewrites and
// deletes. SQLite runs in WAL mode with synchronous=OFF and commits every statement on its
// own: the durability the engine gives (every change reaches the file at once, nothing is
// synced). Every repetition starts from the same files: the inserts from none, the others from
// a copy of the 100,000 records made once; the files live in the runtime folder (tmpfs), where
// a desktop keeps the engine's working files.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;
constexpr int kLookups = 10000;
constexpr int kRange = 10000;
// With kRange this gives ids 40000 to 49999, well inside the 0 to 99999 that exist, so the scan
// can insist on an exact row count.
constexpr int kRangeStart = 40000;
constexpr int kRewrites = 10000;
constexpr int kDeletes = 10000;
constexpr WORD kRecordBytes = 100;
// One logical file is these three files together; removing, saving or restoring it has to cover
// all three or they no longer match.
const char* const kEngineExtensions[] = {".par", ".rec", ".idx"};

// The runtime folder as a desktop session has it; /dev/shm stands in for it where the
// session sets none, so that both stores work on tmpfs.
std::string Folder() {
  // Made once, on the first call; both stores build their paths from it and main removes it at the
  // end.
  static std::string folder = [] {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base = runtime && *runtime ? runtime : fs::exists("/dev/shm") ? "/dev/shm"
                                                                              : fs::temp_directory_path().string();
    // mkdtemp replaces the X characters in place, so the path has to be a writable string.
    std::string path = base + "/vrn-engine-bench-XXXXXX";
    if (!mkdtemp(path.data())) std::abort();
    return path;
  }();
  return folder;
}

// Gives 5,000 distinct names, each shared by 20 records: ids 7, 5007 and so on up to 95007 are all
// "name7". This is what fills the duplicate key.
std::string Name(int id) { return "name" + std::to_string(id % 5000); }

// Lays out 100 bytes: the id in bytes 0 to 3 in the machine's byte order, the name in 4 to 23
// padded with zeros, and `fill` in the remaining 76. The name must not exceed 20 bytes; the
// longest from Name has 8.
std::string Record(int id, const std::string& name, char fill) {
  std::string r(kRecordBytes, fill);
  std::memcpy(r.data(), &id, 4);
  std::memset(r.data() + 4, 0, 20);
  std::memcpy(r.data() + 4, name.data(), name.size());
  return r;
}

// Shuffles all the ids and keeps the first `count`, so no id comes twice; the deletes depend on
// that, as a second find of a deleted id would abort. The fixed seed gives both stores the same
// ids in the same order. `count` may not exceed kRecords, or the tail would be filled with zeros.
std::vector<int> RandomIds(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> all(kRecords);
  for (int i = 0; i < kRecords; ++i) all[i] = i;
  std::shuffle(all.begin(), all.end(), rng);
  all.resize(count);
  return all;
}

void CopyFile(const std::string& from, const std::string& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The engine's logical file "bench", and a copy of it holding the 100,000 records.
class Engine {
 public:
  static Engine& Get() {
    static Engine engine;
    return engine;
  }

  // A new, empty logical file with both keys, open.
  void CreateEmpty() {
    // The old file is closed before its parts are removed and built anew.
    Close();
    for (const char* extension : kEngineExtensions) fs::remove(base_ + extension);
    if (IsamBuild(base_.c_str(), kRecordBytes, 0)) std::abort();
    KeyDescription id{}, name{};
    std::strcpy(id.name, "id");
    id.partCount = 1;
    // Covers the 4 id bytes that Record puts at offset 0. The key is defined first, which is why
    // the lookups and the scan select key 1.
    id.parts[0] = {0, 4, 0, 3, 0};
    std::strcpy(name.name, "name");
    name.duplicates = 1;
    name.partCount = 1;
    // Covers the 20 name bytes at offset 4, padding included; duplicates are allowed because 20
    // records share each name.
    name.parts[0] = {4, 20, 0, 0, 0};
    SHORT number;
    if (IsamDefineKey(base_.c_str(), id, &number) || IsamDefineKey(base_.c_str(), name, &number)) std::abort();
    Open();
  }

  // Writes in rising id order, one call per record; the engine keeps both keys up to date within
  // that call. The returned position is not needed.
  void InsertAll() {
    for (int id = 0; id < kRecords; ++id) {
      std::string r = Record(id, Name(id), 'r');
      LONG position;
      if (IsamWrite(slot_, r.data(), kRecordBytes, &position)) std::abort();
    }
  }

  // The 100,000 records as the inserts leave them, opened anew (nothing cached).
  void Restore() {
    // Only the first call pays for the inserts; later ones just copy files. The file is closed
    // before it is copied, so that the copy is taken from a file no longer in use.
    if (!filled_) {
      CreateEmpty();
      InsertAll();
      Close();
      for (const char* extension : kEngineExtensions) CopyFile(base_ + extension, copy_ + extension);
      filled_ = true;
    }
    // Closing comes before the overwrite, since the open file may still hold the changes of the
    // previous iteration, which the copy then replaces.
    Close();
    for (const char* extension : kEngineExtensions) CopyFile(copy_ + extension, base_ + extension);
    Open();
  }

  // Makes the record with this id the current one, which the callers then read, rewrite or delete
  // through the slot. They pass `lock` as 1 before a change and 0 before a read. False when the
  // find returns anything but 0.
  bool FindById(int id, int lock) {
    IsamGetFile(slot_);
    IsamSelectKey(1);
    // The key is passed in the shape of a whole record, with the id where Record puts it and zeros
    // elsewhere.
    std::string key(kRecordBytes, '\0');
    std::memcpy(key.data(), &id, 4);
    return IsamFind(slot_, kIndexEqual, key.data(), lock) == 0;
  }

  SHORT slot() const { return slot_; }

 private:
  // Runs once, when Get is first called, so the engine is initialised before any file is built or
  // opened.
  Engine() {
    SHORT version;
    if (IsamInit(&version)) std::abort();
  }
  void Open() {
    if (IsamOpen(base_.c_str(), 1, &slot_)) std::abort();
  }
  void Close() {
    if (slot_ >= 0) IsamClose(slot_);
    // -1 marks the file as closed, so Close may be called again or before the first Open.
    slot_ = -1;
  }

  std::string base_ = Folder() + "/bench";
  std::string copy_ = Folder() + "/bench-filled";
  SHORT slot_ = -1;
  // Set once the copy exists. CreateEmpty leaves the copy alone, so an insert run in between does
  // not spoil later restores.
  bool filled_ = false;
};

// The same table in SQLite, and a copy of it holding the 100,000 records.
class Sqlite {
 public:
  // Get, CreateEmpty and InsertAll carry the same names as in Engine, because the Insert template
  // calls them on either store.
  static Sqlite& Get() {
    static Sqlite store;
    return store;
  }

  void CreateEmpty() {
    Close();
    Remove(file_);
    Open();
    // The id is UNIQUE rather than the primary key, so SQLite keeps a separate index for it beside
    // the table, as it does for the name: two indexes, like the engine's two keys.
    Exec("CREATE TABLE t (id INTEGER NOT NULL UNIQUE, name TEXT NOT NULL, data BLOB NOT NULL)");
    Exec("CREATE INDEX t_name ON t(name)");
  }

  void InsertAll() {
    // Prepared once and reused for all rows. No transaction is opened, so each step commits on its
    // own.
    sqlite3_stmt* insert = Prepare("INSERT INTO t (id, name, data) VALUES (?, ?, ?)");
    for (int id = 0; id < kRecords; ++id) {
      std::string r = Record(id, Name(id), 'r');
      std::string name = Name(id);
      sqlite3_bind_int(insert, 1, id);
      sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      // Id and name have columns of their own, so only the 76 bytes after them go into the blob.
      sqlite3_bind_blob(insert, 3, r.data() + 24, kRecordBytes - 24, SQLITE_TRANSIENT);
      if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
  }

  void Restore() {
    if (!filled_) {
      CreateEmpty();
      InsertAll();
      Close();  // the last close checkpoints the log into the database file
      CopyFile(file_, copy_);
      filled_ = true;
    }
    Close();
    // The log files of the previous run must go too, or SQLite could take them as belonging to the
    // restored database.
    Remove(file_);
    CopyFile(copy_, file_);
    Open();
  }

  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }
  // The caller has to finalize the statement before the next Restore or CreateEmpty: sqlite3_close
  // refuses to close a connection that still has statements.
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
    return statement;
  }

 private:
  void Open() {
    if (sqlite3_open(file_.c_str(), &db_) != SQLITE_OK) std::abort();
    // Set on every open: the WAL mode is stored in the database file, but synchronous belongs to
    // the connection.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=OFF");
  }
  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }
  static void Remove(const std::string& file) {
    // Removing a file that does not exist is no error here, so this also works before the first
    // run.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
  }

  std::string file_ = Folder() + "/bench.sqlite";
  std::string copy_ = Folder() + "/bench-filled.sqlite";
  sqlite3* db_ = nullptr;
  bool filled_ = false;
};

// Times only InsertAll; building the empty file and its keys or indexes happens while the clock is
// stopped.
template <class Store>
void Insert(benchmark::State& state) {
  Store& store = Store::Get();
  for (auto _ : state) {
    state.PauseTiming();
    store.CreateEmpty();
    state.ResumeTiming();
    store.InsertAll();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void EngineLookup(benchmark::State& state) {
  Engine& e = Engine::Get();
  // One restore before the loop is enough, since lookups change nothing.
  e.Restore();
  std::vector<int> ids = RandomIds(kLookups, 1);
  for (auto _ : state) {
    for (int id : ids) {
      char buffer[kRecordBytes];
      WORD length;
      // The find only positions on the record; the second call fetches its bytes, so both are part
      // of the measured lookup.
      if (!e.FindById(id, 0) || IsamReadCurrent(e.slot(), buffer, sizeof buffer, &length)) std::abort();
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}

void SqliteLookup(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  s.Restore();
  std::vector<int> ids = RandomIds(kLookups, 1);
  sqlite3_stmt* select = s.Prepare("SELECT name, data FROM t WHERE id = ?");
  for (auto _ : state) {
    for (int id : ids) {
      sqlite3_bind_int(select, 1, id);
      if (sqlite3_step(select) != SQLITE_ROW) std::abort();
      // The column's pointer is valid only until the statement is stepped or reset, so it is used
      // before the reset.
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 1));
      sqlite3_reset(select);
    }
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(state.iterations() * kLookups);
}

// Items are rows: the time per item is the time per row of the scan.
void EngineScan(benchmark::State& state) {
  Engine& e = Engine::Get();
  e.Restore();
  for (auto _ : state) {
    IsamGetFile(e.slot());
    IsamSelectKey(1);
    std::string low(kRecordBytes, '\0'), high(kRecordBytes, '\0');
    // Both bounds belong to the range, so the last id is 40000 + 10000 - 1 = 49999.
    int first = kRangeStart, last = first + kRange - 1;
    std::memcpy(low.data(), &first, 4);
    std::memcpy(high.data(), &last, 4);
    IsamSetStartKey(low.data());
    IsamSetEndKey(high.data());
    int count = 0;
    // The first move goes to the start of the range and the following ones step on, until a move
    // returns nonzero at the end key. An error would end the loop as well; the count below tells
    // the two apart.
    for (int d = kMoveFirst; IsamMove(e.slot(), d, 0) == 0; d = kMoveNext) {
      char buffer[kRecordBytes];
      WORD length;
      IsamReadCurrent(e.slot(), buffer, sizeof buffer, &length);
      benchmark::DoNotOptimize(buffer);
      ++count;
    }
    if (count != kRange) std::abort();
    // The bounds are lifted so that they do not limit later moves.
    IsamClearStartKey();
    IsamClearEndKey();
  }
  state.SetItemsProcessed(state.iterations() * kRange);
}

void SqliteScan(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  s.Restore();
  // BETWEEN includes both ends, like the engine's start and end keys, and ORDER BY asks for the
  // same id order.
  sqlite3_stmt* select = s.Prepare("SELECT name, data FROM t WHERE id BETWEEN ? AND ? ORDER BY id");
  for (auto _ : state) {
    sqlite3_bind_int(select, 1, kRangeStart);
    sqlite3_bind_int(select, 2, kRangeStart + kRange - 1);
    int count = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 1));
      ++count;
    }
    if (count != kRange) std::abort();
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(state.iterations() * kRange);
}

void EngineRewrite(benchmark::State& state) {
  Engine& e = Engine::Get();
  std::vector<int> ids = RandomIds(kRewrites, 2);
  for (auto _ : state) {
    state.PauseTiming();
    e.Restore();
    state.ResumeTiming();
    for (int id : ids) {
      // The id stays but the name moves on by one, so every rewrite also has to move an entry of
      // the duplicate key: id 4999 goes from "name4999" to "name0".
      std::string r = Record(id, Name(id + 1), 'w');
      LONG position;
      if (!e.FindById(id, 1) || IsamRewrite(e.slot(), r.data(), kRecordBytes, &position)) std::abort();
    }
  }
  state.SetItemsProcessed(state.iterations() * kRewrites);
}

void SqliteRewrite(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  std::vector<int> ids = RandomIds(kRewrites, 2);
  for (auto _ : state) {
    state.PauseTiming();
    s.Restore();
    // Prepared anew in each iteration, because Restore closes the connection a statement belongs
    // to; this is left out of the timing.
    sqlite3_stmt* update = s.Prepare("UPDATE t SET name = ?, data = ? WHERE id = ?");
    state.ResumeTiming();
    for (int id : ids) {
      std::string r = Record(id, Name(id + 1), 'w');
      std::string name = Name(id + 1);
      sqlite3_bind_text(update, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(update, 2, r.data() + 24, kRecordBytes - 24, SQLITE_TRANSIENT);
      sqlite3_bind_int(update, 3, id);
      if (sqlite3_step(update) != SQLITE_DONE) std::abort();
      sqlite3_reset(update);
    }
    // Has to come before the next Restore, which closes the connection.
    sqlite3_finalize(update);
  }
  state.SetItemsProcessed(state.iterations() * kRewrites);
}

void EngineDelete(benchmark::State& state) {
  Engine& e = Engine::Get();
  std::vector<int> ids = RandomIds(kDeletes, 3);
  for (auto _ : state) {
    state.PauseTiming();
    e.Restore();
    state.ResumeTiming();
    // Each id is found with the lock argument set and then deleted as the current record. The ids
    // are distinct, so each find still has its record.
    for (int id : ids)
      if (!e.FindById(id, 1) || IsamDelete(e.slot())) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * kDeletes);
}

void SqliteDelete(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  // The same seed as in EngineDelete, so both stores lose the same records in the same order.
  std::vector<int> ids = RandomIds(kDeletes, 3);
  for (auto _ : state) {
    state.PauseTiming();
    s.Restore();
    sqlite3_stmt* remove = s.Prepare("DELETE FROM t WHERE id = ?");
    state.ResumeTiming();
    for (int id : ids) {
      sqlite3_bind_int(remove, 1, id);
      if (sqlite3_step(remove) != SQLITE_DONE) std::abort();
      sqlite3_reset(remove);
    }
    sqlite3_finalize(remove);
  }
  state.SetItemsProcessed(state.iterations() * kDeletes);
}

}  // namespace

// One iteration is already a whole workload of 10,000 or 100,000 operations, so each repetition
// runs it once and reports its total time.
BENCHMARK_TEMPLATE(Insert, Engine)->Name("EngineInsert")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, Sqlite)->Name("SqliteInsert")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineLookup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteLookup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRewrite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteRewrite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineDelete)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteDelete)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Puts the folder in the report, so that a reader can see which file system the figures come
  // from.
  benchmark::AddCustomContext("folder", Folder());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  // With the error code passed in, a failed removal does not throw, and the finished run still
  // returns 0.
  fs::remove_all(Folder(), ignored);
  return 0;
}
