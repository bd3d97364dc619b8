// Free and total space of the file system that holds a path.
#include <sys/statvfs.h>

#include <algorithm>

#include "platform/base/file_errors.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"

namespace {

constexpr DWORD kBytesPerSector = 512;

BOOL StatFileSystem(LPCSTR root, struct statvfs* fs) {
  // No root, or a bare drive letter, means the current folder's file system.
  std::string path = root != nullptr ? NativePath(root) : std::string();
  if (path.empty()) path.push_back('.');
  if (FileFault fault = CheckFileFault(FileOperation::DiskSpace, path); fault.error != 0) {
    return FailWith(fault.error);
  }
  if (statvfs(path.c_str(), fs) != 0) return FailWithFileErrno(path);
  return TRUE;
}

DWORD Clamp(ULONGLONG value) { return static_cast<DWORD>(std::min<ULONGLONG>(value, 0xFFFFFFFFu)); }

}  // namespace

BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                       LPDWORD freeClusters, LPDWORD totalClusters) {
  struct statvfs fs;
  if (!StatFileSystem(root, &fs)) return FALSE;
  ULONGLONG unit = fs.f_frsize != 0 ? fs.f_frsize : fs.f_bsize;
  DWORD sectors = std::max<DWORD>(1, Clamp(unit / kBytesPerSector));
  ULONGLONG clusterBytes = ULONGLONG(sectors) * kBytesPerSector;
  if (sectorsPerCluster) *sectorsPerCluster = sectors;
  if (bytesPerSector) *bytesPerSector = kBytesPerSector;
  // Counts that do not fit 32 bits are cut, as for a very large drive on Windows.
  if (freeClusters) *freeClusters = Clamp(ULONGLONG(fs.f_bavail) * unit / clusterBytes);
  if (totalClusters) *totalClusters = Clamp(ULONGLONG(fs.f_blocks) * unit / clusterBytes);
  return TRUE;
}

BOOL GetDiskFreeSpaceExA(LPCSTR directory, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                         PULARGE_INTEGER totalFree) {
  struct statvfs fs;
  if (!StatFileSystem(directory, &fs)) return FALSE;
  ULONGLONG unit = fs.f_frsize != 0 ? fs.f_frsize : fs.f_bsize;
  if (freeToCaller) freeToCaller->QuadPart = ULONGLONG(fs.f_bavail) * unit;
  if (total) total->QuadPart = ULONGLONG(fs.f_blocks) * unit;
  if (totalFree) totalFree->QuadPart = ULONGLONG(fs.f_bfree) * unit;
  return TRUE;
}
