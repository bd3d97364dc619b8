// Full path names and unique temporary file names.
#include <unistd.h>

#include <time.h>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/base/file_faults.h"
#include "platform/base/file_object.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

namespace {

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// The absolute native form of a path: ".", ".." and doubled separators resolved by name, as
// Windows does, without looking at the disk. A trailing separator is kept.
std::string AbsolutePath(const std::string& native) {
  std::string path = !native.empty() && native[0] == '/' ? native : CurrentFolder() + "/" + native;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result;
  for (const std::string& part : parts) result += "/" + part;
  if (result.empty() || native.back() == '/') result += "/";
  return result;
}

// Up to the first three characters of a code page 932 prefix.
std::string ShortPrefix(const char* prefix) {
  std::string result;
  for (int characters = 0; prefix != nullptr && *prefix != '\0' && characters < 3; ++characters) {
    size_t length = static_cast<size_t>(Cp932CharLength(prefix));
    result.append(prefix, length);
    prefix += length;
  }
  return result;
}

}  // namespace

DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart) {
  if (filePart) *filePart = nullptr;
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string native = NativePath(name);
  if (native.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::string full = SystemPath(AbsolutePath(native));
  DWORD result = CopyPathResult(full, buffer, size);
  if (result == full.size() && filePart && full.back() != '/') {
    *filePart = buffer + full.find_last_of('/') + 1;
  }
  return result;
}

UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
  if (path == nullptr || tempFileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string folder = NativePath(path);
  if (!folder.empty() && folder.back() != '/') folder += "/";
  std::string stem = folder + NativePath(ShortPrefix(prefix).c_str());
  auto nameFor = [&](UINT number) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X.tmp", number & 0xFFFF);
    return stem + hex;
  };
  if (SystemPath(nameFor(0xFFFF)).size() >= static_cast<size_t>(MAX_PATH)) {
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return 0;
  }
  auto deliver = [&](UINT number) {
    std::string name = SystemPath(nameFor(number));
    CopyPathResult(name, tempFileName, MAX_PATH);
    return number & 0xFFFF;
  };
  if ((unique & 0xFFFF) != 0) return deliver(unique);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  UINT start = static_cast<UINT>(now.tv_nsec ^ now.tv_sec ^ (getpid() << 4)) & 0xFFFF;
  for (UINT step = 0; step < 0x10000; ++step) {
    UINT number = (start + step) & 0xFFFF;
    if (number == 0) continue;
    std::string candidate = nameFor(number);
    if (FileFault fault = CheckFileFault(FileOperation::Open, candidate); fault.error != 0) {
      SetLastError(fault.error);
      return 0;
    }
    if (OpenFileObject(candidate, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)) {
      return deliver(number);
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ACCESS_DENIED) return 0;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  if (path == nullptr || path[0] == '\0') return FailWith(ERROR_INVALID_PARAMETER);
  if (chdir(NativePath(path).c_str()) != 0) {
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  if (buffer == nullptr && size != 0) return FailWith(ERROR_INVALID_PARAMETER);
  return CopyPathResult(SystemPath(CurrentFolder()), buffer, size);
}
