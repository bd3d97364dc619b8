// Printing the year plan of a year with 5,000 period schedules to a PDF file, in its detailed
// form (twelve months a page, the periods packed into lanes, pages of further lanes) and in its
// summary form (a row a period): the whole job as a print command runs it, from laying the pages
// out to the written file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/calendar_days.h"
#include "platform/base/folders.h"
#include "schedule/print/print_jobs.h"
#include "schedule/print/year_plan_pages.h"
#include "schedule/tests/print/pdf_printer.h"
#include "util/records/stored_entry.h"

namespace {

constexpr int kPeriods = 5000;
constexpr int kYear = 2027;

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int serial = 0; serial < kPeriods; ++serial) {
    StoredEntry entry(kPeriodScheduleType, "出張（大阪支社・京都営業所）");
    PeriodScheduleRecord* record = entry.As<PeriodScheduleRecord>();
    record->key = RecKey{{0, DWORD(100000 + serial)}};
    record->division = 1;
    // Spread over the year, one to three weeks long.
    record->startDate = RecordDateOfDayNumber(DayNumberOf(kYear, 1, 1) + (serial * 73) % 350);
    record->endDate = RecordDateOfDayNumber(DayNumberOf(record->startDate) + 6 + serial % 15);
    CheckStep(WriteDBRecord(kPeriodScheduleType, entry.data(), entry.size()) == kRecordDone, "period");
  }
  SaveAndReopen(path);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->scheduleDivisionFlags = 0x0011;
  prefs->longs512[2] = 1;  // subjects on the bars
  prefs->schedulePrintForm = kYearPlanLayout;
  prefs->schedulePrint.value = 1;  // A4 sideways
}

void PrintYearPlan(benchmark::State& state, int type) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  prefs->schedulePrintOptions[0] = uint16_t(type);
  const std::string path = TempFolder() + "/year-plan.pdf";
  int sheets = 0;
  for (auto _ : state) {
    CDC printer;
    MakePdfPrinter(&printer, DMORIENT_LANDSCAPE, 300);
    std::unique_ptr<CPrintPage> page(MakeSchedulePrintPage(&printer, 1, CTime(kYear, 1, 1, 0, 0, 0).GetTime(),
                                                           CTime(kYear, 12, 31, 0, 0, 0).GetTime(), kYearPlanLayout, type));
    DOCINFOA info{sizeof info, "ｽｹｼﾞｭｰﾙ印刷", path.c_str(), nullptr, 0};
    printer.StartDoc(&info);
    sheets = page->GetSheetCount();
    for (int sheet = 1; sheet <= sheets; ++sheet) {
      printer.StartPage();
      page->PrintSheet(sheet);
      printer.EndPage();
    }
    printer.EndDoc();
  }
  state.counters["sheets"] = sheets;
}

void BM_YearPlanDetail(benchmark::State& state) { PrintYearPlan(state, 5); }
void BM_YearPlanSummary(benchmark::State& state) { PrintYearPlan(state, 6); }

BENCHMARK(BM_YearPlanDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPlanSummary)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "print-bench", BuildFile);
}
