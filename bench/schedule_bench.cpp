// The repeats and holidays of one year of a data file with 50,000 schedules and 2,000 repeat
// masters: every master's rule expanded over the part of its range in the year, with its
// holiday handling, and the holidays of the year marked for the divisions a screen shows. A
// screen reload builds on this, so it has to fit well inside one frame (16 ms). The masters'
// reading from the data file is measured apart: it is the data library's per-call cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_data_file.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/records/repeat_records.h"
#include "util/holiday/holiday_data.h"
#include "util/records/repeat_info.h"
#include "util/records/working_days.h"

namespace {

constexpr int kMasters = 2000;
constexpr int kOccurrencesPerMaster = 10;
constexpr int kSchedules = 50000;  // the occurrences among them
constexpr int kYear = 2024;

StoredEntry Schedule(int serial, const RecordDate& date) {
  StoredEntry entry(kScheduleType, "打合せ");
  ScheduleRecord* record = entry.As<ScheduleRecord>();
  record->key = RecKey{{0, static_cast<DWORD>(1000 + serial)}};
  record->division = 1;
  record->date = date;
  record->startTime = {static_cast<uint16_t>(8 + serial % 10), 0};
  record->endTime = {static_cast<uint16_t>(9 + serial % 10), 0};
  return entry;
}

// A master of each kind in turn, with its range over two or three years around the year.
StoredEntry Master(int serial) {
  StoredEntry master(kRepeatType, "定例");
  RepeatRecord* record = master.As<RepeatRecord>();
  record->key = RecKey{{0, static_cast<DWORD>(100000 + serial)}};
  record->entryKind = kRepeatOfSchedules;
  record->division = 1 + serial % 2;
  record->rangeStart = {static_cast<uint16_t>(kYear - 1 + serial % 2), static_cast<uint16_t>(1 + serial % 12), 1};
  record->rangeEnd = {static_cast<uint16_t>(kYear + 1), 12, 31};
  record->firstDate = record->rangeStart;
  record->repeatKind = static_cast<uint16_t>(serial % 5);
  record->interval = static_cast<uint16_t>(1 + serial % 3);
  RepeatRule rule{};
  rule.holidayHandling = static_cast<uint16_t>(serial % 4);
  switch (record->repeatKind) {
    case kRepeatNthWeekday:
      rule.SetNthWeeks(static_cast<uint16_t>(1u << (serial % 5)));
      rule.SetNthWeekdays(static_cast<uint16_t>(1u << (serial % 7)));
      break;
    case kRepeatWeekly:
      rule.SetWeeklyWeekdays(static_cast<uint16_t>(0x2A >> (serial % 2)));
      break;
    case kRepeatMonthly:
      rule.SetMonthlyDays(1u << (serial % 31));
      rule.SetMonthlyMonthEnd(serial % 2);
      break;
    case kRepeatYearly:
      for (int month = 0; month < 12; ++month) rule.SetYearlyDays(month, 1u << ((serial + month) % 28));
      break;
    default:
      break;
  }
  std::memcpy(record->rule, &rule, sizeof rule);
  return master;
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  int schedules = 0;
  for (int serial = 0; serial < kMasters; ++serial) {
    StoredEntry master = Master(serial);
    std::vector<StoredEntry> occurrences;
    for (int i = 0; i < kOccurrencesPerMaster; ++i)
      occurrences.push_back(Schedule(schedules++, RecordDateOfDayNumber(DayNumberOf(kYear, 1, 1) + (serial + i * 30) % 366)));
    CheckStep(SaveRepeat(master, false, occurrences, {}), "repeat");
  }
  for (; schedules < kSchedules; ++schedules) {
    StoredEntry entry = Schedule(schedules, RecordDateOfDayNumber(DayNumberOf(1988, 1, 1) + schedules % 16071));
    CheckStep(WriteDBRecord(kScheduleType, entry.data(), entry.size()) == kRecordDone, "schedule");
  }
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  SaveAndReopen(path);
}

#pragma pack(push, 1)
struct MasterFindKey {
  uint16_t entryKind;
  uint8_t zero[6];
  uint32_t anyGroup;
  uint32_t hideSecret;
};
#pragma pack(pop)

std::vector<StoredEntry> ReadMasters() {
  std::vector<StoredEntry> masters;
  MasterFindKey key{kRepeatOfSchedules, {}, 0xFFFFFFFFu, 0};
  int16_t count = 0;
  for (HGLOBAL hit = FindDBRecord(kRepeatType, RESC_FND, &key, &count, 0, 0, 0); hit != 0;
       hit = FindDBRecord(kRepeatType, NEXT_FND, &key, &count, 0, 0, 0)) {
    masters.push_back(StoredEntry::FromBytes(kRepeatType, GlobalLock(hit), GlobalSize(hit)));
    GlobalUnlock(hit);
    GlobalFree(hit);
  }
  return masters;
}

// The dates of every master in the year and the year's holiday masks of divisions 1 and 2.
size_t ExpandYear(const std::vector<StoredEntry>& masters, CHolidayData& holidays) {
  size_t dates = 0;
  DWORD masks[12];
  const HolidayYearRecord* year = holidays.GetYear(kYear);
  std::memcpy(masks, year->year.monthMasks, sizeof masks);
  for (DWORD division : {1u, 2u}) holidays.MarkRuleDays(masks, kYear, division, year->year.flags);
  WorkingDays personal(holidays, 1), company(holidays, 2);
  const RecordDate first{kYear, 1, 1}, last{kYear, 12, 31};
  RepeatInfo info;
  for (const StoredEntry& entry : masters) {
    const RepeatRecord* master = entry.As<RepeatRecord>();
    RecordDate from = CompareRecordDates(master->rangeStart, first) > 0 ? master->rangeStart : first;
    RecordDate to = CompareRecordDates(master->rangeEnd, last) < 0 ? master->rangeEnd : last;
    if (CompareRecordDates(from, to) > 0) continue;
    RepeatRule rule;
    std::memcpy(&rule, master->rule, sizeof rule);
    info.Expand(from, to, master->repeatKind, master->interval, rule, master->division == 1 ? personal : company);
    dates += info.dates.size();
  }
  benchmark::DoNotOptimize(masks);
  return dates;
}

void BM_ExpandRepeatsAndMarkHolidaysOfAYear(benchmark::State& state) {
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  std::vector<StoredEntry> masters = ReadMasters();
  CheckStep(masters.size() == kMasters, "the masters");
  size_t dates = 0;
  for (auto _ : state) dates = ExpandYear(masters, holidays);
  state.counters["masters"] = static_cast<double>(masters.size());
  state.counters["dates"] = static_cast<double>(dates);
}

// The same with the masters read from the data file first.
void BM_ReadMastersThenExpand(benchmark::State& state) {
  CHolidayData holidays;
  holidays.LoadRules();
  holidays.LoadYearRecords();
  for (auto _ : state) {
    std::vector<StoredEntry> masters = ReadMasters();
    benchmark::DoNotOptimize(ExpandYear(masters, holidays));
  }
}

BENCHMARK(BM_ExpandRepeatsAndMarkHolidaysOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMastersThenExpand)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunOnDataFile(argc, argv, "schedule-bench", BuildFile); }
