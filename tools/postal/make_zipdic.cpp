// make_zipdic TABLE.csv OUTPUT: builds the postal dictionary from the national table and
// replaces OUTPUT with it in one step, so that a failed build leaves no half-written file.
#include <cstdio>
#include <cstring>

#include "platform/base/atomic_file.h"
#include "tools/postal/zip_dictionary_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_zipdic TABLE.csv OUTPUT\n");
    return 2;
  }
  std::vector<PostalRow> rows;
  std::string error;
  std::string file;
  ZipDictionaryCounts counts;
  if (!ReadPostalTable(argv[1], &rows, &error) || !BuildZipDictionary(rows, &file, &counts, &error)) {
    std::fprintf(stderr, "make_zipdic: %s\n", error.c_str());
    return 1;
  }
  if (int failure = ReplaceFileAtomically(argv[2], file); failure != 0) {
    std::fprintf(stderr, "make_zipdic: %s: %s\n", argv[2], std::strerror(failure));
    return 1;
  }
  std::printf("make_zipdic: %zu codes, %u entries, strings per level %u %u %u %u %u, %zu bytes\n",
              rows.size(), counts.entries, counts.strings[1], counts.strings[2], counts.strings[3],
              counts.strings[4], counts.strings[5], file.size());
  return 0;
}
