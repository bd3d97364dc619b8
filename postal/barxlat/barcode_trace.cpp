#include "postal/barxlat/barcode_trace.h"

#include <sys/stat.h>

#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"

std::string BarcodeTracePath() { return DataFolder() + "/barxlat.LOG"; }

void CBarcodeTrace::WriteLog(const char* label, const char* value) const {
  if (m_flag == 0) return;
  std::string line = label;
  if (value != nullptr) line += std::string(" [") + value + "]";
  line += "\n";
  std::string path = BarcodeTracePath();
  std::string systemPath = SystemPath(path);
  HANDLE file = CreateFileA(systemPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return;
  // Made by an older run with a wider mode, it is narrowed too.
  chmod(path.c_str(), 0600);
  DWORD written = 0;
  if (SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER) {
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
  }
  CloseHandle(file);
}
