// The address screen on a data file of 20,000 addresses of every kind with readings over every
// index tab: opening the module (loading the addresses, building and ordering the table and
// painting it), switching the order between the name's and the company's reading, switching
// index tabs and jumping to a sub-index cell. Opening should stay under 300 ms and each switch
// well under 50 ms, as the user waits for them after a click.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/table/adrs_list_pane.h"
#include "address/view/adrs_view.h"
#include "bench/address_module_host.h"
#include "bench/bench_data_file.h"
#include "platform/ui/ui.h"

namespace {

void BM_OpenModule(benchmark::State& state) {
  for (auto _ : state) {
    OpenAddressModule();
    state.PauseTiming();
    state.counters["rows"] = GetDisplayCount();
    CloseAddressModule();
    state.ResumeTiming();
  }
}

void BM_SwitchOrder(benchmark::State& state) {
  OpenAddressModule();
  bool company = false;
  for (auto _ : state) {
    company = !company;
    AddressView()->Table()->SendMessage(WM_COMMAND, company ? kLastOrderCommand : kFirstOrderCommand, 0);
    PaintAddressModule();
  }
  AddressView()->Table()->SendMessage(WM_COMMAND, kFirstOrderCommand, 0);
  CloseAddressModule();
}

void BM_SwitchTab(benchmark::State& state) {
  OpenAddressModule();
  bool all = false;
  for (auto _ : state) {
    all = !all;
    // "全" and "や" in turn.
    WindowProc(AddressHost(), WM_COMMAND, all ? kIndexTabCommands[12] : kIndexTabCommands[7], 0);
    PaintAddressModule();
    state.counters["rows"] = GetDisplayCount();
  }
  CloseAddressModule();
}

void BM_SubIndexJump(benchmark::State& state) {
  OpenAddressModule();
  // Within "全", the rows of "や" and "わ" in turn.
  bool first = false;
  for (auto _ : state) {
    first = !first;
    AddressView()->FillSubIndexCells(12);
    AddressView()->SendMessage(WM_COMMAND, kFirstRowCellCommand + (first ? 7 : 9), 0);
    PaintAddressModule();
  }
  CloseAddressModule();
}

BENCHMARK(BM_OpenModule)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_SwitchOrder)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SubIndexJump)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "address-screen-bench", BuildAddressBenchFile, [] { RegisterAddressHostClass(); });
}
