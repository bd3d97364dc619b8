// The process-wide table of kernel-object handles. Every handle value is a 32-bit number,
// never 0 and never INVALID_HANDLE_VALUE, so that it fits the 4-byte fields of stored records.
#pragma once

#include <memory>

#include "platform/base/types.h"

inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_ABANDONED = 0x80;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;

// An object reachable through a handle. Closing the last handle destroys it.
class KernelObject {
 public:
  virtual ~KernelObject();
  // Waits until the object is signalled: WAIT_OBJECT_0, WAIT_ABANDONED, WAIT_TIMEOUT or
  // WAIT_FAILED (with the last error set). Objects that cannot be waited on fail.
  virtual DWORD Wait(DWORD milliseconds);
};

// Enters an object into the table and returns its new handle (0 when the table is full).
HANDLE AddHandle(std::shared_ptr<KernelObject> object);
// The object of a handle, or null for a value that is not an open handle.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);
// The object of a handle if it is of type T, else null.
template <class T>
std::shared_ptr<T> FindHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindHandle(handle));
}
// Removes a handle from the table; false when it was not open.
bool RemoveHandle(HANDLE handle);

VRN_API BOOL CloseHandle(HANDLE handle);
VRN_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
VRN_API BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess,
                             LPHANDLE target, DWORD access, BOOL inherit, DWORD options);
