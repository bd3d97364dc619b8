// Finding files by pattern. The matching names of a folder are read at FindFirstFileA, sorted,
// and handed out one by one.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/file_attributes.h"
#include "platform/base/file_errors.h"
#include "platform/base/file_faults.h"
#include "platform/base/file_times.h"
#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/base/wildcard_match.h"

namespace {

// A search in progress: a snapshot of the matching entries and the index of the one to hand out
// next. Files made or deleted later do not change it.
class FindObject : public KernelObject {
 public:
  std::vector<WIN32_FIND_DATAA> entries;
  size_t next = 0;
};

// "." and ".." come first, as the folder lists them; the rest by name.
bool ComesBefore(const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
  // Plain byte order would put a name such as "!a" before ".", so the two special names get ranks
  // of their own.
  auto rank = [](const char* name) {
    return std::strcmp(name, ".") == 0 ? 0 : std::strcmp(name, "..") == 0 ? 1 : 2;
  };
  int ra = rank(a.cFileName), rb = rank(b.cFileName);
  if (ra != rb) return ra < rb;
  return std::strcmp(a.cFileName, b.cFileName) < 0;
}

// Returns false for a name to be left out of the results; `data` is then not to be used.
bool FillEntry(const std::string& folder, const std::string& nativeName, WIN32_FIND_DATAA* data) {
  std::string name = Utf8ToCp932(nativeName);
  // A name that code page 932 cannot hold would come back as another name; the system could not
  // open it, and might act on a different file, so it is left out.
  if (Cp932ToUtf8(name) != nativeName || name.size() >= sizeof data->cFileName) return false;
  std::string full = folder + "/" + nativeName;
  struct stat st;
  // stat follows a link; lstat takes over when the link's target is missing, so the link is still
  // listed. Both fail if the file has gone since readdir named it.
  if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0) return false;
  std::memset(data, 0, sizeof *data);
  data->dwFileAttributes = FileAttributesOf(st);
  // struct stat gives no creation time here, so the modification time is used for both.
  data->ftCreationTime = FileTimeFromTimespec(st.st_mtim);
  data->ftLastAccessTime = FileTimeFromTimespec(st.st_atim);
  data->ftLastWriteTime = FileTimeFromTimespec(st.st_mtim);
  if (!S_ISDIR(st.st_mode)) {
    uint64_t size = static_cast<uint64_t>(st.st_size);
    // The size is split into 32-bit halves: 0x140000000 bytes (5 GiB) give 1 and 0x40000000. A
    // folder keeps the zeros set above.
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
  }
  // The extra byte is the terminator, for which the length check above left room.
  std::memcpy(data->cFileName, name.c_str(), name.size() + 1);
  return true;
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
  if (pattern == nullptr || data == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string native = NativePath(pattern);
  if (FileFault fault = CheckFileFault(FileOperation::Find, native); fault.error != 0) {
    SetLastError(fault.error);
    return INVALID_HANDLE_VALUE;
  }
  size_t slash = native.find_last_of('/');
  std::string folder = slash == std::string::npos ? "."
                       : slash == 0               ? "/"
                                                  : native.substr(0, slash);
  std::string namePattern =
      Utf8ToCp932(slash == std::string::npos ? native : native.substr(slash + 1));
  // A path that ends in a slash names no file to look for.
  if (namePattern.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    SetLastError(errno == ENOTDIR || errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                                     : ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  auto found = std::make_shared<FindObject>();
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    // Both sides are compared in code page 932, the form in which the caller gets the names.
    if (!MatchesWildcard(namePattern, Utf8ToCp932(name))) continue;
    WIN32_FIND_DATAA item;
    if (FillEntry(folder, name, &item)) found->entries.push_back(item);
  }
  closedir(dir);
  if (found->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::sort(found->entries.begin(), found->entries.end(), ComesBefore);
  *data = found->entries[0];
  // Entry 0 has just been handed out, so FindNextFileA goes on from 1.
  found->next = 1;
  HANDLE handle = AddHandle(found);
  // AddHandle reports failure as 0, but callers of this function test for INVALID_HANDLE_VALUE.
  if (handle == 0) return INVALID_HANDLE_VALUE;
  return handle;
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data) {
  std::shared_ptr<FindObject> found = FindHandleAs<FindObject>(find);
  if (!found) return FailWith(ERROR_INVALID_HANDLE);
  if (data == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  // The index stays at the end, so further calls give the same error until the search is closed.
  if (found->next >= found->entries.size()) return FailWith(ERROR_NO_MORE_FILES);
  *data = found->entries[found->next++];
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  // The type is checked before removal, so a handle of another kind, such as an event's, is
  // refused and stays open.
  if (!FindHandleAs<FindObject>(find) || !RemoveHandle(find)) return FailWith(ERROR_INVALID_HANDLE);
  return TRUE;
}
