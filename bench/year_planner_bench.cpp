// The year planner on a data file of 5,000 period schedules, all within the twelve months it
// shows: entering it in the month bands and in the summary chart, and moving it on by a month,
// each with its reading of the records and its painting.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "bench/bench_data_file.h"
#include "bench/module_host.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/calendar_days.h"
#include "schedule/frame/frame_commands.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kPeriods = 5000;
constexpr int kYear = 2024;

void WriteRecords() {
  const int32_t first = DayNumberOf(kYear, 1, 1);
  for (int serial = 0; serial < kPeriods; ++serial) {
    StoredEntry entry(kPeriodScheduleType, "出張（大阪支社・京都営業所）");
    PeriodScheduleRecord* record = entry.As<PeriodScheduleRecord>();
    record->key = RecKey{{0, DWORD(100000 + serial)}};
    record->division = 1;
    // Spread over the year, one to fourteen days long, some across a month end.
    record->startDate = RecordDateOfDayNumber(first + (serial * 7) % 352);
    record->endDate = RecordDateOfDayNumber(DayNumberOf(record->startDate) + serial % 14);
    CheckStep(WriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()) == kRecordDone, "period");
  }
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  WriteRecords();
  SaveAndReopen(path);
}

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

void EnterPlanner(benchmark::State& state, int format) {
  for (auto _ : state) {
    state.PauseTiming();
    ShowModuleView(0, kDayView);
    ModuleMessage(WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(kYear, 1, 15, 0, 0, 0).GetTime()));
    Prefs()->scheduleWord110 = uint16_t(format);
    Prefs()->word112 = 4;  // twelve months
    state.ResumeTiming();
    ShowModuleView(3, kYearPlannerView);
  }
}

void BM_YearPlannerTwelveMonthBands(benchmark::State& state) { EnterPlanner(state, 1); }
void BM_YearPlannerTwelveMonthSummary(benchmark::State& state) { EnterPlanner(state, 2); }

void BM_YearPlannerNextMonth(benchmark::State& state) {
  ModuleMessage(WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(kYear, 1, 15, 0, 0, 0).GetTime()));
  Prefs()->scheduleWord110 = 1;
  Prefs()->word112 = 4;
  ShowModuleView(3, kYearPlannerView);
  bool forward = true;
  for (auto _ : state) {
    ModuleMessage(WM_COMMAND, forward ? kNextMonth : kPreviousMonth, 0);
    PumpModule();
    forward = !forward;
  }
}

BENCHMARK(BM_YearPlannerTwelveMonthBands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPlannerTwelveMonthSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPlannerNextMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "year-planner-bench", BuildFile, [] { StartModuleHost(kYear, 1, 15); },
                       StopModuleHost);
}
