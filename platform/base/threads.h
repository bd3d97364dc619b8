// Threads as Win32 and the C run-time start them. A thread handle is waitable: it is
// signalled when the thread has ended, and then holds the thread's exit code.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

inline constexpr DWORD STILL_ACTIVE = 259;
inline constexpr DWORD CREATE_SUSPENDED = 0x4;

inline constexpr int THREAD_PRIORITY_IDLE = -15;
inline constexpr int THREAD_PRIORITY_LOWEST = -2;
inline constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
inline constexpr int THREAD_PRIORITY_NORMAL = 0;
inline constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
inline constexpr int THREAD_PRIORITY_HIGHEST = 2;
inline constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
inline constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

// Starts `start(parameter)` on a new thread and returns its handle (0 on failure, with the
// last error set). With CREATE_SUSPENDED the thread waits for ResumeThread before it runs.
// A stack size smaller than the platform's default is raised to it. `threadId` (optional)
// receives the new thread's id.
VRN_API HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                            LPVOID parameter, DWORD flags, LPDWORD threadId);
// Ends the calling thread with `exitCode`, unwinding its stack (destructors run).
VRN_API void ExitThread(DWORD exitCode) __attribute__((noreturn));
// The exit code of a thread, or STILL_ACTIVE while it runs.
VRN_API BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// Lets a thread created suspended run. Returns the previous suspend count (0 when it was
// already running), or 0xFFFFFFFF for a handle that is not a thread.
VRN_API DWORD ResumeThread(HANDLE thread);
// Thread priorities are kept but have no effect on scheduling.
VRN_API BOOL SetThreadPriority(HANDLE thread, int priority);
VRN_API int GetThreadPriority(HANDLE thread);
// The calling thread's id: unique among the live threads of the machine.
VRN_API DWORD GetCurrentThreadId();
VRN_API DWORD GetCurrentProcessId();

// The C run-time's thread start: the handle is closed by the run-time when the thread ends,
// so it is only good while the thread runs. Returns (uintptr_t)-1 on failure.
VRN_API uintptr_t _beginthread(void (*start)(void* argument), unsigned stackSize, void* argument);
// Like CreateThread, with the caller owning the returned handle; 0 on failure.
VRN_API uintptr_t _beginthreadex(void* security, unsigned stackSize, unsigned (*start)(void* argument),
                                 void* argument, unsigned flags, unsigned* threadId);
// End the calling thread; _endthread with exit code 0.
VRN_API void _endthread() __attribute__((noreturn));
VRN_API void _endthreadex(unsigned exitCode) __attribute__((noreturn));
