// barxlat loaded by name from a folder, called once and freed again, as address printing uses
// it for every barcode it prints.
#pragma once

#include <string>

struct Conversion {
  int result = -1;
  std::string barcode;  // what the 64-byte buffer holds afterwards
};

// Loads barxlat from `folder` (a native path), converts and frees the library. `barcode`
// false passes a null buffer.
Conversion ConvertIn(const std::string& folder, const char* code, const char* address, int trace,
                     bool barcode = true);

// A folder that holds a copy of barxlat and, as asked, of the dictionary library and of
// the dictionary file of the build.
std::string LibraryFolder(const std::string& folder, bool dictionaryLibrary, bool dictionaryFile);
