// The find dialog's text search over a data file with 50,000 schedules: the data library's
// find by category over the whole range the module keeps, each record's subject matched, and a
// hit made for each match. Searched for a text that one schedule in fifty holds, for a
// Japanese text that every other one holds, and with no text (every schedule a hit).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/search/hit_list.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kSchedules = 50000;
constexpr int kFirstYear = 2020;
constexpr int kDays = 3653;

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int serial = 0; serial < kSchedules; ++serial) {
    const char* subject = serial % 50 == 0 ? "取引先ABC社との打ち合わせ（第二会議室）"
                          : serial % 2 == 0 ? "取引先との打ち合わせ（第二会議室）"
                                            : "週報の提出と部内の予定の確認";
    StoredEntry entry(kScheduleType, subject);
    ScheduleRecord* record = entry.As<ScheduleRecord>();
    record->key = RecKey{{0, DWORD(1000 + serial)}};
    record->division = 1;
    record->date = RecordDateOfDayNumber(DayNumberOf(kFirstYear, 1, 1) + serial * 7 % kDays);
    CheckStep(WriteDBRecord(kScheduleType, entry.data(), entry.size()) == kRecordDone, "schedule");
  }
  SaveAndReopen(path);
}

void Search(benchmark::State& state, const char* text, int expected) {
  const DWORD personal[2] = {1, 0};
  HGLOBAL divisions = GlobalAlloc(GMEM_MOVEABLE, sizeof personal);
  std::memcpy(GlobalLock(divisions), personal, sizeof personal);
  GlobalUnlock(divisions);
  const CategoryQuery query{{1988, 1, 1}, {2031, 12, 31}, divisions, -1, 1};
  for (auto _ : state) {
    CHitList hits;
    hits.SearchSchedules(query, GRUP_FND, text);
    CheckStep(hits.GetCount() == expected, "hits");
    benchmark::DoNotOptimize(hits.GetCount());
  }
  GlobalFree(divisions);
}

void BM_SearchRareText(benchmark::State& state) { Search(state, "ABC", kSchedules / 50); }
void BM_SearchCommonJapaneseText(benchmark::State& state) { Search(state, "第二会議室", kSchedules / 2); }
void BM_SearchWithoutText(benchmark::State& state) { Search(state, "", kSchedules); }

BENCHMARK(BM_SearchRareText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCommonJapaneseText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWithoutText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOnDataFile(argc, argv, "search-bench", BuildFile); }
