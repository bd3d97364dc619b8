// Critical sections: recursive locks within one process, embedded by their users. The
// owning thread may enter again; each enter needs its leave.
#pragma once

#include <pthread.h>

#include "platform/base/types.h"

struct CRITICAL_SECTION {
  pthread_mutex_t mutex;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

// Prepares a critical section for use; it must not be in use already.
VRN_API void InitializeCriticalSection(LPCRITICAL_SECTION section);
// Waits until the calling thread owns the section, then counts one more entry.
VRN_API void EnterCriticalSection(LPCRITICAL_SECTION section);
// Enters without waiting: TRUE when entered, FALSE when another thread owns the section.
VRN_API BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
// Takes back one entry of the owning thread; the section is free after the last one.
VRN_API void LeaveCriticalSection(LPCRITICAL_SECTION section);
// Frees what the section holds; it must not be owned. It may be initialised again.
VRN_API void DeleteCriticalSection(LPCRITICAL_SECTION section);
