// The CSV and text reader over a large file written as the export writes it (quoted fields
// with doubled quotes and line breaks, Shift-JIS texts), side by side with Python's csv module
// reading the same file, and the reader's peak memory beside the file's size.
// VRN_CSV_BENCH_MB sets the file's size (100 MB unless told).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/csv/csv_reader.h"

namespace {

size_t FileBytes() {
  const char* mb = std::getenv("VRN_CSV_BENCH_MB");
  return size_t(mb != nullptr ? std::atoi(mb) : 100) * 1024 * 1024;
}

const std::string& BenchFile() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    std::string file = std::string(folder != nullptr ? folder : "/tmp") + "/vrn_csv_bench_" + std::to_string(getpid()) +
                       ".csv";
    FILE* out = std::fopen(file.c_str(), "wb");
    // One address line of the export: a name, a reading, an address with a quote and a line
    // break, notes with a separator, a telephone column.
    const std::string line =
        "\"\x8e\x52\x93\x63\x91\xbe\x98\x59\",\xd4\xcf\xc0\xde\xc0\xdb\xb3,\"\x93\x8c\x8b\x9e\x93\x73\x90\xe7\x91\xe3\x93\x63"
        "\x8b\xe6 1-2-3\r\n\"\"\xca\xb2\xc2\"\" 101\",\"\x94\xf5\x8d\x6c, \x82\xbb\x82\xcc\x82\x50\",03-1234-5678|090-1111-2222\r\n";
    size_t written = 0;
    while (written < FileBytes()) {
      std::fwrite(line.data(), 1, line.size(), out);
      written += line.size();
    }
    std::fclose(out);
    std::atexit([] { std::remove(BenchFile().c_str()); });
    return file;
  }();
  return path;
}

long PeakRssKilobytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_OurCsvReader(benchmark::State& state) {
  const std::string& file = BenchFile();
  size_t fields = 0;
  for (auto _ : state) {
    CsvReader reader(',');
    if (!reader.Open(file.c_str())) state.SkipWithError("cannot open");
    CsvRecord record;
    while (reader.Next(&record)) fields += record.fields.size();
    benchmark::DoNotOptimize(fields);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes()));
  state.counters["peak_rss_per_file"] = double(PeakRssKilobytes()) * 1024.0 / double(FileBytes());
}
BENCHMARK(BM_OurCsvReader)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_PythonCsvReader(benchmark::State& state) {
  const std::string& file = BenchFile();
  std::string command =
      "python3 -c \"import csv,sys\nn=0\nfor r in csv.reader(open(sys.argv[1],encoding='cp932',newline='')): "
      "n+=len(r)\nprint(n)\" " +
      file + " > /dev/null";
  if (std::system("python3 -c pass 2>/dev/null") != 0) {
    state.SkipWithError("python3 is not installed");
    return;
  }
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("python failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FileBytes()));
}
BENCHMARK(BM_PythonCsvReader)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
