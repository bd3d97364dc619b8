#include "data/store/old_format_conversion.h"

#include "data/core/debug_log.h"

namespace {

int NotAvailable(const char* name, const char* file) {
  DebugPrintf(" <%s> File=%s result=変換できません", name, file != nullptr ? file : "");
  return 0;
}

}  // namespace

int ConvertVer1File(const char* path, void*, HWND, int, int) { return NotAvailable("ConvertVer1File", path); }

int ConvertVer2File(const char* path, void*, HWND, int, int) { return NotAvailable("ConvertVer2File", path); }

int ConvertVer3File(const char* containerName, void*, HWND, int, int) {
  return NotAvailable("ConvertVer3File", containerName);
}

int ConvertMrkFile(int, const char* containerName, void*, HWND, int, int) {
  return NotAvailable("ConvertMrkFile", containerName);
}
