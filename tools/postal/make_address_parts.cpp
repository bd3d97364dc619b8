// make_address_parts TABLE.csv OUTPUT.cpp: writes the string table of prefectures, counties and
// municipalities that barxlat finds the parts of an address by, made from the national table.
// The output is replaced in one step and only when its text changes.
#include <cstdio>
#include <cstring>

#include "platform/base/atomic_file.h"
#include "tools/postal/address_part_strings.h"

namespace {

std::string ReadAll(const char* path) {
  std::string text;
  if (FILE* file = std::fopen(path, "rb")) {
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_address_parts TABLE.csv OUTPUT.cpp\n");
    return 2;
  }
  std::vector<PostalRow> rows;
  std::vector<AddressPartString> strings;
  AddressPartCounts counts;
  std::string error;
  if (!ReadPostalTable(argv[1], &rows, &error) || !BuildAddressPartStrings(rows, &strings, &counts, &error)) {
    std::fprintf(stderr, "make_address_parts: %s\n", error.c_str());
    return 1;
  }
  std::string source = AddressPartStringsSource(strings);
  if (ReadAll(argv[2]) != source) {
    if (int failure = ReplaceFileAtomically(argv[2], source); failure != 0) {
      std::fprintf(stderr, "make_address_parts: %s: %s\n", argv[2], std::strerror(failure));
      return 1;
    }
  }
  std::printf("make_address_parts: %zu counties, %zu municipalities\n", counts.counties, counts.municipalities);
  return 0;
}
