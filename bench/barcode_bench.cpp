// Customer barcodes as address printing makes them: for every barcode barxlat is loaded by
// name, AdrsToBarCode called and the library freed again, so each conversion starts the library
// and, through it, the postal dictionary of the whole country. One iteration is one
// conversion; a run is 1,000 of them. Against the dictionary, and with barxlat alone (its own
// tables only).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/folders.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"

namespace {

using Convert = int (*)(const char*, const char*, char*, int);

const char* const kAddresses[][2] = {
    {"100-0001", "東京都千代田区千代田１－１"},
    {"060-0042", "北海道札幌市中央区大通西５丁目１１"},
    {"530-0001", "大阪府大阪市北区梅田３丁目１－１"},
    {"812-0011", "福岡県福岡市博多区博多駅前２－１"},
};

void Conversions(benchmark::State& state, const std::string& folder) {
  std::string library = SystemPath(folder + "/barxlat.DLL");
  size_t turn = 0;
  for (auto _ : state) {
    HMODULE module = LoadLibraryA(library.c_str());
    auto convert = module != 0 ? reinterpret_cast<Convert>(GetProcAddress(module, "AdrsToBarCode")) : nullptr;
    if (convert == nullptr) {
      state.SkipWithError("no barxlat beside the benchmark");
      break;
    }
    char barcode[64] = {};
    const char* const* address = kAddresses[turn++ % std::size(kAddresses)];
    int result = convert(address[0], address[1], barcode, 0);
    FreeLibrary(module);
    if (result != 0) {
      state.SkipWithError("a conversion failed");
      break;
    }
    benchmark::DoNotOptimize(barcode);
  }
}

void BM_ConversionWithDictionary(benchmark::State& state) { Conversions(state, ProgramFolder()); }
BENCHMARK(BM_ConversionWithDictionary)->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_ConversionWithoutDictionary(benchmark::State& state) {
  // barxlat alone in a folder: its own tables decide.
  static const std::string folder = [] {
    std::string alone = TempFolder() + "/barcode_bench";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(ProgramFolder() + "/barxlat.so", alone + "/barxlat.so",
                               std::filesystem::copy_options::overwrite_existing);
    return alone;
  }();
  Conversions(state, folder);
}
BENCHMARK(BM_ConversionWithoutDictionary)->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
