#include "data/store/path_helpers.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "data/server/data_message_box.h"
#include "data/server/net_client.h"
#include "data/server/record_keys.h"
#include "data/settings/string_table.h"
#include "data/store/debug_log.h"
#include "data/store/file_error.h"
#include "data/store/library_frame.h"
#include "data/store/library_state.h"
#include "data/store/record_names.h"
#include "data/store/sjis_bytes.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"

namespace {

constexpr ULONGLONG kDefaultTempSpaceMiB = 50;
constexpr int kLinkType = 31;

bool EndsWithSeparator(const char* text) {
  size_t length = std::strlen(text);
  return length > 0 && (IsSbcsCharAt(text, '\\', int(length - 1)) || IsSbcsCharAt(text, '/', int(length - 1)));
}

bool StartsWithSeparator(const char* text) { return text[0] == '\\' || text[0] == '/'; }

bool HasOriginByte(int type) {
  return type == 1 || type == 2 || type == 3 || type == 4 || type == 11 || type == 21;
}

// The name of `component` as stored in `folder` (exact first, then ignoring ASCII case).
bool StoredName(const std::string& folder, const std::string& component, std::string* stored) {
  struct stat st;
  std::string exact = folder + component;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  if (lstat(exact.c_str(), &st) == 0) {
    *stored = component;
    found = true;
  }
  while (!found) {
    dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    if (strcasecmp(entry->d_name, component.c_str()) == 0) {
      *stored = entry->d_name;
      found = true;
    }
  }
  closedir(dir);
  return found;
}

// The keys inside a link record lie at unaligned offsets.
DWORD ServerOf(int type, const uint8_t* key) {
  alignas(4) uint8_t aligned[8];
  std::memcpy(aligned, key, sizeof aligned);
  return GetRecKeyServer(type, aligned);
}

}  // namespace

void MakeModuleFilePath(const char* name, char* path) {
  path[0] = '\0';
  if (name == nullptr || name[0] == '\0') return;
  CopyTextCut(path, ModuleFolder(), MAX_PATH);
  if (!EndsWithSeparator(path)) std::strcat(path, "\\");
  size_t length = std::strlen(path);
  CopyTextCut(path + length, name, MAX_PATH - length);
}

void AppendPath(const char* folder, char* relative) {
  if (folder == nullptr || folder[0] == '\0') return;
  char joined[MAX_PATH];
  CopyTextCut(joined, folder, sizeof joined);
  const char* rest = relative;
  if (EndsWithSeparator(joined)) {
    if (StartsWithSeparator(rest)) ++rest;
  } else if (!StartsWithSeparator(rest)) {
    std::strcat(joined, "\\");
  }
  size_t length = std::strlen(joined);
  CopyTextCut(joined + length, rest, sizeof joined - length);
  std::strcpy(relative, joined);
}

int GetFullPath(const char* path, char* fullPath) {
  fullPath[0] = '\0';
  std::string native = NativePath(path);
  bool ok = !native.empty();
  std::string result = ok && native[0] == '/' ? "/" : "";
  size_t at = result.size();
  while (ok && at < native.size()) {
    size_t end = native.find('/', at);
    if (end == std::string::npos) end = native.size();
    std::string component = native.substr(at, end - at);
    at = end + 1;
    if (component.empty()) continue;
    if (!result.empty() && result.back() != '/') result += '/';
    std::string stored;
    ok = StoredName(result, component, &stored);
    result += stored;
  }
  std::string system = ok ? SystemPath(result) : std::string();
  if (ok && system.size() < MAX_PATH) std::strcpy(fullPath, system.c_str());
  else ok = false;
  DebugPrintf(" <GetFullPath> 入力FileName=%s 出力FileName=%s", path, fullPath);
  return ok ? 1 : 0;
}

int IsWin32Platform() { return 1; }

ULONGLONG RequiredTempSpaceMiB(bool haveFile, ULONGLONG bytes) {
  if (!haveFile) return kDefaultTempSpaceMiB;
  return (bytes / 1024) * 15 / 10240;
}

int CheckTempDiskSpace(HANDLE dataFile) {
  char folder[MAX_PATH];
  if (GetTempPathA(MAX_PATH, folder) == 0) return 1;
  DWORD sectors = 0, bytesPerSector = 0, freeClusters = 0, total = 0;
  if (!GetDiskFreeSpaceA(folder, &sectors, &bytesPerSector, &freeClusters, &total)) return 1;
  ULONGLONG freeMiB = ULONGLONG(sectors) * bytesPerSector * freeClusters / 1048576;
  ULONGLONG bytes = 0;
  bool haveFile = dataFile != 0 && dataFile != INVALID_HANDLE_VALUE;
  if (haveFile) {
    DWORD high = 0;
    DWORD low = GetFileSize(dataFile, &high);
    bytes = (ULONGLONG(high) << 32) | low;
  }
  if (freeMiB >= RequiredTempSpaceMiB(haveFile, bytes)) return 1;
  SetFileError(static_cast<int32_t>(ERROR_DISK_FULL));
  return 0;
}

void ShowRecordIoError(int type, UINT messageId, int recordNumber, int code) {
  if (!IsClientNetMode()) return;
  const char* format = LibraryString(messageId);
  char text[512] = "";
  if (format != nullptr) std::snprintf(text, sizeof text, format, GetRecName(type), recordNumber, code);
  DataMessageBox(Library().ownerWindow, text, "エラー", MB_OK, MB_ICONWARNING);
}

int SetOriginByte(int type, void* record, BYTE value) {
  if (record == nullptr || !HasOriginByte(type)) return 0;
  static_cast<uint8_t*>(record)[9] = value;
  return 1;
}

int GetOriginByte(int type, const void* record) {
  if (record == nullptr || !HasOriginByte(type)) return 0;
  return static_cast<const uint8_t*>(record)[9];
}

int CheckLinkPlacement(const void* link) {
  const auto* bytes = static_cast<const uint8_t*>(link);
  int16_t firstType, secondType;
  std::memcpy(&firstType, bytes + 8, sizeof firstType);
  std::memcpy(&secondType, bytes + 18, sizeof secondType);
  bool own = ServerOf(kLinkType, bytes) != 0;
  bool both = ServerOf(firstType, bytes + 10) != 0 && ServerOf(secondType, bytes + 20) != 0;
  return own != both ? 1 : 0;
}

int KeepWorkFilesSwitch() { return 1; }
