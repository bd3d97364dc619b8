// The keyed-file engine and SQLite on the same work: 100,000 records of 100 bytes with a
// unique and a duplicate key inserted, then random lookups, a range scan, rewrites and
// deletes. Each workload runs once per store on the data the previous ones left.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/engine/compaction.h"
#include "data/engine/key_tree.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kLookups = 10000;
constexpr int kRange = 1000;
constexpr int kRewrites = 10000;
constexpr int kDeletes = 10000;
constexpr WORD kRecordBytes = 100;

std::string Folder() {
  static std::string folder = [] {
    std::string path = std::filesystem::temp_directory_path().string() + "/vrn-bench-XXXXXX";
    if (!mkdtemp(path.data())) std::abort();
    return path;
  }();
  return folder;
}

std::string Name(int id) { return "name" + std::to_string(id % 5000); }

std::string Record(int id, const std::string& name, char fill) {
  std::string r(kRecordBytes, fill);
  std::memcpy(r.data(), &id, 4);
  std::memset(r.data() + 4, 0, 20);
  std::memcpy(r.data() + 4, name.data(), name.size());
  return r;
}

std::vector<int> RandomIds(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> all(kRecords);
  for (int i = 0; i < kRecords; ++i) all[i] = i;
  std::shuffle(all.begin(), all.end(), rng);
  all.resize(count);
  return all;
}

// The engine's logical file.
struct Engine {
  std::string base = Folder() + "/bench";
  SHORT slot = -1;

  static Engine& Get() {
    static Engine engine;
    return engine;
  }

  void Create() {
    SHORT version;
    IsamInit(&version);
    IsamBuild(base.c_str(), kRecordBytes, 0);
    KeyDescription id{}, name{};
    std::strcpy(id.name, "id");
    id.partCount = 1;
    id.parts[0] = {0, 4, 0, 3, 0};
    std::strcpy(name.name, "name");
    name.duplicates = 1;
    name.partCount = 1;
    name.parts[0] = {4, 20, 0, 0, 0};
    SHORT number;
    if (IsamDefineKey(base.c_str(), id, &number) || IsamDefineKey(base.c_str(), name, &number)) std::abort();
    if (IsamOpen(base.c_str(), 1, &slot)) std::abort();
  }

  bool FindById(int id, int lock) {
    IsamGetFile(slot);
    IsamSelectKey(1);
    std::string key(kRecordBytes, '\0');
    std::memcpy(key.data(), &id, 4);
    return IsamFind(slot, kIndexEqual, key.data(), lock) == 0;
  }
};

// The same table in SQLite, without syncing to disk, as the engine does not either.
struct Sqlite {
  sqlite3* db = nullptr;

  static Sqlite& Get() {
    static Sqlite store;
    return store;
  }

  void Create() {
    sqlite3_open((Folder() + "/bench.sqlite").c_str(), &db);
    Exec("PRAGMA synchronous=OFF");
    Exec("CREATE TABLE t (id INTEGER NOT NULL UNIQUE, name TEXT NOT NULL, data BLOB NOT NULL)");
    Exec("CREATE INDEX t_name ON t(name)");
  }
  void Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
    return statement;
  }
};

void EngineInsert(benchmark::State& state) {
  Engine& e = Engine::Get();
  for (auto _ : state) {
    e.Create();
    for (int id = 0; id < kRecords; ++id) {
      std::string r = Record(id, Name(id), 'r');
      LONG position;
      if (IsamWrite(e.slot, r.data(), kRecordBytes, &position)) std::abort();
    }
  }
  state.SetItemsProcessed(kRecords);
}

void SqliteInsert(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  for (auto _ : state) {
    s.Create();
    sqlite3_stmt* insert = s.Prepare("INSERT INTO t (id, name, data) VALUES (?, ?, ?)");
    s.Exec("BEGIN");
    for (int id = 0; id < kRecords; ++id) {
      std::string r = Record(id, Name(id), 'r');
      std::string name = Name(id);
      sqlite3_bind_int(insert, 1, id);
      sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 3, r.data() + 24, kRecordBytes - 24, SQLITE_TRANSIENT);
      if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
      sqlite3_reset(insert);
    }
    s.Exec("COMMIT");
    sqlite3_finalize(insert);
  }
  state.SetItemsProcessed(kRecords);
}

void EngineLookup(benchmark::State& state) {
  Engine& e = Engine::Get();
  std::vector<int> ids = RandomIds(kLookups, 1);
  for (auto _ : state) {
    for (int id : ids) {
      char buffer[kRecordBytes];
      WORD length;
      if (!e.FindById(id, 0) || IsamReadCurrent(e.slot, buffer, sizeof buffer, &length)) std::abort();
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(kLookups);
}

void SqliteLookup(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  std::vector<int> ids = RandomIds(kLookups, 1);
  sqlite3_stmt* select = s.Prepare("SELECT name, data FROM t WHERE id = ?");
  for (auto _ : state) {
    for (int id : ids) {
      sqlite3_bind_int(select, 1, id);
      if (sqlite3_step(select) != SQLITE_ROW) std::abort();
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 1));
      sqlite3_reset(select);
    }
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(kLookups);
}

void EngineScan(benchmark::State& state) {
  Engine& e = Engine::Get();
  for (auto _ : state) {
    IsamGetFile(e.slot);
    IsamSelectKey(1);
    std::string low(kRecordBytes, '\0'), high(kRecordBytes, '\0');
    int first = 50000, last = first + kRange - 1;
    std::memcpy(low.data(), &first, 4);
    std::memcpy(high.data(), &last, 4);
    IsamSetStartKey(low.data());
    IsamSetEndKey(high.data());
    int count = 0;
    for (int d = kMoveFirst; IsamMove(e.slot, d, 0) == 0; d = kMoveNext) {
      char buffer[kRecordBytes];
      WORD length;
      IsamReadCurrent(e.slot, buffer, sizeof buffer, &length);
      ++count;
    }
    if (count != kRange) std::abort();
    IsamClearStartKey();
    IsamClearEndKey();
  }
  state.SetItemsProcessed(kRange);
}

void SqliteScan(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  sqlite3_stmt* select = s.Prepare("SELECT name, data FROM t WHERE id BETWEEN ? AND ? ORDER BY id");
  for (auto _ : state) {
    sqlite3_bind_int(select, 1, 50000);
    sqlite3_bind_int(select, 2, 50000 + kRange - 1);
    int count = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 1));
      ++count;
    }
    if (count != kRange) std::abort();
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(kRange);
}

void EngineRewrite(benchmark::State& state) {
  Engine& e = Engine::Get();
  std::vector<int> ids = RandomIds(kRewrites, 2);
  for (auto _ : state) {
    for (int id : ids) {
      std::string r = Record(id, Name(id + 1), 'w');
      LONG position;
      if (!e.FindById(id, 1) || IsamRewrite(e.slot, r.data(), kRecordBytes, &position)) std::abort();
    }
  }
  state.SetItemsProcessed(kRewrites);
}

void SqliteRewrite(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  std::vector<int> ids = RandomIds(kRewrites, 2);
  sqlite3_stmt* update = s.Prepare("UPDATE t SET name = ?, data = ? WHERE id = ?");
  for (auto _ : state) {
    s.Exec("BEGIN");
    for (int id : ids) {
      std::string r = Record(id, Name(id + 1), 'w');
      std::string name = Name(id + 1);
      sqlite3_bind_text(update, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_blob(update, 2, r.data() + 24, kRecordBytes - 24, SQLITE_TRANSIENT);
      sqlite3_bind_int(update, 3, id);
      if (sqlite3_step(update) != SQLITE_DONE) std::abort();
      sqlite3_reset(update);
    }
    s.Exec("COMMIT");
  }
  sqlite3_finalize(update);
  state.SetItemsProcessed(kRewrites);
}

void EngineDelete(benchmark::State& state) {
  Engine& e = Engine::Get();
  std::vector<int> ids = RandomIds(kDeletes, 3);
  for (auto _ : state) {
    for (int id : ids)
      if (!e.FindById(id, 1) || IsamDelete(e.slot)) std::abort();
  }
  state.SetItemsProcessed(kDeletes);
}

void SqliteDelete(benchmark::State& state) {
  Sqlite& s = Sqlite::Get();
  std::vector<int> ids = RandomIds(kDeletes, 3);
  sqlite3_stmt* remove = s.Prepare("DELETE FROM t WHERE id = ?");
  for (auto _ : state) {
    s.Exec("BEGIN");
    for (int id : ids) {
      sqlite3_bind_int(remove, 1, id);
      if (sqlite3_step(remove) != SQLITE_DONE) std::abort();
      sqlite3_reset(remove);
    }
    s.Exec("COMMIT");
  }
  sqlite3_finalize(remove);
  state.SetItemsProcessed(kDeletes);
}

}  // namespace

BENCHMARK(EngineInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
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
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
