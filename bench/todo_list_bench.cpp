// The to-do list's reload on a data file of 10,000 to-dos: 9,000 one-time to-dos and 100
// weekly repeating to-dos of ten occurrences each, read for the state "all" (every to-do, each
// repeating one through its master and next occurrence) and for the current state (today's).
// This is what the list does on every records-changed message and view command.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "data/store/save_modes.h"
#include "platform/base/calendar_days.h"
#include "schedule/records/entry_records.h"
#include "schedule/records/stored_entry.h"
#include "schedule/todo/todo_list_loader.h"
#include "schedule/view/record_list_loader.h"

namespace {

constexpr int kOneTime = 9000;
constexpr int kMasters = 100;
constexpr int kOccurrences = 10;

void Check(bool done, const char* step) {
  if (done) return;
  std::fprintf(stderr, "%s failed: file error %d\n", step, GetFileError());
  std::exit(1);
}

RecordDate DayFromToday(int days) {
  return RecordDateOfDayNumber(DayNumberOf(ToRecordDate(LocalDateOf(time(nullptr)))) + days);
}

RecKey NewKey(int16_t type) {
  RecKey key{};
  Check(MakeNewRecKey(type, &key, 1, nullptr, nullptr) != FALSE, "key");
  return key;
}

void WriteToDo(int serial, const RecordDate& due, RecKey master) {
  StoredEntry entry(kTodoType, "見積書を送る");
  ToDoRecord* todo = entry.As<ToDoRecord>();
  todo->division = 1;
  todo->priority = int16_t(serial % 4);
  todo->dueFrom = todo->stateDate = todo->dueTo = due;
  todo->startTime = todo->endTime = kNoRecordTime;
  todo->finished = serial % 5 == 0 ? 1 : 0;
  todo->repeatKey = master;
  entry.SetKey(NewKey(kTodoType));
  Check(WriteDBRecord(kTodoType, entry.data(), entry.size()) == kRecordDone, "to-do");
}

void BuildFile(const std::string& path) {
  Check(InitDBFile(0) != FALSE, "start");
  ResetFileExtension();
  SetBackupMode(0);
  SetFastSaveMode(1);
  Check(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) != FALSE, "create");
  Check(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) == 1, "open new");
  for (int serial = 0; serial < kOneTime; ++serial) WriteToDo(serial, DayFromToday(serial % 400 - 200), RecKey{});
  for (int serial = 0; serial < kMasters; ++serial) {
    StoredEntry entry(kRepeatType, "週報");
    RepeatRecord* master = entry.As<RepeatRecord>();
    master->entryKind = kRepeatOfToDos;
    master->division = 1;
    master->repeatKind = 1;
    master->rangeStart = DayFromToday(-serial % 7);
    master->rangeEnd = DayFromToday(7 * kOccurrences);
    master->firstDate = master->secondDate = master->rangeStart;
    master->startTime = master->endTime = kNoRecordTime;
    RecKey key = NewKey(kRepeatType);
    entry.SetKey(key);
    Check(WriteDBRecord(kRepeatType, entry.data(), entry.size()) == kRecordDone, "master");
    for (int i = 0; i < kOccurrences; ++i) WriteToDo(i, DayFromToday(7 * i - serial % 7), key);
  }
  Check(SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100) != FALSE, "save");
  Check(CloseDBFile(kAllTypes, 1, 0, 0, 0) != FALSE, "close");
  Check(OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100) == 1, "open");
}

void Reload(benchmark::State& state, int filterState) {
  ToDoFilter filter;
  filter.state = filterState;
  size_t lines = 0;
  for (auto _ : state) {
    uint32_t marks[kMinuteMarkWords] = {};
    std::vector<ToDoListLine> read = CToDoListLoader().Load(filter, time(nullptr), marks);
    lines = read.size();
    FreeToDoListLines(&read);
  }
  state.counters["lines"] = double(lines);
}

void BM_ToDoListAll(benchmark::State& state) { Reload(state, kAllToDos); }
void BM_ToDoListCurrent(benchmark::State& state) { Reload(state, kCurrentToDos); }

BENCHMARK(BM_ToDoListAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToDoListCurrent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::string root = std::filesystem::temp_directory_path().string() + "/vrn-todo-bench-XXXXXX";
  if (mkdtemp(root.data()) == nullptr) return 1;
  setenv("VRN_TEST_ROOT", root.c_str(), 1);
  BuildFile(root + "/data");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  std::filesystem::remove_all(root);
  return 0;
}
