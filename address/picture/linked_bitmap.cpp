#include "address/picture/linked_bitmap.h"

#include <sys/stat.h>

#include <string>

#include "platform/base/files.h"
#include "platform/base/native_path.h"
#include "util/dib/dib_helpers.h"

namespace {

// A path from the root, with or without a drive letter, in either separator.
bool IsAbsolute(const char* path) {
  if (path[0] == '/' || path[0] == '\\') return true;
  return path[0] != '\0' && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

}  // namespace

long long RegularFileSize(const char* path) {
  if (path == nullptr || !IsAbsolute(path)) return -1;
  // Looked at before it is opened: opening a pipe or a device could block or read without end.
  struct stat status;
  if (stat(NativePath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<long long>(status.st_size);
}

bool ReadRegularFile(const char* path, size_t limit, std::vector<BYTE>* bytes) {
  bytes->clear();
  const long long size = RegularFileSize(path);
  if (size < 0 || static_cast<unsigned long long>(size) > limit) return false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  const DWORD length = GetFileSize(file, &high);
  bool read = high == 0 && length <= limit;
  if (read) {
    bytes->resize(length);
    DWORD got = 0;
    read = length == 0 || (ReadFile(file, bytes->data(), length, &got, nullptr) && got == length);
  }
  CloseHandle(file);
  if (!read) bytes->clear();
  return read;
}

LinkedBitmapResult ReadLinkedBitmap(const char* path, HGLOBAL* bitmap) {
  *bitmap = 0;
  const long long size = RegularFileSize(path);
  if (size < 0 || static_cast<unsigned long long>(size) > kMostLinkedBitmapBytes) return LinkedBitmapResult::kNotReadable;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return LinkedBitmapResult::kNotReadable;
  DWORD high = 0;
  DWORD length = GetFileSize(file, &high);
  if (high != 0 || length > kMostLinkedBitmapBytes) {
    CloseHandle(file);
    return LinkedBitmapResult::kNotReadable;
  }
  *bitmap = LoadDIBFromFile(file);
  CloseHandle(file);
  return *bitmap != 0 ? LinkedBitmapResult::kRead : LinkedBitmapResult::kNotABitmap;
}
