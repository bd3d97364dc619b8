// Thread-local storage slots: an index valid in every thread of the process, holding one
// pointer-sized value per thread. A new slot reads as 0 in every thread.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFFu;
// Slots a process can hold at once, as on the original platform.
inline constexpr DWORD TLS_SLOT_COUNT = 1088;

// A free slot index, or TLS_OUT_OF_INDEXES (ERROR_NO_MORE_ITEMS) when all are taken.
VRN_API DWORD TlsAlloc();
// The calling thread's value of a slot. Sets the last error to ERROR_SUCCESS, so that a
// stored 0 can be told from a failure (0 with ERROR_INVALID_PARAMETER for a bad index).
VRN_API LPVOID TlsGetValue(DWORD index);
// Stores the calling thread's value of a slot; FALSE for an index that is not allocated.
VRN_API BOOL TlsSetValue(DWORD index, LPVOID value);
// Gives a slot back; what threads stored in it is forgotten (nothing is freed).
VRN_API BOOL TlsFree(DWORD index);
