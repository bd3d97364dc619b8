// The to-do list's reload on a data file of 10,000 to-dos: 9,000 one-time to-dos (every
// eighteenth linked to a document) and 100 weekly repeating to-dos of ten occurrences each,
// read for the state "all" (every to-do, each repeating one through its master and next
// occurrence) and for the current state (today's).
// This is what the list does on every records-changed message and view command.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_data_file.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "schedule/records/link_list.h"
#include "schedule/todo/todo_list_loader.h"
#include "schedule/view/record_list_loader.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kOneTime = 9000;
constexpr int kMasters = 100;
constexpr int kOccurrences = 10;

RecordDate DayFromToday(int days) {
  return RecordDateOfDayNumber(DayNumberOf(ToRecordDate(LocalDateOf(time(nullptr)))) + days);
}

RecKey NewKey(int16_t type) {
  RecKey key{};
  CheckStep(MakeNewRecKey(type, &key, 1, nullptr, nullptr) != FALSE, "key");
  return key;
}

constexpr int kLinkEvery = 18;

void LinkToDocument(const RecKey& owner) {
  CLinkList links;
  links.Read(kTodoType, owner);
  LinkRecord link{};
  link.ownerType = kTodoType;
  link.ownerKey = owner;
  link.targetType = kDocumentLink;
  std::strncpy(link.path, "/home/user/見積書.txt", sizeof link.path - 1);
  links.Add(link);
  CheckStep(links.Write(kTodoType, owner, FALSE) != FALSE, "link");
}

RecKey WriteToDo(int serial, const RecordDate& due, RecKey master) {
  StoredEntry entry(kTodoType, "見積書を送る");
  ToDoRecord* todo = entry.As<ToDoRecord>();
  todo->division = 1;
  todo->priority = int16_t(serial % 4);
  todo->dueFrom = todo->stateDate = todo->dueTo = due;
  todo->startTime = todo->endTime = kNoRecordTime;
  todo->finished = serial % 5 == 0 ? 1 : 0;
  todo->repeatKey = master;
  RecKey key = NewKey(kTodoType);
  entry.SetKey(key);
  CheckStep(WriteDBRecord(kTodoType, entry.data(), entry.size()) == kRecordDone, "to-do");
  return key;
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int serial = 0; serial < kOneTime; ++serial) {
    RecKey key = WriteToDo(serial, DayFromToday(serial % 400 - 200), RecKey{});
    if (serial % kLinkEvery == 0) LinkToDocument(key);
  }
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
    CheckStep(WriteDBRecord(kRepeatType, entry.data(), entry.size()) == kRecordDone, "master");
    for (int i = 0; i < kOccurrences; ++i) WriteToDo(i, DayFromToday(7 * i - serial % 7), key);
  }
  SaveAndReopen(path);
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

int main(int argc, char** argv) { return RunOnDataFile(argc, argv, "todo-bench", BuildFile); }
