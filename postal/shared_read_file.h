// A file opened for reading that others may read at the same time, closed when it goes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/files.h"
#include "platform/base/last_error.h"

class SharedReadFile {
 public:
  explicit SharedReadFile(const std::string& path);
  ~SharedReadFile();
  SharedReadFile(const SharedReadFile&) = delete;
  SharedReadFile& operator=(const SharedReadFile&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  // The file's size; 0 when it cannot be had.
  uint64_t Size() const;
  // Reads exactly `bytes` at the file pointer; false when fewer arrive or the read fails.
  bool Read(void* buffer, uint32_t bytes);
  bool Seek(uint64_t offset);

 private:
  HANDLE handle_;
};
