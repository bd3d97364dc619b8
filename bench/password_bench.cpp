// What a guess at a data file's password costs: the derivation of the stored form, which is
// also what the program spends when a password is set or typed.
#include <benchmark/benchmark.h>

#include "data/settings/data_file_password.h"

namespace {

void BM_DeriveDataFilePassword(benchmark::State& state) {
  uint8_t field[kDataFilePasswordSize];
  for (auto _ : state) {
    DeriveDataFilePassword("ひみつのﾊﾟｽ", field);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_DeriveDataFilePassword)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
