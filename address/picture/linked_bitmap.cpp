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

LinkedBitmapResult ReadLinkedBitmap(const char* path, HGLOBAL* bitmap) {
  *bitmap = 0;
  if (path == nullptr || !IsAbsolute(path)) return LinkedBitmapResult::kNotReadable;
  std::string native = NativePath(path);
  // Looked at before it is opened: opening a pipe or a device could block or read without end.
  struct stat status;
  if (stat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      size_t(status.st_size) > kMostLinkedBitmapBytes) {
    return LinkedBitmapResult::kNotReadable;
  }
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
