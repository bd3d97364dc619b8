#include "data/core/debug_log.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/format_text.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/native_path.h"
#include "platform/base/system_time.h"

namespace {

constexpr size_t kLineSize = 2048;

std::atomic<int> ModeInUse{kDebugOff};
std::atomic<bool> Active{false};
std::atomic<int32_t> LineCounter{0};
char LogPath[MAX_PATH] = {};

// Logs may hold the user's data: only the user may read them.
void RestrictToOwner(const char* path) { chmod(NativePath(path).c_str(), 0600); }

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The numbered form of a path: its file name followed by two or more digits, before the
// extension.
std::string NumberedName(const std::string& path, int number) {
  size_t slash = path.find_last_of("/\\");
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return path.substr(0, dot) + digits + path.substr(dot);
}

bool AppendLine(const std::string& line) {
  HANDLE file = CreateFileA(LogPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  RestrictToOwner(LogPath);
  DWORD written = 0;
  bool ok = SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
            WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
            written == line.size();
  CloseHandle(file);
  return ok;
}

}  // namespace

void SetDebugModeInUse(int mode) { ModeInUse = mode; }

int IsDebugMode() { return ModeInUse; }

int Debug_Print(const char* text) {
  if (ModeInUse == kDebugOff || !Active) return 0;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char head[32];
  std::snprintf(head, sizeof head, "%02d:%02d:%02d:%03d-%06d:", now.wHour, now.wMinute,
                now.wSecond, now.wMilliseconds, static_cast<int>(++LineCounter));
  if (!AppendLine(std::string(head) + (text != nullptr ? text : "") + "\n")) {
    Active = false;
    return 0;
  }
  return 1;
}

int DebugPrintf(const char* format, ...) {
  if (ModeInUse == kDebugOff || !Active) return 0;
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatTextV(format, arguments);
  va_end(arguments);
  // A line cut to size must not end in half a character.
  char line[kLineSize];
  return Debug_Print(CopyTextCut(line, text.c_str(), sizeof line));
}

const char* DebugLogName(int programKind) {
  return programKind == 1 ? "Log_Alrm.txt" : programKind == 2 ? "Log_Srvr.txt" : "Log_Vrn.txt";
}

void DebugLogPath(int programKind, char* path, size_t size) {
  std::string folder = SystemPath(DataFolder());
  CopyTextCut(path, (folder + "/" + DebugLogName(programKind)).c_str(), size);
}

int OpenDebugLog(const char* path) {
  if (ModeInUse == kDebugOff) {
    Active = false;
    return 0;
  }
  if (ModeInUse == kDebugNumbered) {
    std::string name;
    for (int number = 0;; ++number) {
      name = NumberedName(path, number);
      if (!Exists(name.c_str())) break;
    }
    CopyTextCut(LogPath, name.c_str(), sizeof LogPath);
    Active = true;
    return 1;
  }
  CopyTextCut(LogPath, path, sizeof LogPath);
  HANDLE file = CreateFileA(LogPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) {
    Active = false;
    return 0;
  }
  RestrictToOwner(LogPath);
  CloseHandle(file);
  Active = true;
  return 1;
}

int CloseDebugLog() {
  if (ModeInUse == kDebugOff) return 0;
  Active = false;
  return 1;
}

const char* DebugLogFile() { return LogPath; }
