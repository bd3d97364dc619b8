// Customer barcodes as address printing makes them, beside a plain peer. Address printing loads
// barxlat by name for every barcode, calls AdrsToBarCode and frees the library again, while the
// address book holds the postal dictionary loaded in the process; barxlat also runs with the
// library kept loaded, and alone in a folder (its own tables only). The peer looks the code up
// in an indexed SQLite table of the national rows, checks the address against the code's rows,
// looks up the rows of the matched area by their address (as barxlat asks which codes share the
// town), and builds the barcode string from the rest. One iteration is one conversion. Each
// repetition is written to --benchmark_out, so that bench/paired_ratios.py takes the ratio of a
// repetition to the peer's in the same run (--benchmark_enable_random_interleaving=true runs
// them in turn).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/folders.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "postal/postdic7.h"
#include "tools/postal/postal_table.h"
#include "tools/postal/prefecture_names.h"

namespace {

using Convert = int (*)(const char*, const char*, char*, int);

const char* const kAddresses[][2] = {
    {"100-0001", "東京都千代田区千代田１－１"},
    {"060-0042", "北海道札幌市中央区大通西５丁目１１"},
    {"530-0001", "大阪府大阪市北区梅田３丁目１－１"},
    {"812-0011", "福岡県福岡市博多区博多駅前２－１"},
};

void Statistics(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// Holds the dictionary loaded for the run, as the open address book does.
struct AddressBookDictionary {
  AddressBookDictionary() { loaded = InitZipAdrsData7(GetModuleHandleA(nullptr), 0) == 1; }
  ~AddressBookDictionary() {
    if (loaded) FreeZipAdrsData7();
  }
  bool loaded = false;
};

void Conversions(benchmark::State& state, const std::string& folder, bool perBarcode) {
  std::string library = SystemPath(folder + "/barxlat.DLL");
  HMODULE kept = perBarcode ? 0 : LoadLibraryA(library.c_str());
  size_t turn = 0;
  for (auto _ : state) {
    HMODULE module = perBarcode ? LoadLibraryA(library.c_str()) : kept;
    auto convert = module != 0 ? reinterpret_cast<Convert>(GetProcAddress(module, "AdrsToBarCode")) : nullptr;
    if (convert == nullptr) {
      state.SkipWithError("no barxlat beside the benchmark");
      break;
    }
    char barcode[64] = {};
    const char* const* address = kAddresses[turn++ % std::size(kAddresses)];
    int result = convert(address[0], address[1], barcode, 0);
    if (perBarcode) FreeLibrary(module);
    if (result != 0) {
      state.SkipWithError("a conversion failed");
      break;
    }
    benchmark::DoNotOptimize(barcode);
  }
  if (kept != 0) FreeLibrary(kept);
}

void BM_ConversionBoundPerBarcode(benchmark::State& state) {
  AddressBookDictionary dictionary;
  if (!dictionary.loaded) state.SkipWithError("no zipdic7.dat beside the benchmark");
  Conversions(state, ProgramFolder(), true);
}
BENCHMARK(BM_ConversionBoundPerBarcode)->Iterations(1000)->Apply(Statistics);

void BM_ConversionLoaded(benchmark::State& state) {
  // The dictionary held as the address book holds it, so that each repetition measures
  // conversions, not the one load of the dictionary and of the blocks it reads.
  AddressBookDictionary dictionary;
  if (!dictionary.loaded) state.SkipWithError("no zipdic7.dat beside the benchmark");
  Conversions(state, ProgramFolder(), false);
}
BENCHMARK(BM_ConversionLoaded)->Iterations(2000)->Apply(Statistics);

void BM_ConversionWithoutDictionary(benchmark::State& state) {
  // barxlat alone in a folder: its own tables decide.
  static const std::string folder = [] {
    std::string alone = TempFolder() + "/barcode_bench";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(ProgramFolder() + "/barxlat.so", alone + "/barxlat.so",
                               std::filesystem::copy_options::overwrite_existing);
    return alone;
  }();
  Conversions(state, folder, true);
}
BENCHMARK(BM_ConversionWithoutDictionary)->Iterations(1000)->Apply(Statistics);

// The peer: the national rows in an indexed table in memory.
sqlite3* PeerTable() {
  static sqlite3* db = [] {
    sqlite3* made = nullptr;
    sqlite3_open(":memory:", &made);
    sqlite3_exec(made, "CREATE TABLE rows(code INTEGER, address TEXT); CREATE INDEX by_code ON rows(code);"
                 "CREATE INDEX by_address ON rows(address);", nullptr,
                 nullptr, nullptr);
    std::vector<PostalRow> rows;
    std::string error;
    ReadPostalTable(VRN_POSTAL_TABLE, &rows, &error);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(made, "INSERT INTO rows VALUES(?, ?)", -1, &insert, nullptr);
    sqlite3_exec(made, "BEGIN", nullptr, nullptr, nullptr);
    for (const PostalRow& row : rows) {
      std::string address = std::string(PrefectureName(row.prefecture)) + row.municipality + row.town;
      sqlite3_bind_int(insert, 1, int(row.code));
      sqlite3_bind_text(insert, 2, address.c_str(), int(address.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(made, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    return made;
  }();
  return db;
}

struct PeerQueries {
  sqlite3_stmt* byCode = nullptr;
  sqlite3_stmt* byAddress = nullptr;
};

// The plain builder: the longest of the code's rows that the address begins with, the codes of
// that area's rows, then the digits of the rest, every other run of characters one hyphen, cut
// or filled to 20.
int PlainBarcode(const PeerQueries& queries, const char* code, const char* address, char* out) {
  sqlite3_stmt* query = queries.byCode;
  std::string digits;
  for (const char* c = code; *c != '\0'; ++c) {
    if (*c >= '0' && *c <= '9') digits += *c;
  }
  sqlite3_bind_int(query, 1, std::atoi(digits.c_str()));
  size_t matched = 0;
  bool found = false;
  while (sqlite3_step(query) == SQLITE_ROW) {
    auto row = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    size_t length = std::strlen(row);
    if (std::strncmp(address, row, length) == 0 && length >= matched) matched = length, found = true;
  }
  sqlite3_reset(query);
  if (!found) return 2;
  sqlite3_bind_text(queries.byAddress, 1, address, int(matched), SQLITE_STATIC);
  int ownCode = 0;
  while (sqlite3_step(queries.byAddress) == SQLITE_ROW) {
    ownCode += sqlite3_column_int(queries.byAddress, 0) == std::atoi(digits.c_str()) ? 1 : 0;
  }
  sqlite3_reset(queries.byAddress);
  if (ownCode == 0) return 2;
  std::string number;
  for (const char* c = address + matched; *c != '\0';) {
    auto lead = static_cast<unsigned char>(c[0]);
    bool wide = lead >= 0x81 && (lead <= 0x9F || lead >= 0xE0) && c[1] != '\0';
    int digit = wide && lead == 0x82 && c[1] >= 0x4F && c[1] <= 0x58 ? c[1] - 0x4F : -1;
    if (!wide && *c >= '0' && *c <= '9') digit = *c - '0';
    if (digit >= 0) {
      number += char('0' + digit);
    } else if (!number.empty() && number.back() != '-') {
      number += '-';
    }
    c += wide ? 2 : 1;
  }
  while (!number.empty() && number.back() == '-') number.pop_back();
  std::string whole = (digits + number).substr(0, 20);
  whole.resize(20, '&');
  int sum = 0;
  for (char c : whole) sum += c >= '0' && c <= '9' ? c - '0' : c == '-' ? 10 : 14;
  std::snprintf(out, 64, "!%s%c\"", whole.c_str(), "0123456789-#$%&'()*"[(19 - sum % 19) % 19]);
  return 0;
}

void BM_PlainBuilderPeer(benchmark::State& state) {
  PeerQueries queries;
  sqlite3_prepare_v2(PeerTable(), "SELECT address FROM rows WHERE code = ?", -1, &queries.byCode, nullptr);
  sqlite3_prepare_v2(PeerTable(), "SELECT code FROM rows WHERE address = ?", -1, &queries.byAddress, nullptr);
  size_t turn = 0;
  for (auto _ : state) {
    char barcode[64] = {};
    const char* const* address = kAddresses[turn++ % std::size(kAddresses)];
    if (PlainBarcode(queries, address[0], address[1], barcode) != 0) {
      state.SkipWithError("the peer found no row");
      break;
    }
    benchmark::DoNotOptimize(barcode);
  }
  sqlite3_finalize(queries.byCode);
  sqlite3_finalize(queries.byAddress);
}
BENCHMARK(BM_PlainBuilderPeer)->Iterations(20000)->Apply(Statistics);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
