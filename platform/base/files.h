// Files as the Win32 file functions present them: share modes that exclude other opens of the
// machine (other processes too), byte-range locks that belong to a handle and keep every other
// handle off the range, and the directory, path and disk functions the system uses.
// Paths are code page 932 with "\" or "/" separators (see native_path.h).
#pragma once

#include "platform/base/handle_table.h"  // CloseHandle closes file and find handles
#include "platform/base/types.h"

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x04;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

inline constexpr DWORD FILE_FLAG_WRITE_THROUGH = 0x80000000u;
inline constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000u;
inline constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000u;
// The name itself is opened, not what a link there leads to: on this platform a link is then
// refused (ERROR_CANT_RESOLVE_LINK), as no file of a link can be read or written.
inline constexpr DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000u;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// Only the offset is used: a transfer given one starts there, as on a handle opened without
// FILE_FLAG_OVERLAPPED, and completes before the call returns.
struct OVERLAPPED {
  ULONG_PTR Internal;
  ULONG_PTR InternalHigh;
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
};
static_assert(sizeof(WIN32_FIND_DATAA) == 320);
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

struct ULARGE_INTEGER {
  ULONGLONG QuadPart;
};
using PULARGE_INTEGER = ULARGE_INTEGER*;

// Every call below sets the last error when it fails, and asks the test-only fault hook
// (file_faults.h) before it acts.

// Opens or creates a file. The share mode excludes other opens of the file in every process
// (ERROR_SHARING_VIOLATION). CREATE_ALWAYS and OPEN_ALWAYS on an existing file succeed with the
// last error ERROR_ALREADY_EXISTS, other successes with 0; CREATE_NEW on an existing name fails
// with ERROR_FILE_EXISTS and never follows a link; a missing file gives ERROR_FILE_NOT_FOUND, a
// missing folder ERROR_PATH_NOT_FOUND; write access to a read-only file ERROR_ACCESS_DENIED.
// The handle holds the file the name led to once its share mode was in force: a file deleted or
// replaced while it opened is never handed out (a name that keeps changing under the open gives
// ERROR_SHARING_VIOLATION).
VRN_API HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode,
                           LPSECURITY_ATTRIBUTES security, DWORD creation, DWORD flags,
                           HANDLE templateFile);
// Transfer at the file pointer and move it on. A read at the end succeeds with 0 bytes. A range
// locked through another handle fails with ERROR_LOCK_VIOLATION; a full disk with
// ERROR_DISK_FULL after writing what fitted. With `overlapped` the transfer starts at its offset
// instead of the file pointer, which ends after the bytes transferred either way.
VRN_API BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read,
                      LPOVERLAPPED overlapped);
VRN_API BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written,
                       LPOVERLAPPED overlapped);
// Moves the file pointer (FILE_BEGIN, FILE_CURRENT, FILE_END; 64-bit with `distanceHigh`).
// Returns the new low part and sets the last error to 0, or INVALID_SET_FILE_POINTER with
// ERROR_NEGATIVE_SEEK before the start, ERROR_INVALID_PARAMETER past 4 GiB without a high part.
VRN_API DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
// Cuts or extends the file at the file pointer.
VRN_API BOOL SetEndOfFile(HANDLE file);
// The size (low part; the high part in `sizeHigh`), INVALID_FILE_SIZE on failure.
VRN_API DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
// Forces the file's data to the disk.
VRN_API BOOL FlushFileBuffers(HANDLE file);
// Has the system start writing the changed bytes of [offset, offset + length) to the disk
// without waiting for them, so that a later FlushFileBuffers finds less to wait for. It makes
// nothing durable: only a flush does. Our own call (no Win32 counterpart).
VRN_API BOOL StartFileWriteBack(HANDLE file, ULONGLONG offset, ULONGLONG length);
// Exclusive byte-range locks (64-bit offsets) owned by the handle: every other handle, in any
// process, is kept from locking, reading and writing the range until the handle unlocks it,
// closes or its process dies. Locks do not stack: overlapping a held range, even of the same
// handle, fails with ERROR_LOCK_VIOLATION. UnlockFile must name exactly a locked range, else
// ERROR_NOT_LOCKED.
VRN_API BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow,
                      DWORD lengthHigh);
VRN_API BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow,
                        DWORD lengthHigh);
// Not in Win32: whether transfers through `file` test the range for locks held through other
// handles (on when opened). An owner that knows no other handle holds a lock on the file turns
// the test off and saves a system call per transfer; locking itself is unchanged.
VRN_API BOOL SetFileLockTest(HANDLE file, BOOL test);
// Not in Win32: lets an open file stand aside while its owner leaves it unused, so that the
// owner need not close it and open it again. Standing aside gives its share marks back: other
// opens, deletes and renames then go ahead as if the handle were closed, and the owner must not
// use it until it takes it back (`standby` FALSE), which marks its share mode again and fails
// with ERROR_SHARING_VIOLATION when an open made meanwhile excludes it; an owner that must not
// use a file deleted or replaced meanwhile asks IsFileStillNamed after taking it back. A handle
// holding byte-range locks cannot stand aside (ERROR_LOCK_VIOLATION).
VRN_API BOOL SetFileStandby(HANDLE file, BOOL standby);
// Not in Win32: TRUE when the name the file was opened by still names the file the handle has
// open, that is when nothing deleted, renamed or replaced it since.
VRN_API BOOL IsFileStillNamed(HANDLE file);
// Times of the file; the creation time is the last write time. SetFileTime ignores `creation`.
VRN_API BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* access, FILETIME* write);
VRN_API BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* access,
                         const FILETIME* write);

struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD dwVolumeSerialNumber;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD nNumberOfLinks;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};
static_assert(sizeof(BY_HANDLE_FILE_INFORMATION) == 52);
using LPBY_HANDLE_FILE_INFORMATION = BY_HANDLE_FILE_INFORMATION*;

// Attributes, times, size and identity of an open file: the volume serial number and the
// file index together name the file on the machine, whatever name it is opened by, for as
// long as it exists.
VRN_API BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information);

// Copies a file with its last write time; ERROR_FILE_EXISTS when `failIfExists` and the target
// exists. The copy is written beside the target and renamed into place, so a failed copy leaves
// an existing target as it was.
VRN_API BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists);
// Renames a file or folder; an existing target gives ERROR_ALREADY_EXISTS unless
// MOVEFILE_REPLACE_EXISTING replaces it atomically. Across file systems ERROR_NOT_SAME_DEVICE
// unless MOVEFILE_COPY_ALLOWED (MoveFileA allows it). A file open without FILE_SHARE_DELETE
// cannot be moved or replaced (ERROR_SHARING_VIOLATION).
VRN_API BOOL MoveFileA(LPCSTR existing, LPCSTR target);
VRN_API BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags);
// Deletes a file: ERROR_SHARING_VIOLATION while it is open without FILE_SHARE_DELETE,
// ERROR_ACCESS_DENIED for a read-only file or a folder. Deletes, moves and replacements remove
// only the file they checked, never one made under the name since they looked.
VRN_API BOOL DeleteFileA(LPCSTR name);
// READONLY (no write permission), DIRECTORY, or NORMAL; INVALID_FILE_ATTRIBUTES on failure.
VRN_API DWORD GetFileAttributesA(LPCSTR name);
// Sets or clears READONLY; other attributes are accepted and have no effect.
VRN_API BOOL SetFileAttributesA(LPCSTR name, DWORD attributes);
// Lists the names of a folder that match a pattern with "*" and "?" (wildcard_match.h), "."
// and ".." included, sorted, in code page 932. Nothing found: INVALID_HANDLE_VALUE with
// ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND without the folder); after the last one
// FindNextFileA fails with ERROR_NO_MORE_FILES.
VRN_API HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
VRN_API BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
VRN_API BOOL FindClose(HANDLE find);
// ERROR_ALREADY_EXISTS when it exists, ERROR_PATH_NOT_FOUND without the parent folder.
VRN_API BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
// ERROR_DIR_NOT_EMPTY while the folder holds anything.
VRN_API BOOL RemoveDirectoryA(LPCSTR path);
// The process's current folder in the system form, by the Win32 rule of the path functions:
// the length without the NUL when it fits in `size` bytes, else the size needed.
VRN_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
// Makes the folder (system form) the process's current folder; FALSE with the last error
// (ERROR_PATH_NOT_FOUND for a missing one) otherwise.
VRN_API BOOL SetCurrentDirectoryA(LPCSTR path);
// The absolute form of a path ("/" separators, "." and ".." resolved); `filePart` points at the
// last component in `buffer`. Returns the length, or the size needed when `size` is too small.
VRN_API DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart);
// Forms path + the first three characters of `prefix` + hexadecimal number + ".tmp" into a
// MAX_PATH buffer. With `unique` 0 a free number is chosen and the file created empty; returns
// the number used, 0 on failure.
VRN_API UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName);
// Space of the file system holding a path; the 32-bit counts are cut at 0xFFFFFFFF.
VRN_API BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                               LPDWORD freeClusters, LPDWORD totalClusters);
VRN_API BOOL GetDiskFreeSpaceExA(LPCSTR directory, PULARGE_INTEGER freeToCaller,
                                 PULARGE_INTEGER total, PULARGE_INTEGER totalFree);
