#include "data/store/container_io.h"

#include <cstring>
#include <thread>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/program_kind.h"
#include "data/store/byte_fingerprint.h"
#include "data/store/container_layout.h"
#include "data/store/loading_guard.h"
#include "data/store/work_files.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kOpenRetries = 600;
constexpr auto kOpenRetryWait = std::chrono::milliseconds(100);

void StoreSystemError() {
  DWORD error = GetLastError();
  SetFileError(error != 0 ? static_cast<int32_t>(error) : kContainerDamaged);
}

HANDLE OpenWithRetries(const char* path, DWORD access, DWORD creation, DWORD flags, DWORD share = 0) {
  for (int attempt = 0;; ++attempt) {
    HANDLE file = CreateFileA(path, access, share, nullptr, creation, flags, 0);
    if (file != INVALID_HANDLE_VALUE) return file;
    DWORD error = GetLastError();
    bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    if (!busy || attempt == kOpenRetries) {
      if (error != 0 && error != ERROR_ALREADY_EXISTS) SetFileError(static_cast<int32_t>(error));
      return INVALID_HANDLE_VALUE;
    }
    std::this_thread::sleep_for(kOpenRetryWait);
  }
}

// A file that already ends at its pointer is left alone: cutting it there changes nothing, and
// the system may wait for the disk to finish writing its last page before it answers.
bool TruncateHere(HANDLE file) {
  LONG high = 0;
  SetLastError(ERROR_SUCCESS);
  DWORD low = SetFilePointer(file, 0, &high, FILE_CURRENT);
  ULONGLONG size = 0;
  if ((low != INVALID_SET_FILE_POINTER || GetLastError() == ERROR_SUCCESS) && GetFileSize64(file, &size) &&
      size == ((ULONGLONG(DWORD(high)) << 32) | low))
    return true;
  if (SetEndOfFile(file)) return true;
  StoreSystemError();
  return false;
}

// Copies a whole source file into the container at its file pointer, piece by piece.
LONGLONG CopyFileInto(HANDLE container, const char* source, ByteFingerprint* fingerprint) {
  HANDLE in = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_FLAG_SEQUENTIAL_SCAN, 0);
  if (in == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_DATA)
      return 0;
    SetFileError(static_cast<int32_t>(error));
    return -1;
  }
  ULONGLONG size = 0;
  // A section's size is a dword in the header: a larger file cannot be recorded.
  if (!GetFileSize64(in, &size) || size > 0xFFFFFFFFull) {
    if (size > 0xFFFFFFFFull) SetFileError(kContainerDamaged);
    CloseHandle(in);
    return -1;
  }
  // One block, as large as the first piece, carries every piece: a fresh block per piece would
  // have the system find and clear megabytes of new pages each time.
  HGLOBAL block = size > 0 ? GlobalAlloc(GMEM_MOVEABLE, CopyChunkSize(size)) : 0;
  void* bytes = block != 0 ? GlobalLock(block) : nullptr;
  bool done = size == 0 || bytes != nullptr;
  if (!done) StoreSystemError();
  for (ULONGLONG left = size; done && left > 0;) {
    DWORD piece = CopyChunkSize(left);
    done = ReadAll(in, bytes, piece) && WriteAll(container, bytes, piece);
    if (done && fingerprint != nullptr) fingerprint->Add(bytes, piece);
    left -= piece;
  }
  if (block != 0) {
    GlobalUnlock(block);
    GlobalFree(block);
  }
  CloseHandle(in);
  return done ? static_cast<LONGLONG>(size) : -1;
}

}  // namespace

int WorkModeOfKind(int kind) { return kind == kExchangeFileKind ? 1 : kWorkDataFile; }

HANDLE OpenMyFile(const char* path, BOOL readWrite) {
  if (path == nullptr) {
    SetFileError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (readWrite)
    return OpenWithRetries(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN);
  return OpenWithRetries(path, GENERIC_READ, OPEN_EXISTING, 0);
}

HANDLE CreateMyFile(const char* path) {
  if (path == nullptr) {
    SetFileError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return OpenWithRetries(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN);
}

HANDLE OpenSharedWorkFile(const char* path, DWORD creation) {
  if (path == nullptr) {
    SetFileError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return OpenWithRetries(path, GENERIC_READ | GENERIC_WRITE, creation, FILE_FLAG_SEQUENTIAL_SCAN,
                         FILE_SHARE_READ | FILE_SHARE_WRITE);
}

bool SeekFileTo(HANDLE file, ULONGLONG offset) {
  LONG high = static_cast<LONG>(offset >> 32);
  DWORD low = SetFilePointer(file, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != 0) {
    StoreSystemError();
    return false;
  }
  return true;
}

bool GetFileSize64(HANDLE file, ULONGLONG* size) {
  DWORD high = 0;
  DWORD low = GetFileSize(file, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != 0) {
    StoreSystemError();
    return false;
  }
  *size = (static_cast<ULONGLONG>(high) << 32) | low;
  return true;
}

// A few megabytes at a time, whatever memory is free: a piece that stays in the processor's
// cache between its read and its write copies faster than one as large as the file.
DWORD CopyChunkSize(ULONGLONG remaining) {
  return static_cast<DWORD>(remaining < kCopyChunkBytes ? remaining : kCopyChunkBytes);
}

bool ReadAll(HANDLE file, void* bytes, DWORD size) {
  DWORD read = 0;
  if (!ReadFile(file, bytes, size, &read, nullptr)) {
    StoreSystemError();
    return false;
  }
  if (read != size) {
    SetFileError(kContainerDamaged);
    return false;
  }
  return true;
}

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
  DWORD written = 0;
  if (!WriteFile(file, bytes, size, &written, nullptr)) {
    StoreSystemError();
    return false;
  }
  if (written != size) {
    SetFileError(kContainerDamaged);
    return false;
  }
  return true;
}

HGLOBAL ReadFileBlock(HANDLE file, DWORD size, ULONGLONG offset) {
  if (size == 0) return 0;
  if (!SeekFileTo(file, offset)) return 0;
  HGLOBAL block = GlobalAlloc(GHND, size);
  void* bytes = block != 0 ? GlobalLock(block) : nullptr;
  if (bytes == nullptr) {
    StoreSystemError();
    if (block != 0) GlobalFree(block);
    return 0;
  }
  bool done = ReadAll(file, bytes, size);
  GlobalUnlock(block);
  if (!done) {
    GlobalFree(block);
    return 0;
  }
  return block;
}

LONGLONG WriteSaveFile(HANDLE container, const char* source, HGLOBAL block, DWORD size,
                       ULONGLONG offset, BOOL truncate, ByteFingerprint* fingerprint) {
  if (source == nullptr && block == 0) {
    if (size == 0) return 0;
    SetFileError(ERROR_PATH_NOT_FOUND);
    return -1;
  }
  if (!SeekFileTo(container, offset)) return -1;
  LONGLONG written;
  if (source != nullptr) {
    written = CopyFileInto(container, source, fingerprint);
  } else {
    const void* bytes = GlobalLock(block);
    // Never more than the block holds.
    bool done = bytes != nullptr && size <= GlobalSize(block) && WriteAll(container, bytes, size);
    if (bytes == nullptr) StoreSystemError();
    else if (size > GlobalSize(block)) SetFileError(kContainerDamaged);
    if (bytes != nullptr) GlobalUnlock(block);
    written = done ? static_cast<LONGLONG>(size) : -1;
  }
  if (written < 0) return -1;
  if (truncate && !TruncateHere(container)) return -1;
  return written;
}

int WriteTempFile(const char* path, HGLOBAL block, DWORD size, BOOL create) {
  if (path == nullptr) {
    SetFileError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, create ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, 0);
  if (file == INVALID_HANDLE_VALUE) {
    StoreSystemError();
    return 0;
  }
  bool done = SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER;
  if (!done) StoreSystemError();
  if (done && size > 0) {
    const void* bytes = block != 0 ? GlobalLock(block) : nullptr;
    done = bytes != nullptr && size <= GlobalSize(block) && WriteAll(file, bytes, size);
    if (bytes == nullptr) SetFileError(ERROR_INVALID_HANDLE);
    else GlobalUnlock(block);
  }
  // The alarm program only reads its working copies and never saves them: a copy lost in a
  // crash is made again from the data file, so it is not worth a flush per piece.
  if (done && Library().programKind != kAlarmProgram && !FlushFileBuffers(file)) {
    StoreSystemError();
    done = false;
  }
  CloseHandle(file);
  if (!done && create) DeleteFileA(path);
  return done ? 1 : 0;
}
