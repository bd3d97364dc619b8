// The find command of the address screen on a data file of 20,000 addresses: a one-item search
// extracted into the table (under 100 ms) and a search of about 1,100 hits shown in the results
// window (under 300 ms), each from the press of the dialog's button to the painted screen.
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
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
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

constexpr UINT kDriveDialog = WM_APP + 1;
// What the posted message types into the simple search dialog and which button it presses.
const char* g_item = "";
const char* g_text = "";
int g_button = 0;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kDriveDialog) return DefWindowProcA(window, message, wParam, lParam);
  HWND dialog = FindWindowA(nullptr, "住所録の簡易検索");
  if (dialog == 0) return 0;
  HWND items = GetDlgItem(dialog, kSearchItemCombo);
  SendMessageA(items, CB_SELECTSTRING, WPARAM(-1), LPARAM(g_item));
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kSearchItemCombo, CBN_SELCHANGE), LPARAM(items));
  SetDlgItemTextA(dialog, kSearchTextEdit, g_text);
  SendMessageA(GetDlgItem(dialog, g_button), BM_CLICK, 0, 0);
  return 0;
}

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

// The find command with the dialog answered as soon as it runs.
void Find(const char* item, const char* text, int button) {
  g_item = item;
  g_text = text;
  g_button = button;
  PostMessageA(host, kDriveDialog, 0, 0);
  View()->SendMessage(WM_COMMAND, kFindCommand, 0);
  Paint();
}

void BM_ExtractOneItem(benchmark::State& state) {
  OpenModule();
  for (auto _ : state) {
    Find("氏名(社名・店名)", "山田 12345", kSimpleExtractButton);
    state.PauseTiming();
    state.counters["rows"] = GetDisplayCount();
    // Back to every record for the next search.
    int16_t kept = 0;
    GlobalFree(GetSearchResultList(&kept));
    SetSearchResultList(0, -1);
    View()->Table()->m_filterMode = 0;
    View()->RefreshAll();
    Paint();
    state.ResumeTiming();
  }
  CloseModule();
}

void BM_ThousandHitsIntoResults(benchmark::State& state) {
  OpenModule();
  for (auto _ : state) {
    Find("氏名(社名・店名)", "山田 19", kSimpleSearchButton);
    state.PauseTiming();
    HWND results = FindWindowA(nullptr, "検索結果の表示");
    state.counters["hits"] = double(SendDlgItemMessageA(results, kResultList, LB_GETCOUNT, 0, 0));
    SendMessageA(GetDlgItem(results, kResultClose), BM_CLICK, 0, 0);
    Pump();
    state.ResumeTiming();
  }
  CloseModule();
}

BENCHMARK(BM_ExtractOneItem)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(BM_ThousandHitsIntoResults)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void RegisterHostClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &HostProc;
  wc.lpszClassName = "VrnAddressBenchHost";
  RegisterClassA(&wc);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "address-search-bench", BuildFile, RegisterHostClass);
}
