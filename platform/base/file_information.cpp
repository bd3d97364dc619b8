#include <sys/stat.h>

#include "platform/base/file_attributes.h"
#include "platform/base/file_faults.h"
#include "platform/base/file_object.h"
#include "platform/base/file_times.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"

BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
  std::shared_ptr<FileObject> object = FindFileObject(file);
  if (!object) return FALSE;
  if (information == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  if (FileFault fault = CheckFileFault(FileOperation::GetSize, object->path()); fault.error != 0) {
    return FailWith(fault.error);
  }
  struct stat st;
  if (fstat(object->fd(), &st) != 0) return FailWithErrno();
  uint64_t size = static_cast<uint64_t>(st.st_size);
  uint64_t index = static_cast<uint64_t>(st.st_ino);
  information->dwFileAttributes = FileAttributesOf(st);
  // As GetFileTime: the last change of the contents stands in for the creation time.
  information->ftCreationTime = FileTimeFromTimespec(st.st_mtim);
  information->ftLastAccessTime = FileTimeFromTimespec(st.st_atim);
  information->ftLastWriteTime = FileTimeFromTimespec(st.st_mtim);
  information->dwVolumeSerialNumber = static_cast<DWORD>(st.st_dev);
  information->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  information->nFileSizeLow = static_cast<DWORD>(size);
  information->nNumberOfLinks = static_cast<DWORD>(st.st_nlink);
  information->nFileIndexHigh = static_cast<DWORD>(index >> 32);
  information->nFileIndexLow = static_cast<DWORD>(index);
  return TRUE;
}
