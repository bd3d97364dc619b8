/*
 * Wraps the platform's file calls so that each returns 0 or an engine code and leaves the same
 * value in one shared error word. An operation clears the word first; on failure the Windows error
 * is translated by a table keyed on the kind of call, and the result stored. Two styles of
 * transfer exist: one works at the file pointer and reports how much it moved, the other takes an
 * offset and treats a partial transfer as an error. Locking builds on the seek and on a second,
 * gate byte per range.
 */
#include "data/engine/isam_os.h"

#include <thread>

#include "data/engine/isam_errors.h"
#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"

namespace {

// One word serves all handles, so a result must be read before the next call overwrites it.
SHORT g_ioError = 0;

enum class OsCall { Create, Delete, Open, Close, Read, Write, Seek, Lock };

struct ErrorMapping {
  OsCall call;
  SHORT code;
  // A list that fills all ten places has no ending 0; the loop over the array then stops at its
  // bound.
  DWORD errors[10];  // 0 ends the list
};

// Which Windows errors each call turns into which engine code; anything else takes the
// 0xC000 form, so no error is ever mistaken for one of the small codes.
constexpr ErrorMapping kErrorMappings[] = {
    {OsCall::Create, kIoPathNotFound, {2, 3}},
    {OsCall::Create, kIoTooManyOpen, {4}},
    {OsCall::Create, kIoAccessRefused, {5, 12, 19, 21, 26, 33, 80, 82, 108, 110}},
    {OsCall::Create, kIoSharingBuffer, {36}},
    {OsCall::Create, kIoDiskFull, {112}},
    {OsCall::Delete, kIoPathNotFound, {3}},
    {OsCall::Delete, kIoAccessRefused, {5, 19, 21, 26, 32, 108}},
    {OsCall::Delete, kIoFileNotFound, {2}},
    {OsCall::Delete, kIoSharingBuffer, {36}},
    {OsCall::Open, kIoPathNotFound, {3}},
    {OsCall::Open, kIoTooManyOpen, {4}},
    {OsCall::Open, kIoAccessRefused, {5, 12, 21, 26, 32, 82, 108, 110}},
    {OsCall::Open, kIoFileNotFound, {2}},
    {OsCall::Open, kIoSharingBuffer, {36}},
    {OsCall::Open, kIoDiskFull, {112}},
    {OsCall::Close, kIoAccessRefused, {5}},
    {OsCall::Close, kIoFileNotFound, {2}},
    {OsCall::Close, kIoInvalidHandle, {6}},
    {OsCall::Read, kIoAccessRefused, {5, 26}},
    {OsCall::Read, kIoInvalidHandle, {6}},
    {OsCall::Read, kIoLockViolation, {33}},
    {OsCall::Write, kIoAccessRefused, {5, 26, 29}},
    {OsCall::Write, kIoInvalidHandle, {6}},
    {OsCall::Write, kIoLockViolation, {33}},
    {OsCall::Seek, kIoInvalidHandle, {6}},
    {OsCall::Lock, kIoAccessRefused, {5}},
    {OsCall::Lock, kIoInvalidHandle, {6}},
    {OsCall::Lock, kIoLockViolation, {33}},
};

// The same error can differ by call: 2 gives -5 for Open but -2 for Create. An unlisted one, such
// as 32 on Read, becomes 0xC020, which is -16352.
SHORT MapError(OsCall call, DWORD error) {
  for (const ErrorMapping& mapping : kErrorMappings) {
    if (mapping.call != call) continue;
    for (DWORD listed : mapping.errors) {
      if (listed == 0) break;
      if (listed == error) return mapping.code;
    }
  }
  return IsamWindowsErrorCode(error);
}

// Must directly follow the failed call, since another system call in between could replace the
// last error.
SHORT Fail(OsCall call) { return IsamSetError(MapError(call, GetLastError())); }

// The gate byte of a range serialises the second lock attempt with its read test against
// unlocks of the same range by every process, so no process can release its lock between
// another one's attempt and its test. It is held only for those few steps.
DWORD GateOffset(DWORD offset) { return offset + 0x80000000u; }

// LockFile does not wait, so the loop yields and retries until it gets the byte. For offset 0x100
// the gate is at 0x80000100.
void TakeGate(HANDLE handle, DWORD offset) {
  while (!LockFile(handle, GateOffset(offset), 0, 1, 0)) std::this_thread::yield();
}

void ReleaseGate(HANDLE handle, DWORD offset) {
  while (!UnlockFile(handle, GateOffset(offset), 0, 1, 0)) std::this_thread::yield();
}

}  // namespace

SHORT IsamSetError(SHORT code) { return g_ioError = code; }

SHORT IsamResult() { return g_ioError; }

SHORT IsamClearError() { return g_ioError = 0; }

SHORT IsamOsCreate(const char* name, HANDLE* handle) {
  IsamClearError();
  *handle = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
  if (*handle == INVALID_HANDLE_VALUE) return Fail(OsCall::Create);
  // CREATE_ALWAYS sets this error even when it succeeds on an existing file.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    SetFilePointer(*handle, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(*handle);
  }
  return 0;
}

SHORT IsamOsDelete(const char* name) {
  IsamClearError();
  if (!DeleteFileA(name)) return Fail(OsCall::Delete);
  return 0;
}

SHORT IsamOsOpen(const char* name, WORD mode, HANDLE* handle, WORD* modeWord) {
  IsamClearError();
  *modeWord = mode;
  // Sharing nothing makes other opens of the file fail while this handle lives.
  DWORD share = (mode & kIsamExclusive) ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
  *handle = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                        FILE_FLAG_RANDOM_ACCESS, 0);
  if (*handle == INVALID_HANDLE_VALUE) return Fail(OsCall::Open);
  return 0;
}

SHORT IsamOsClose(HANDLE handle) {
  IsamClearError();
  if (!CloseHandle(handle)) return Fail(OsCall::Close);
  return 0;
}

// A short read counts as success here; the caller has to compare `done` with `count`.
SHORT IsamOsRead(HANDLE handle, void* buffer, WORD count, WORD* done) {
  IsamClearError();
  DWORD read = 0;
  BOOL ok = ReadFile(handle, buffer, count, &read, nullptr);
  *done = static_cast<WORD>(read);
  if (!ok) return Fail(OsCall::Read);
  return 0;
}

SHORT IsamOsWrite(HANDLE handle, const void* buffer, WORD count, WORD* done) {
  IsamClearError();
  DWORD written = 0;
  BOOL ok = WriteFile(handle, buffer, count, &written, nullptr);
  *done = static_cast<WORD>(written);
  if (!ok) return Fail(OsCall::Write);
  return 0;
}

SHORT IsamOsSeek(HANDLE handle, DWORD offset) {
  IsamClearError();
  // 0xFFFFFFFF is both the failure value and a possible position, so only a last error cleared
  // beforehand tells them apart.
  SetLastError(ERROR_SUCCESS);
  DWORD landed = SetFilePointer(handle, static_cast<LONG>(offset), nullptr, FILE_BEGIN);
  if (landed == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS)
    return Fail(OsCall::Seek);
  if (landed != offset) return IsamSetError(kIoSeekMissed);
  return 0;
}

// The transfer is given its offset rather than preceded by a seek: the same bytes and the same
// file pointer afterwards, in one call.
SHORT IsamReadAt(HANDLE handle, DWORD offset, void* buffer, WORD count) {
  IsamClearError();
  OVERLAPPED at{};
  at.Offset = offset;
  DWORD read = 0;
  if (!ReadFile(handle, buffer, count, &read, &at)) return Fail(OsCall::Read);
  // The buffer may already hold the bytes that did arrive.
  if (read != count) return IsamSetError(kIoShortRead);
  return 0;
}

SHORT IsamWriteAt(HANDLE handle, DWORD offset, const void* buffer, WORD count) {
  IsamClearError();
  OVERLAPPED at{};
  at.Offset = offset;
  DWORD written = 0;
  if (!WriteFile(handle, buffer, count, &written, &at)) return Fail(OsCall::Write);
  if (written != count) return IsamSetError(kIoShortWrite);
  return 0;
}

SHORT IsamOsLock(HANDLE handle, int unlock, DWORD offset, DWORD length) {
  // Also places the file pointer for the probe below, which reads without giving an offset.
  if (IsamOsSeek(handle, offset)) return IsamResult();
  if (!unlock) {
    if (LockFile(handle, offset, 0, length, 0)) return 0;
    TakeGate(handle, offset);
    bool locked = LockFile(handle, offset, 0, length, 0);
    // Saved now because the probe and the gate's release make system calls that can change the
    // last error.
    DWORD error = locked ? ERROR_SUCCESS : GetLastError();
    if (!locked) {
      // A lock through this same handle lets the read through; one through any other handle
      // (another process's) makes it fail.
      BYTE probe;
      DWORD read = 0;
      // A read of 0 bytes, as at the end of the file, proves nothing about a lock, so one full
      // byte is required.
      locked = ReadFile(handle, &probe, 1, &read, nullptr) && read == 1;
      // A successful probe moved the pointer on by one.
      SetFilePointer(handle, static_cast<LONG>(offset), nullptr, FILE_BEGIN);
    }
    ReleaseGate(handle, offset);
    if (locked) return 0;
    return IsamSetError(MapError(OsCall::Lock, error));
  }
  // Without the gate, this unlock could fall between another process's refused attempt and its
  // probe; the probe would succeed and that process would believe it held a lock that nobody
  // holds.
  TakeGate(handle, offset);
  bool unlocked = UnlockFile(handle, offset, 0, length, 0);
  DWORD error = unlocked ? ERROR_SUCCESS : GetLastError();
  ReleaseGate(handle, offset);
  if (!unlocked) return IsamSetError(MapError(OsCall::Lock, error));
  return 0;
}

SHORT IsamOsFlush(HANDLE handle) { return IsamClearError(); }

SHORT IsamOsTruncate(HANDLE handle, DWORD offset) {
  if (IsamOsSeek(handle, offset)) return IsamResult();
  // The file ends at the pointer, hence the seek first. Errors go through the Seek rows, where
  // only 6 has a small code.
  if (!SetEndOfFile(handle)) return Fail(OsCall::Seek);
  return 0;
}

SHORT IsamOsSize(HANDLE handle, DWORD* size) {
  IsamClearError();
  DWORD high = 0;
  SetLastError(ERROR_SUCCESS);
  // A length that needs the high half is reported as 0xFFFFFFFF: 5 GiB would otherwise look like 1
  // GiB.
  DWORD low = GetFileSize(handle, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) return Fail(OsCall::Seek);
  *size = high ? 0xFFFFFFFFu : low;
  return 0;
}
