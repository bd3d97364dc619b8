// The address screen on a data file of 20,000 addresses of every kind with readings over every
// index tab: opening the module (loading the addresses, building and ordering the table and
// painting it), switching the order between the name's and the company's reading, switching
// index tabs and jumping to a sub-index cell. Opening should stay under 300 ms and each switch
// well under 50 ms, as the user waits for them after a click.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/ui/ui.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr int kAddresses = 20000;
const char* const kReadings[] = {"ｱｵｷ", "かとう", "サトウ", "たなか", "ﾅｶﾑﾗ", "はやし", "まつもと",
                                 "やまだ", "りょう", "わたなべ", "Brown", "123"};
const char* const kCompanyReadings[] = {"ﾔﾏﾀﾞｼｮｳｼﾞ", "ｱｵｿﾞﾗｷﾞﾝｺｳ", "ｻｸﾗｼｮｳｼﾞ", "ﾀｲﾖｳｹﾝｾﾂ"};
const DWORD kDivisions[] = {kPersonDivision, kPersonDivision, kCompanyDivision, kShopDivision};

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int i = 0; i < kAddresses; ++i) {
    AddressRecord record{};
    record.division = kDivisions[i % 4];
    record.form = kJapaneseForm;
    record.mark = i % 7 == 0 ? 1 : 0;
    std::snprintf(record.name, sizeof record.name, "山田 %d", i);
    std::snprintf(record.reading, sizeof record.reading, "%s %d", kReadings[i % 12], (i * 7919) % kAddresses);
    std::snprintf(record.companyName, sizeof record.companyName, "山田商事 %d", i % 500);
    std::snprintf(record.companyReading, sizeof record.companyReading, "%s %d", kCompanyReadings[i % 4], i % 500);
    std::strcpy(record.address, "東京都千代田区千代田1-1");
    for (int slot = 0; slot < 3; ++slot) {
      std::snprintf(record.phones[slot], kPhoneWidth, "03-%04d-%04d", slot, i);
      record.phoneTypes[slot] = slot + 1;
    }
    CheckStep(MakeNewRecKey(kAddressType, &record.key, static_cast<int>(record.division), nullptr, nullptr) != FALSE, "key");
    CheckStep(WriteDBRecord(kAddressType, &record, sizeof record) == kRecordDone, "address");
  }
  SaveAndReopen(path);
}

HWND host = 0;

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Paint() {
  RedrawWindow(host, nullptr, 0, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
}

// A host window as the main program's frame, the module told of its size and the opened file,
// the address book shown and painted.
void OpenModule() {
  host = CreateWindowExA(0, "VrnAddressBenchHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, 0, 0, 0, nullptr);
  ShowWindow(host, SW_SHOW);
  RECT client;
  GetClientRect(host, &client);
  WindowProc(host, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  WindowProc(host, WM_COMMAND, kFileOpenCommand, 0);
  static_cast<DataPrefs*>(GetDataPrefsPtr())->activeFunction = kAddressFunction;
  WindowProc(host, WM_COMMAND, kShowAddressBook, 0);
  Paint();
}

void CloseModule() {
  WindowProc(host, WM_DESTROY, 0, 0);
  DestroyWindow(host);
  host = 0;
  Pump();
}

CAdrsView* View() { return AdrsApp().Frame()->View(); }

void BM_OpenModule(benchmark::State& state) {
  for (auto _ : state) {
    OpenModule();
    state.PauseTiming();
    state.counters["rows"] = GetDisplayCount();
    CloseModule();
    state.ResumeTiming();
  }
}

void BM_SwitchOrder(benchmark::State& state) {
  OpenModule();
  bool company = false;
  for (auto _ : state) {
    company = !company;
    View()->Table()->SendMessage(WM_COMMAND, company ? kLastOrderCommand : kFirstOrderCommand, 0);
    Paint();
  }
  View()->Table()->SendMessage(WM_COMMAND, kFirstOrderCommand, 0);
  CloseModule();
}

void BM_SwitchTab(benchmark::State& state) {
  OpenModule();
  bool all = false;
  for (auto _ : state) {
    all = !all;
    // "全" and "や" in turn.
    WindowProc(host, WM_COMMAND, all ? kIndexTabCommands[12] : kIndexTabCommands[7], 0);
    Paint();
    state.counters["rows"] = GetDisplayCount();
  }
  CloseModule();
}

void BM_SubIndexJump(benchmark::State& state) {
  OpenModule();
  // Within "全", the rows of "や" and "わ" in turn.
  bool first = false;
  for (auto _ : state) {
    first = !first;
    View()->FillSubIndexCells(12);
    View()->SendMessage(WM_COMMAND, kFirstRowCellCommand + (first ? 7 : 9), 0);
    Paint();
  }
  CloseModule();
}

BENCHMARK(BM_OpenModule)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_SwitchOrder)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SubIndexJump)->Unit(benchmark::kMillisecond)->Repetitions(5);

void RegisterHostClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "VrnAddressBenchHost";
  RegisterClassA(&wc);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "address-screen-bench", BuildFile, RegisterHostClass);
}
