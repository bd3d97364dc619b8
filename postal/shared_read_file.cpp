#include "postal/shared_read_file.h"

SharedReadFile::SharedReadFile(const std::string& path)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_FLAG_RANDOM_ACCESS, 0)) {}

SharedReadFile::~SharedReadFile() {
  if (IsOpen()) CloseHandle(handle_);
}

uint64_t SharedReadFile::Size() const {
  DWORD high = 0;
  SetLastError(NO_ERROR);
  DWORD low = GetFileSize(handle_, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 0;
  return (uint64_t(high) << 32) | low;
}

bool SharedReadFile::Read(void* buffer, uint32_t bytes) {
  DWORD read = 0;
  return ReadFile(handle_, buffer, bytes, &read, nullptr) && read == bytes;
}

bool SharedReadFile::Seek(uint64_t offset) {
  LONG high = LONG(offset >> 32);
  DWORD low = SetFilePointer(handle_, LONG(uint32_t(offset)), &high, FILE_BEGIN);
  return !(low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR);
}
