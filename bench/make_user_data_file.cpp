// Writes a data file of a long-time user's size (see data_file_content.h) to the path given,
// for the benchmarks that run a program on one. Its folders are those of the environment.
#include <cstdio>

#include "bench/data_file_content.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH.VR4\n", argv[0]);
    return 2;
  }
  bool made = InitDBFile(0) && CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) &&
              OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) == 1;
  if (made) {
    WriteUserContent();
    made = SaveDBFile(kAllTypes, argv[1], 0, 0, 100) && CloseDBFile(kAllTypes, 1, 0, 0, 0);
  }
  if (!made) std::fprintf(stderr, "the data file could not be made: file error %d\n", GetFileError());
  TerminateDBFile();
  return made ? 0 : 1;
}
