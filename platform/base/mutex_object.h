// Mutexes: locks owned by one thread at a time, re-entrant for the owner (each wait needs its
// release). Named mutexes are shared by every process of the user's session. A mutex whose
// owning thread ended, or whose owning process died, without releasing it is abandoned: the
// next wait gets WAIT_ABANDONED and owns it. WaitForSingleObject takes the mutex.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD MUTEX_ALL_ACCESS = 0x001F0001;
inline constexpr DWORD MUTEX_MODIFY_STATE = 0x0001;

// A new mutex, or for a name in use a new handle to that mutex (last error
// ERROR_ALREADY_EXISTS; otherwise ERROR_SUCCESS). With `initialOwner` the calling thread owns
// a mutex that this call created; an existing one is not taken. 0 on failure.
VRN_API HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES security, BOOL initialOwner, LPCSTR name);
// A new handle to a named mutex in use; 0 with ERROR_FILE_NOT_FOUND when there is none.
VRN_API HANDLE OpenMutexA(DWORD access, BOOL inherit, LPCSTR name);
// Gives back one ownership of the calling thread; ERROR_NOT_OWNER when it does not own it.
VRN_API BOOL ReleaseMutex(HANDLE mutex);
