// The postal dictionary of the whole country: its load (string tables and ranges, no entries),
// a seven-digit lookup and the address searches once it is loaded, each into a list box.
// Lookups are measured with their entry block cached (the same group or prefecture again, as a
// user types) and read anew (another group or prefecture each time). Beside each, a plain peer:
// the same national rows in an indexed SQLite table in memory, queried with prepared statements
// into the same kind of list box, whose longest line is measured once per fill as ours is.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/folders.h"
#include "platform/ui/ui.h"
#include "postal/postdic7.h"
#include "postal/zip_dictionary.h"
#include "tools/postal/postal_table.h"
#include "tools/postal/prefecture_names.h"

namespace {

void Statistics(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->ReportAggregatesOnly(true);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

HWND MakeList() {
  return CreateWindowExA(0, "ListBox", "", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 300, 200, 0, 0, 0, nullptr);
}

void BM_LoadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    if (InitZipDictionary(ProgramFolder(), 0) != 1) state.SkipWithError("no zipdic7.dat beside the benchmark");
    FreeZipDictionary();
  }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->Apply(Statistics);

// Searches `texts` in turn with `search` on a loaded dictionary.
template <int (*search)(HWND, char*)>
void Searches(benchmark::State& state, std::initializer_list<const char*> texts) {
  if (InitZipDictionary(ProgramFolder(), 0) != 1) state.SkipWithError("no zipdic7.dat beside the benchmark");
  HWND list = MakeList();
  char buffer[512];
  size_t turn = 0, items = 0;
  for (auto _ : state) {
    std::strcpy(buffer, texts.begin()[turn++ % texts.size()]);
    items += size_t(std::max(search(list, buffer), 0));
  }
  state.counters["items"] = double(items) / double(std::max<size_t>(turn, 1));
  DestroyWindow(list);
  FreeZipDictionary();
}

// The texts both sides look up.
constexpr const char* kSameCode = "1000001";
constexpr std::initializer_list<const char*> kCodesOfGroups = {"1000001", "0600001", "5300001", "8120011", "9000001"};
constexpr const char* kSameAddress = "北海道札幌市中央区北1条西";
constexpr std::initializer_list<const char*> kAddressesOfPrefectures = {
    "北海道札幌市中央区北1条西", "大阪府大阪市北区梅田1丁目", "東京都千代田区千代田1-1", "福岡県福岡市博多区博多駅前2"};

void BM_CodeLookupCached(benchmark::State& state) { Searches<ZipAdr_Search_LB7>(state, {kSameCode}); }
BENCHMARK(BM_CodeLookupCached)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_CodeLookupNewGroup(benchmark::State& state) {
  Searches<ZipAdr_Search_LB7>(state, kCodesOfGroups);
}
BENCHMARK(BM_CodeLookupNewGroup)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_AddressSearchCached(benchmark::State& state) {
  Searches<AdrZip_Search_LB7>(state, {kSameAddress});
}
BENCHMARK(BM_AddressSearchCached)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_AddressSearchNewPrefecture(benchmark::State& state) {
  Searches<AdrZip_Search_LB7>(state, kAddressesOfPrefectures);
}
BENCHMARK(BM_AddressSearchNewPrefecture)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

// Digits as kanji numerals, the peer's own way: ASCII and full-width "０" to "９".
std::string PeerSearchForm(const std::string& text) {
  static const char* const kNumerals[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::string out;
  for (size_t at = 0; at < text.size();) {
    auto lead = static_cast<unsigned char>(text[at]);
    bool wide = lead >= 0x81 && (lead <= 0x9F || lead >= 0xE0) && at + 1 < text.size();
    auto trail = wide ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (!wide && lead >= '0' && lead <= '9') {
      out += kNumerals[lead - '0'];
    } else if (wide && lead == 0x82 && trail >= 0x4F && trail <= 0x58) {
      out += kNumerals[trail - 0x4F];
    } else {
      out.append(text, at, wide ? 2 : 1);
    }
    at += wide ? 2 : 1;
  }
  return out;
}

// The peers. Each row keeps its address as written and, for the address search, with its
// digits as kanji numerals (as the searches match them); indexes on both the code and that form.
sqlite3* PeerTable() {
  static sqlite3* db = [] {
    sqlite3* made = nullptr;
    sqlite3_open(":memory:", &made);
    sqlite3_exec(made,
                 "CREATE TABLE rows(code INTEGER, address TEXT, search TEXT);"
                 "CREATE INDEX by_code ON rows(code); CREATE INDEX by_search ON rows(search);",
                 nullptr, nullptr, nullptr);
    std::vector<PostalRow> rows;
    std::string error;
    ReadPostalTable(VRN_POSTAL_TABLE, &rows, &error);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(made, "INSERT INTO rows VALUES(?, ?, ?)", -1, &insert, nullptr);
    sqlite3_exec(made, "BEGIN", nullptr, nullptr, nullptr);
    for (const PostalRow& row : rows) {
      std::string address = std::string(PrefectureName(row.prefecture)) + row.municipality + row.town;
      std::string search = PeerSearchForm(address);
      sqlite3_bind_int(insert, 1, int(row.code));
      sqlite3_bind_text(insert, 2, address.c_str(), int(address.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, search.c_str(), int(search.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(made, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    return made;
  }();
  return db;
}

// A list box fill as a plain program writes it: emptied, the rows added, the longest line
// measured once in the list's font and the horizontal extent set to it.
class PeerFill {
 public:
  explicit PeerFill(HWND list) : list_(list) { SendMessageA(list_, LB_RESETCONTENT, 0, 0); }
  void Add(uint32_t code, const char* address) {
    char line[600];
    std::snprintf(line, sizeof line, "%3.3u-%4.4u : %s", code / 10000, code % 10000, address);
    SendMessageA(list_, LB_ADDSTRING, 0, LPARAM(line));
    if (std::strlen(line) > longest_.size()) longest_ = line;
    ++count_;
  }
  int Finish() {
    RECT client;
    GetClientRect(list_, &client);
    int extent = client.right - client.left;
    if (!longest_.empty()) {
      HDC dc = GetDC(list_);
      HGDIOBJ old = SelectObject(dc, HFONT(SendMessageA(list_, WM_GETFONT, 0, 0)));
      RECT measured = client;
      DrawTextA(dc, longest_.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, old);
      ReleaseDC(list_, dc);
      extent = std::max(extent, int(measured.right - measured.left));
    }
    SendMessageA(list_, LB_SETHORIZONTALEXTENT, WPARAM(extent), 0);
    return count_;
  }

 private:
  HWND list_;
  std::string longest_;
  int count_ = 0;
};

// Codes of one to seven digits: the rows of every code they begin.
int PeerCodeLookup(sqlite3_stmt* query, HWND list, const char* digits) {
  PeerFill fill(list);
  size_t length = std::strlen(digits);
  uint32_t low = uint32_t(std::atoi(digits)), range = 1;
  for (size_t i = length; i < 7; ++i) low *= 10, range *= 10;
  sqlite3_bind_int(query, 1, int(low));
  sqlite3_bind_int(query, 2, int(low + range));
  while (sqlite3_step(query) == SQLITE_ROW) {
    fill.Add(uint32_t(sqlite3_column_int(query, 0)), reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
  }
  sqlite3_reset(query);
  return fill.Finish();
}

struct AddressQueries {
  sqlite3_stmt* before = nullptr;  // the last row's search form at or before the text
  sqlite3_stmt* after = nullptr;   // the first after it
  sqlite3_stmt* range = nullptr;   // the rows whose search form begins with a text
};

// How many bytes of `text`, whole characters, begin `row` too.
size_t CommonHead(const std::string& text, const unsigned char* row) {
  if (row == nullptr) return 0;
  size_t common = 0;
  for (size_t at = 0; at < text.size();) {
    size_t length = static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
    if (std::memcmp(text.data() + at, row + at, length) != 0) break;
    at += length;
    common = at;
  }
  return common;
}

// An address: the rows that begin with the longest head of the text any row begins with (found
// from the text's two neighbours in the index).
int PeerAddressSearch(const AddressQueries& q, HWND list, const char* address) {
  PeerFill fill(list);
  std::string text = PeerSearchForm(address);
  size_t head = 0;
  for (sqlite3_stmt* neighbour : {q.before, q.after}) {
    sqlite3_bind_text(neighbour, 1, text.c_str(), int(text.size()), SQLITE_STATIC);
    if (sqlite3_step(neighbour) == SQLITE_ROW) head = std::max(head, CommonHead(text, sqlite3_column_text(neighbour, 0)));
    sqlite3_reset(neighbour);
  }
  if (head > 0) {
    std::string low = text.substr(0, head), high = low + "\xFF\xFF";
    sqlite3_bind_text(q.range, 1, low.c_str(), int(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(q.range, 2, high.c_str(), int(high.size()), SQLITE_STATIC);
    while (sqlite3_step(q.range) == SQLITE_ROW) {
      fill.Add(uint32_t(sqlite3_column_int(q.range, 0)), reinterpret_cast<const char*>(sqlite3_column_text(q.range, 1)));
    }
    sqlite3_reset(q.range);
  }
  return fill.Finish();
}

void CodePeer(benchmark::State& state, std::initializer_list<const char*> codes) {
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(PeerTable(), "SELECT code, address FROM rows WHERE code >= ? AND code < ? ORDER BY code", -1,
                     &query, nullptr);
  HWND list = MakeList();
  size_t turn = 0, items = 0;
  for (auto _ : state) items += size_t(PeerCodeLookup(query, list, codes.begin()[turn++ % codes.size()]));
  state.counters["items"] = double(items) / double(std::max<size_t>(turn, 1));
  DestroyWindow(list);
  sqlite3_finalize(query);
}

void AddressPeer(benchmark::State& state, std::initializer_list<const char*> texts) {
  AddressQueries q;
  sqlite3* db = PeerTable();
  sqlite3_prepare_v2(db, "SELECT search FROM rows WHERE search <= ? ORDER BY search DESC LIMIT 1", -1, &q.before,
                     nullptr);
  sqlite3_prepare_v2(db, "SELECT search FROM rows WHERE search > ? ORDER BY search LIMIT 1", -1, &q.after, nullptr);
  sqlite3_prepare_v2(db, "SELECT code, address FROM rows WHERE search >= ? AND search < ? ORDER BY search", -1,
                     &q.range, nullptr);
  HWND list = MakeList();
  size_t turn = 0, items = 0;
  for (auto _ : state) items += size_t(PeerAddressSearch(q, list, texts.begin()[turn++ % texts.size()]));
  state.counters["items"] = double(items) / double(std::max<size_t>(turn, 1));
  DestroyWindow(list);
  for (sqlite3_stmt* statement : {q.before, q.after, q.range}) sqlite3_finalize(statement);
}

void BM_CodeLookupPeer(benchmark::State& state) { CodePeer(state, {kSameCode}); }
BENCHMARK(BM_CodeLookupPeer)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_CodeLookupNewGroupPeer(benchmark::State& state) { CodePeer(state, kCodesOfGroups); }
BENCHMARK(BM_CodeLookupNewGroupPeer)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_AddressSearchPeer(benchmark::State& state) { AddressPeer(state, {kSameAddress}); }
BENCHMARK(BM_AddressSearchPeer)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

void BM_AddressSearchNewPrefecturePeer(benchmark::State& state) { AddressPeer(state, kAddressesOfPrefectures); }
BENCHMARK(BM_AddressSearchNewPrefecturePeer)->Unit(benchmark::kMicrosecond)->Apply(Statistics);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
