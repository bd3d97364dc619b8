#include "data/settings/prefs_store.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/file_error.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/registry_roots.h"
#include "platform/base/atomic_file.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "platform/base/profile.h"
#include "platform/base/registry.h"
#include "platform/base/tick_count.h"

namespace {

constexpr size_t kLocationSize = 260;
constexpr DWORD kListEntrySize = 260;
constexpr DWORD kExistenceWaitMs = 100;

std::atomic<LONG> StoreError{0};

// Records the result of a write or delete and hands a failure to the file error.
LONG Finish(LONG code) {
  StoreError.store(code, std::memory_order_relaxed);
  if (code != 0) SetFileError(code);
  return code;
}

bool EndsWithSeparator(const std::string& path) {
  if (path.empty()) return false;
  if (path.back() == '/') return true;
  return IsSbcsCharAt(path.c_str(), '\\', static_cast<int>(path.size()) - 1) != 0;
}

// The registry path of a section: the store key, "\" and the section, without a trailing "\".
std::string SectionPath(const char* location, const char* section) {
  std::string path = location;
  if (section != nullptr && *section != '\0') path += std::string("\\") + section;
  if (EndsWithSeparator(path)) path.pop_back();
  return path;
}

LONG OpenSection(const char* location, const char* section, HKEY* key) {
  return RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath(location, section).c_str(), 0,
                       KEY_ALL_ACCESS, key);
}

LONG CreateSection(const char* location, const char* section, HKEY* key) {
  char keyClass[] = "REG_SZ";
  return RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(location, section).c_str(), 0, keyClass,
                         REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, key, nullptr);
}

std::string NumberedKey(const char* listName, int number) {
  char name[300];
  std::snprintf(name, sizeof name, "%s%d", listName, number);
  return name;
}

LONG LastErrorCode() {
  DWORD error = GetLastError();
  return error != 0 ? static_cast<LONG>(error) : static_cast<LONG>(ERROR_CANTWRITE);
}

}  // namespace

void JoinFolderAndName(const char* folder, const char* fileName, char* path, size_t size) {
  std::string joined = folder;
  if (!EndsWithSeparator(joined)) joined += '\\';
  joined += fileName;
  CopyTextCut(path, joined.c_str(), size);
}

void MakePrefsPath(const char* fileName, int place, char* location) {
  if (place == kPrefsInRegistry) {
    CopyTextCut(location, (std::string(PrefsRegistryPrefix()) + fileName).c_str(), kLocationSize);
  } else if (place == kPrefsInWindowsFolder) {
    char folder[kLocationSize];
    GetWindowsDirectoryA(folder, sizeof folder);
    JoinFolderAndName(folder, fileName, location, kLocationSize);
  } else {
    CopyTextCut(location, fileName, kLocationSize);
  }
}

int RegKeyGetString(const char* section, const char* key, const char* defaultText, char* buffer,
                    DWORD size, const char* location, BOOL registry) {
  if (size == 0) return 0;
  if (!registry) {
    return static_cast<int>(
        GetPrivateProfileStringA(section, key, defaultText, buffer, size, location));
  }
  const char* fallback = defaultText != nullptr ? defaultText : "";
  HKEY handle;
  if (OpenSection(location, section, &handle) != ERROR_SUCCESS) {
    return static_cast<int>(std::strlen(CopyTextCut(buffer, fallback, size)));
  }
  DWORD length = size;
  LONG result = RegQueryValueExA(handle, key, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                                 &length);
  RegCloseKey(handle);
  if (result != ERROR_SUCCESS) return static_cast<int>(std::strlen(CopyTextCut(buffer, fallback, size)));
  // The stored text has no NUL of its own; end it at the length read, inside the buffer.
  if (length == 0 || buffer[length - 1] != '\0') buffer[length < size ? length : size - 1] = '\0';
  return static_cast<int>(std::strlen(buffer));
}

int RegKeyGetInt(const char* section, const char* key, int defaultValue, const char* location,
                 BOOL registry) {
  if (!registry) return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, location));
  HKEY handle;
  if (OpenSection(location, section, &handle) != ERROR_SUCCESS) return defaultValue;
  int32_t value = 0;
  DWORD length = sizeof value;
  LONG result = RegQueryValueExA(handle, key, nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                                 &length);
  RegCloseKey(handle);
  return result == ERROR_SUCCESS ? value : defaultValue;
}

int RegKeyGetCount(const char* section, const char* listName, const char* location,
                   BOOL registry) {
  char entry[kListEntrySize];
  int count = 0;
  if (!registry) {
    while (GetPrivateProfileStringA(section, NumberedKey(listName, count + 1).c_str(), "", entry,
                                    sizeof entry, location) != 0) {
      ++count;
    }
    return count;
  }
  HKEY handle;
  if (OpenSection(location, section, &handle) != ERROR_SUCCESS) return 0;
  for (;;) {
    DWORD length = sizeof entry;
    LONG result = RegQueryValueExA(handle, NumberedKey(listName, count + 1).c_str(), nullptr, nullptr,
                                   reinterpret_cast<BYTE*>(entry), &length);
    // An entry longer than the buffer is there all the same.
    if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA) break;
    ++count;
  }
  RegCloseKey(handle);
  return count;
}

int RegKeyCheck(const char* location, const char* section, BOOL registry) {
  if (registry) {
    HKEY handle;
    if (OpenSection(location, section, &handle) != ERROR_SUCCESS) return 0;
    RegCloseKey(handle);
    return 1;
  }
  if (GetFileAttributesA(location) != INVALID_FILE_ATTRIBUTES) return 1;
  // Every writer replaces the file whole by a rename, so it is never missing while it is
  // rewritten; only a file being written for the first time is missing for a moment, while its
  // writer's temporary file lies beside it. A file nobody is writing is simply not there.
  if (!ReplacementUnderway(NativePath(location))) return 0;
  DWORD start = GetTickCount();
  for (;;) {
    Sleep(10);
    if (GetFileAttributesA(location) != INVALID_FILE_ATTRIBUTES) return 1;
    if (GetTickCount() - start >= kExistenceWaitMs) return 0;
  }
}

LONG RegKeyWriteString(const char* section, const char* key, const char* text,
                       const char* location, BOOL registry) {
  StoreError.store(0, std::memory_order_relaxed);
  if (!registry) {
    return Finish(WritePrivateProfileStringA(section, key, text, location) ? 0 : LastErrorCode());
  }
  // A new section and its value go to the store in one replacement.
  RegistryBatch batch(HKEY_CURRENT_USER);
  HKEY handle;
  LONG result = CreateSection(location, section, &handle);
  if (result != ERROR_SUCCESS) return Finish(result);
  if (text == nullptr) text = "";
  result = RegSetValueExA(handle, key, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text)));
  RegCloseKey(handle);
  LONG written = batch.End();
  return Finish(result != ERROR_SUCCESS ? result : written);
}

LONG RegKeyWriteInt(const char* section, const char* key, int value, const char* location,
                    BOOL registry) {
  StoreError.store(0, std::memory_order_relaxed);
  if (!registry) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Finish(WritePrivateProfileStringA(section, key, text, location) ? 0 : LastErrorCode());
  }
  // A new section and its value go to the store in one replacement.
  RegistryBatch batch(HKEY_CURRENT_USER);
  HKEY handle;
  LONG result = CreateSection(location, section, &handle);
  if (result != ERROR_SUCCESS) return Finish(result);
  int32_t stored = value;
  result = RegSetValueExA(handle, key, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored),
                          sizeof stored);
  RegCloseKey(handle);
  LONG written = batch.End();
  return Finish(result != ERROR_SUCCESS ? result : written);
}

LONG RegKeyEnumDelete(HKEY key, const char* subKey) {
  HKEY opened;
  LONG result = RegOpenKeyExA(key, subKey, 0, KEY_ALL_ACCESS, &opened);
  if (result != ERROR_SUCCESS) return result;
  for (;;) {
    char name[262];
    DWORD length = sizeof name;
    result = RegEnumKeyExA(opened, 0, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) {
      result = ERROR_SUCCESS;
      break;
    }
    if (result != ERROR_SUCCESS) break;
    result = RegKeyEnumDelete(opened, name);
    if (result != ERROR_SUCCESS) break;
    result = RegDeleteKeyA(opened, name);
    if (result != ERROR_SUCCESS) break;
  }
  RegCloseKey(opened);
  return result;
}

LONG RegKeyDelete(const char* section, const char* location, BOOL registry) {
  StoreError.store(0, std::memory_order_relaxed);
  if (!registry) {
    return Finish(WritePrivateProfileStringA(section, nullptr, nullptr, location) ? 0
                                                                                   : LastErrorCode());
  }
  std::string path = SectionPath(location, section);
  RegKeyEnumDelete(HKEY_CURRENT_USER, path.c_str());
  HKEY handle;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS) {
    return Finish(0);
  }
  RegCloseKey(handle);
  LONG result = RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
  if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND) ||
      result == static_cast<LONG>(ERROR_PATH_NOT_FOUND)) {
    result = 0;
  }
  return Finish(result);
}

LONG DeleteSurplusEntries(const char* section, const char* listName, const char* location,
                          int kept, BOOL registry) {
  StoreError.store(0, std::memory_order_relaxed);
  if (!registry) {
    char entry[kListEntrySize];
    // A missing key is told from an empty one by a default no ini value can hold.
    const char* missing = "\x01";
    for (int n = kept + 1;; ++n) {
      std::string name = NumberedKey(listName, n);
      GetPrivateProfileStringA(section, name.c_str(), missing, entry, sizeof entry, location);
      if (std::strcmp(entry, missing) == 0) return Finish(0);
      if (!WritePrivateProfileStringA(section, name.c_str(), nullptr, location)) {
        return Finish(LastErrorCode());
      }
    }
  }
  HKEY handle;
  LONG result = OpenSection(location, section, &handle);
  // A section not written yet holds no surplus entries.
  if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) return Finish(0);
  if (result != ERROR_SUCCESS) return Finish(result);
  for (int n = kept + 1;; ++n) {
    result = RegDeleteValueA(handle, NumberedKey(listName, n).c_str());
    if (result != ERROR_SUCCESS) break;
  }
  RegCloseKey(handle);
  if (result == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) result = 0;
  return Finish(result);
}

LONG LastStoreError() { return StoreError.load(std::memory_order_relaxed); }
