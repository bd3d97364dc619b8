#include "postal/barxlat/tests/barcode_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/base/folders.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"

Conversion ConvertIn(const std::string& folder, const char* code, const char* address, int trace, bool barcode) {
  using Convert = int (*)(const char*, const char*, char*, int);
  Conversion conversion;
  HMODULE library = LoadLibraryA(SystemPath(folder + "/barxlat.DLL").c_str());
  EXPECT_NE(library, HMODULE(0)) << folder;
  if (library == 0) return conversion;
  auto convert = reinterpret_cast<Convert>(GetProcAddress(library, "AdrsToBarCode"));
  EXPECT_NE(convert, nullptr);
  char buffer[64] = {};
  if (convert != nullptr) conversion.result = convert(code, address, barcode ? buffer : nullptr, trace);
  conversion.barcode.assign(buffer, strnlen(buffer, sizeof buffer));
  FreeLibrary(library);
  return conversion;
}

std::string LibraryFolder(const std::string& folder, bool dictionaryLibrary, bool dictionaryFile) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  std::string built = ProgramFolder();
  fs::copy_file(built + "/barxlat.so", folder + "/barxlat.so", fs::copy_options::overwrite_existing);
  if (dictionaryLibrary) {
    fs::copy_file(built + "/postdic7.so", folder + "/postdic7.so", fs::copy_options::overwrite_existing);
  }
  if (dictionaryFile) {
    fs::copy_file(built + "/zipdic7.dat", folder + "/zipdic7.dat", fs::copy_options::overwrite_existing);
  }
  return folder;
}
