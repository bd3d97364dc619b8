/*
 * The lookup runs in a local static's initializer, so its result, null included, is kept and later
 * calls do not search again.
 */
#include "main/import_export_library.h"

#include "platform/base/modules.h"

namespace {

constexpr char kLibrary[] = "vrnimexp.dll";
constexpr char kExport[] = "FileImportExport";

}  // namespace

FileImportExportProc FindFileImportExport() {
  static const FileImportExportProc found = [] {
    HMODULE library = LoadLibraryA(kLibrary);
    return library != 0 ? reinterpret_cast<FileImportExportProc>(GetProcAddress(library, kExport)) : nullptr;
  }();
  return found;
}
