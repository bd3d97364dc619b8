// The address book's list on a data file of 20,000 addresses of every kind, with readings over
// every index tab and phones of three types: the load when a file opens, the display list of
// one kind and one tab, the printing library's key table in reading order, and a search for one
// item and over all items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/display_list.h"
#include "address/data/list_exports.h"
#include "address/data/search_evaluation.h"
#include "address/data/search_run.h"
#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kAddresses = 20000;
const char* const kReadings[] = {"ｱｵｷ", "かとう", "サトウ", "たなか", "ﾅｶﾑﾗ", "はやし", "まつもと",
                                 "やまだ", "りょう", "わたなべ", "Brown", "123"};
const DWORD kDivisions[] = {kPersonDivision, kPersonDivision, kCompanyDivision, kShopDivision};

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int i = 0; i < kAddresses; ++i) {
    AddressRecord record{};
    record.division = kDivisions[i % 4];
    record.form = kJapaneseForm;
    std::snprintf(record.name, sizeof record.name, "山田 %d", i);
    std::snprintf(record.reading, sizeof record.reading, "%s %d", kReadings[i % 12], i);
    std::snprintf(record.companyName, sizeof record.companyName, "山田商事 %d", i % 500);
    std::strcpy(record.address, "東京都千代田区千代田1-1");
    for (int slot = 0; slot < 3; ++slot) {
      std::snprintf(record.phones[slot], kPhoneWidth, "03-%04d-%04d", slot, i);
      record.phoneTypes[slot] = slot + 1;
    }
    record.birthday = {static_cast<int16_t>(1950 + i % 50), static_cast<int16_t>(1 + i % 12), static_cast<int16_t>(1 + i % 28)};
    CheckStep(MakeNewRecKey(kAddressType, &record.key, static_cast<int>(record.division), nullptr, nullptr) != FALSE, "key");
    CheckStep(WriteDBRecord(kAddressType, &record, sizeof record) == kRecordDone, "address");
  }
  SaveAndReopen(path);
}

void Load() { CheckStep(LoadAddressRecords(0, 0, 0), "load"); }

void BM_Load(benchmark::State& state) {
  for (auto _ : state) Load();
  state.counters["records"] = GetRecordCount();
}

void BM_DisplayList(benchmark::State& state) {
  Load();
  int16_t count = 0;
  auto mask = static_cast<uint16_t>(state.range(0));
  auto tab = static_cast<int16_t>(state.range(1));
  for (auto _ : state) BuildDisplayList(mask, 1, tab, 0, &count);
  state.counters["listed"] = count;
}

void BM_KeyTable(benchmark::State& state) {
  Load();
  int32_t keys = 0;
  for (auto _ : state) {
    HGLOBAL table = VrnAdrsGetKeyTable(kAllRecordsScope, kReadingOrder);
    std::memcpy(&keys, static_cast<const char*>(GlobalLock(table)) + 4, sizeof keys);
    GlobalUnlock(table);
    GlobalFree(table);
  }
  state.counters["keys"] = keys;
}

void Search(benchmark::State& state, uint16_t item, const char* value) {
  Load();
  int16_t count = 0;
  BuildDisplayList(0x1111, 1, 0, 0, &count);
  SearchConditions& conditions = *GetSearchConditions();
  std::memset(&conditions, 0, sizeof conditions);
  conditions.searchKind = kSimpleSearch;
  conditions.row1 = {1, "", item, "", kContains, kAnd, 0, -1};
  std::strcpy(conditions.row1.value, value);
  std::vector<DisplayListEntry> all(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) all[i] = {i, 0, 0};
  int16_t hits = 0;
  for (auto _ : state) {
    std::vector<DisplayListEntry> list = all;
    hits = RunSearchOnAll(0x1111, 1, 0, 0, list.data(), count);
  }
  state.counters["hits"] = hits;
}

void BM_SearchOneItem(benchmark::State& state) { Search(state, 0, "山田 1999"); }
void BM_SearchAllItems(benchmark::State& state) { Search(state, kAllItems, "1999"); }

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(3);
// Every kind and every tab, persons only, persons on one tab, shops only.
BENCHMARK(BM_DisplayList)->Args({0x1111, 0})->Args({0x0001, 0})->Args({0x0001, 2})->Args({0x1000, 0})
    ->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_KeyTable)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SearchOneItem)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SearchAllItems)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunOnDataFile(argc, argv, "address-bench", BuildFile); }
