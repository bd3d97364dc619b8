// The schedule module switching screens on a data file with 50,000 schedules and 5,000 period
// schedules: from the day schedule to the week schedule, the month and the day planner of a
// busy date, each switch with its reading of the records and its painting. A switch is what the
// user waits for after a click, so each one has to stay well under 50 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "bench/bench_data_file.h"
#include "bench/module_host.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "schedule/frame/frame_commands.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kSchedules = 50000;
constexpr int kPeriods = 5000;
// The records lie over ten years, about fourteen schedules a day and ten periods over each day.
constexpr int kFirstYear = 2020;
constexpr int kDays = 3653;
constexpr int kShownYear = 2024;
constexpr int kShownMonth = 6;
constexpr int kShownDay = 12;

RecordDate DayOf(int serial) { return RecordDateOfDayNumber(DayNumberOf(kFirstYear, 1, 1) + serial % kDays); }

void WriteRecords() {
  for (int serial = 0; serial < kSchedules; ++serial) {
    StoredEntry entry(kScheduleType, "取引先との打ち合わせ（第二会議室）");
    ScheduleRecord* record = entry.As<ScheduleRecord>();
    record->key = RecKey{{0, DWORD(1000 + serial)}};
    record->division = 1;
    record->date = DayOf(serial * 7);
    // Every seventh has no time; the others start between 8:00 and 19:45, some overlapping.
    if (serial % 7 != 0) {
      record->startTime = {uint16_t(8 + serial % 12), uint16_t(15 * (serial % 4))};
      record->endTime = {uint16_t(9 + serial % 12), 0};
    }
    CheckStep(WriteDBRecord(kScheduleType, entry.data(), entry.size()) == kRecordDone, "schedule");
  }
  for (int serial = 0; serial < kPeriods; ++serial) {
    StoredEntry entry(kPeriodScheduleType, "出張（大阪支社・京都営業所）");
    PeriodScheduleRecord* record = entry.As<PeriodScheduleRecord>();
    record->key = RecKey{{0, DWORD(100000 + serial)}};
    record->division = 1;
    record->startDate = DayOf(serial * 3);
    record->endDate = RecordDateOfDayNumber(DayNumberOf(record->startDate) + serial % 14);
    CheckStep(WriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()) == kRecordDone, "period");
  }
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  WriteRecords();
  SaveAndReopen(path);
}

void Switch(benchmark::State& state, int view, UINT command) {
  for (auto _ : state) {
    state.PauseTiming();
    ShowModuleView(0, kDayView);
    state.ResumeTiming();
    ShowModuleView(view, command);
  }
}

void BM_SwitchToWeek(benchmark::State& state) { Switch(state, 1, kWeekView); }
void BM_SwitchToMonth(benchmark::State& state) { Switch(state, 2, kMonthView); }
void BM_SwitchToDayPlanner(benchmark::State& state) { Switch(state, 5, kDayPlannerView); }

BENCHMARK(BM_SwitchToWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToDayPlanner)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "screens-bench", BuildFile, [] { StartModuleHost(kShownYear, kShownMonth, kShownDay); },
                       StopModuleHost);
}
