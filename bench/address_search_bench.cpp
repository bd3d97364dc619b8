// The find command of the address screen on a data file of 20,000 addresses: a one-item search
// extracted into the table (under 100 ms) and a search of about 1,100 hits shown in the results
// window with its columns and ticks (under 300 ms), each from the press of the dialog's button
// to the screen painted where it changed. Beside the first, its peer: the same addresses in a
// SQLite table with indexes, queried with prepared statements, its hit shown in a list box of
// the layer.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/search/search_result_dlg.h"
#include "address/search/simple_search_dlg.h"
#include "address/table/adrs_list_pane.h"
#include "address/view/adrs_view.h"
#include "bench/address_module_host.h"
#include "bench/bench_data_file.h"
#include "bench/screen_picture.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/ui.h"

namespace {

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

// The find command with the dialog answered as soon as it runs, and the painting of all it
// changed on the screen; what it left alone is not painted again.
void Find(const char* item, const char* text, int button) {
  g_item = item;
  g_text = text;
  g_button = button;
  PostMessageA(AddressHost(), kDriveDialog, 0, 0);
  AddressView()->SendMessage(WM_COMMAND, kFindCommand, 0);
  PumpAddressModule();
}

void BM_ExtractOneItem(benchmark::State& state) {
  OpenAddressModule();
  for (auto _ : state) {
    Find("氏名(社名・店名)", "山田 12345", kSimpleExtractButton);
    state.PauseTiming();
    CheckStep(AllShownWindowsPainted(), "painting");
    // What the find painted leaves the screen as painting it all again does.
    std::vector<uint32_t> shown = ScreenPicture();
    PaintAddressModule();
    CheckStep(!shown.empty() && shown == ScreenPicture(), "screen");
    state.counters["rows"] = GetDisplayCount();
    // Back to every record for the next search.
    int16_t kept = 0;
    GlobalFree(GetSearchResultList(&kept));
    SetSearchResultList(0, -1);
    AddressView()->Table()->m_filterMode = 0;
    AddressView()->RefreshAll();
    PaintAddressModule();
    state.ResumeTiming();
  }
  CloseAddressModule();
}

// The peer: one row an address with the columns the find reads and the index tab it falls on.
sqlite3* Peer = nullptr;
HWND PeerWindow = 0;
HWND PeerList = 0;

void PeerExec(const char* sql) { CheckStep(sqlite3_exec(Peer, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql); }

// Filled from the records the module loaded, so that both sides search the same addresses.
void BuildPeer() {
  CheckStep(sqlite3_open(":memory:", &Peer) == SQLITE_OK, "peer");
  PeerExec("CREATE TABLE address(id INTEGER PRIMARY KEY, division INT, secret INT, tab INT, name TEXT, reading TEXT)");
  PeerExec("BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(Peer, "INSERT INTO address VALUES(?,?,?,?,?,?)", -1, &insert, nullptr);
  LockedBlock<const AddressRecord> records(GetRecordsHandle(), size_t(GetRecordCount()));
  for (size_t i = 0; i < records.size(); ++i) {
    const AddressRecord& r = records[i];
    sqlite3_bind_int64(insert, 1, int64_t(i) + 1);
    sqlite3_bind_int64(insert, 2, r.division);
    sqlite3_bind_int(insert, 3, r.secret);
    sqlite3_bind_int(insert, 4, IndexTabOf(r, 1));
    sqlite3_bind_text(insert, 5, r.name, int(strnlen(r.name, sizeof r.name)), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 6, r.reading, int(strnlen(r.reading, sizeof r.reading)), SQLITE_TRANSIENT);
    CheckStep(sqlite3_step(insert) == SQLITE_DONE, "peer row");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  PeerExec("CREATE INDEX address_reading ON address(reading)");
  PeerExec("CREATE INDEX address_tab ON address(tab, secret)");
  PeerExec("COMMIT");
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "VrnAddressPeerHost";
  RegisterClassA(&wc);
  PeerWindow = CreateWindowExA(0, wc.lpszClassName, "peer", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, 0, 0, 0, nullptr);
  PeerList = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 0, 0, 1024, 600,
                             PeerWindow, HMENU(1), 0, nullptr);
  ShowWindow(PeerWindow, SW_SHOW);
}

// Every address in the list, by reading, as the table shows them before the find.
void FillPeerListWithAll() {
  sqlite3_stmt* all = nullptr;
  sqlite3_prepare_v2(Peer, "SELECT id, name FROM address ORDER BY reading", -1, &all, nullptr);
  SendMessageA(PeerList, WM_SETREDRAW, FALSE, 0);
  SendMessageA(PeerList, LB_RESETCONTENT, 0, 0);
  while (sqlite3_step(all) == SQLITE_ROW) {
    auto row = SendMessageA(PeerList, LB_ADDSTRING, 0, LPARAM(sqlite3_column_text(all, 1)));
    SendMessageA(PeerList, LB_SETITEMDATA, WPARAM(row), LPARAM(sqlite3_column_int64(all, 0)));
  }
  SendMessageA(PeerList, WM_SETREDRAW, TRUE, 0);
  sqlite3_finalize(all);
}

// The hits of a name containing the text in reading order (the few hits sorted, not the whole
// table walked in its reading index), the count of each index tab, and the list emptied and
// refilled with the hits and painted. A plain list box: its 20,000 lines with item data tell
// their parent as they go.
void BM_ExtractOneItemSqlitePeer(benchmark::State& state) {
  if (Peer == nullptr) {
    OpenAddressModule();
    BuildPeer();
    CloseAddressModule();
  }
  sqlite3_stmt* find = nullptr;
  sqlite3_stmt* tabs = nullptr;
  sqlite3_prepare_v2(Peer, "SELECT id, name FROM address WHERE secret = 0 AND instr(name, ?1) > 0 ORDER BY +reading", -1, &find,
                     nullptr);
  sqlite3_prepare_v2(Peer, "SELECT tab, COUNT(*) FROM address WHERE secret = 0 GROUP BY tab", -1, &tabs, nullptr);
  const std::string text = "山田 12345";
  int hits = 0;
  int tabsWithRows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillPeerListWithAll();
    state.ResumeTiming();
    sqlite3_bind_text(find, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
    SendMessageA(PeerList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(PeerList, LB_RESETCONTENT, 0, 0);
    hits = 0;
    while (sqlite3_step(find) == SQLITE_ROW) {
      auto row = SendMessageA(PeerList, LB_ADDSTRING, 0, LPARAM(sqlite3_column_text(find, 1)));
      SendMessageA(PeerList, LB_SETITEMDATA, WPARAM(row), LPARAM(sqlite3_column_int64(find, 0)));
      ++hits;
    }
    sqlite3_reset(find);
    tabsWithRows = 0;
    while (sqlite3_step(tabs) == SQLITE_ROW) tabsWithRows += sqlite3_column_int(tabs, 1) > 0 ? 1 : 0;
    sqlite3_reset(tabs);
    SendMessageA(PeerList, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(PeerWindow, nullptr, 0, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpAddressModule();
  }
  sqlite3_finalize(find);
  sqlite3_finalize(tabs);
  state.counters["rows"] = hits;
  state.counters["tabs"] = tabsWithRows;
}

void BM_ThousandHitsIntoResults(benchmark::State& state) {
  OpenAddressModule();
  for (auto _ : state) {
    Find("氏名(社名・店名)", "山田 19", kSimpleSearchButton);
    state.PauseTiming();
    CheckStep(AllShownWindowsPainted(), "painting");
    HWND results = FindWindowA(nullptr, "検索結果の表示");
    state.counters["hits"] = double(SendDlgItemMessageA(results, kResultList, LVM_GETITEMCOUNT, 0, 0));
    SendMessageA(GetDlgItem(results, kResultClose), BM_CLICK, 0, 0);
    PumpAddressModule();
    state.ResumeTiming();
  }
  CloseAddressModule();
}

BENCHMARK(BM_ExtractOneItem)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7);
BENCHMARK(BM_ExtractOneItemSqlitePeer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7);
BENCHMARK(BM_ThousandHitsIntoResults)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "address-search-bench", BuildAddressBenchFile, [] { RegisterAddressHostClass(&HostProc); });
}
