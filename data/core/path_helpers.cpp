#include "data/core/path_helpers.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/native_path.h"

namespace {

bool EndsWithSeparator(const char* text) {
  size_t length = std::strlen(text);
  return length > 0 && (IsSbcsCharAt(text, '\\', int(length - 1)) || IsSbcsCharAt(text, '/', int(length - 1)));
}

bool StartsWithSeparator(const char* text) { return text[0] == '\\' || text[0] == '/'; }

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
