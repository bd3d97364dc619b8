// The alarm program's collection of one day's alarms from a data file of 50,000 schedules,
// 5,000 daily to-dos and 1,000 to-dos, with the file's holiday rules: the file opened for
// reading, the day's alarms found and the file closed, as at each notice of the main program
// and at each new day. Beside it the file's opening and closing alone, the part of the work
// that is the data library's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "alarm/collect/alarm_collection.h"
#include "bench/bench_data_file.h"
#include "data/core/program_kind.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "util/holiday/holiday_data.h"
#include "util/records/repeat_rule.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kSchedules = 50000;
constexpr int kDailyToDos = 5000;
constexpr int kToDos = 1000;
constexpr int kYear = 2026;
const CalendarDate kToday = {kYear, 6, 10};

std::string g_file;

RecordDate DayOfYear(int serial) { return RecordDateOfDayNumber(DayNumberOf(kYear, 1, 1) + serial % 365); }

void Write(StoredEntry& entry) {
  RecKey key{};
  CheckStep(MakeNewRecKey(entry.type(), &key, 1, nullptr, nullptr) != FALSE, "key");
  key.word[0] = 0;
  entry.SetKey(key);
  CheckStep(WriteDBRecord(entry.type(), entry.data(), entry.size()) == 1, "write");
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int serial = 0; serial < kSchedules; ++serial) {
    StoredEntry entry(kScheduleType, "打合せ");
    auto* r = entry.As<ScheduleRecord>();
    r->division = 1 + serial % 2;
    r->date = DayOfYear(serial);
    r->startTime = {uint16_t(8 + serial % 10), 0};
    r->endTime = {uint16_t(9 + serial % 10), 0};
    r->alarmOn = 1;
    r->alarmMoment = {r->date, {uint16_t(7 + serial % 10), 30}};
    Write(entry);
  }
  for (int serial = 0; serial < kDailyToDos; ++serial) {
    StoredEntry entry(kRepeatType, "日課");
    auto* r = entry.As<RepeatRecord>();
    r->entryKind = kRepeatOfToDos;
    r->repeatKind = kRepeatDailyToDo;
    r->division = 1;
    r->firstDate = DayOfYear(serial);
    r->secondDate = DayOfYear(serial + 7);
    r->rangeStart = r->firstDate;
    r->rangeEnd = r->secondDate;
    r->startTime = {9, 0};
    r->endTime = {10, 0};
    r->alarmOn = 1;
    r->alarmUnit = kAlarmDays;
    r->alarmAmount = 1;
    Write(entry);
  }
  for (int serial = 0; serial < kToDos; ++serial) {
    StoredEntry entry(kTodoType, "報告書");
    auto* r = entry.As<ToDoRecord>();
    r->division = 1;
    r->dueFrom = DayOfYear(serial * 7);
    r->stateDate = r->dueFrom;
    r->dueTo = kNoRecordDate;
    r->startTime = kNoRecordTime;
    r->endTime = kNoRecordTime;
    r->alarmOn = 1;
    r->alarmMoment = {r->dueFrom, {17, 0}};
    Write(entry);
  }
  // The default holiday and anniversary rules of a new file, their alarms on.
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  for (int i = 0; i < holidays.GetRuleCount(); ++i) {
    HolidayRecord rule = *holidays.GetRule(i);
    rule.rule.alarmOn = 1;
    rule.rule.alarmAmount = 1;
    holidays.SetRule(i, rule);
  }
  CheckStep(holidays.SaveRules() != FALSE, "rules");
  CheckStep(SaveDBFile(kAllTypes, path.c_str(), 0, 0, 100) != FALSE, "save");
  CheckStep(CloseDBFile(kAllTypes, 1, 0, 0, 0) != FALSE, "close");
  CheckStep(TerminateDBFile() != FALSE, "end");
  std::filesystem::path stem(path);
  for (const auto& file : std::filesystem::directory_iterator(stem.parent_path()))
    if (file.path().stem() == stem.filename() && file.path().has_extension()) g_file = file.path().string();
  CheckStep(!g_file.empty(), "saved file");
  CheckStep(InitDBFile(kAlarmProgram) != FALSE, "alarm program's start");
}

// The argument is the kind mask: every kind, then each kind alone.
void BM_CollectDay(benchmark::State& state) {
  AlarmTables tables;
  std::vector<ScheduleAlarmEntry> alarms;
  for (auto _ : state) {
    alarms.clear();
    CheckStep(CollectDayAlarms(g_file, uint32_t(state.range(0)), kToday, &tables, &alarms), "collect");
    benchmark::DoNotOptimize(alarms.data());
  }
  state.counters["alarms"] = double(alarms.size());
}
// The range of the repetitions beside their median.
double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
double Most(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

BENCHMARK(BM_CollectDay)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Most)
    ->Arg(kEveryKind)
    ->Arg(kScheduleAlarm)
    ->Arg(kPeriodAlarm)
    ->Arg(kToDoAlarm)
    ->Arg(kHolidayAlarm)
    ->Unit(benchmark::kMillisecond);

void BM_OpenAndCloseOnly(benchmark::State& state) {
  std::string stem = g_file.substr(0, g_file.rfind('.'));
  for (auto _ : state) {
    SetFileExtension(g_file.c_str() + g_file.rfind('.') + 1);
    int opened = OpenDBFile(kAllTypes, stem.c_str(), 1, 0, 0, 0);
    CheckStep(opened != 0 && opened != -1, "open");
    CloseDBFile(kAllTypes, 1, 0, 0, 0);
  }
}
BENCHMARK(BM_OpenAndCloseOnly)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Most)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOnDataFile(argc, argv, "alarm-collect", BuildFile); }
