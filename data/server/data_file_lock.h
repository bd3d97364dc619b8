// The data-file lock between processes: one named mutex per data type of the open data file
// ("LOCK" + temp prefix + "." + lock number) and beside it an 80-byte named mapping
// ("MAP" + prefix + "." + number) that tells who took it last. Within a process a table keeps
// the mutex handles, so that one thread can take the same lock again (at most 4 deep).
#pragma once

#include <cstddef>

#include "platform/base/types.h"

#pragma pack(push, 1)
struct LockOwnerInfo {
  int32_t lockCount;
  int32_t userId;
  DWORD tickCount;
  char userName[64];  // written by a program outside this system
  DWORD threadId;
};
#pragma pack(pop)
static_assert(sizeof(LockOwnerInfo) == 80);
static_assert(offsetof(LockOwnerInfo, userName) == 12 && offsetof(LockOwnerInfo, threadId) == 76);

inline constexpr int kLockTableSlots = 64;
inline constexpr int kLockNesting = 4;
inline constexpr int32_t kLockFailedClient = -1502;
inline constexpr int32_t kLockFailedServer = -1501;
inline constexpr int32_t kLockNotHeld = -900;

// Takes the lock of a data type (3 waits of 500 ms): 1 taken, 0 not (file error -1502 in
// client mode, -1501 in server mode; also for a fifth nested take or a full table).
VRN_API BOOL LockDBFile(int16_t number);
// Releases the most recent take of a number; file error -900 when none is held.
VRN_API void UnlockDBFile(int16_t number);
// Copies the holder name of the last taken or released lock (64 bytes, NUL-terminated).
VRN_API void GetLockUser(char* buffer);

// Makes this process hold the shared take counts of the open data file's temp prefix, as its
// first take would: from the open on, the prefix's working files count as in use by a running
// program, also for a sweep that finds no entry of the open-file table naming them. False when
// the counts cannot be had.
bool HoldDataFileCounts();

// The owner record as this process saw it after its last take or release.
LockOwnerInfo LastLockOwnerInfo();

// The takes of a lock of the open data file, counted across processes: `all` by every process
// and thread since the counts were made, `mine` by the calling thread. What a caller read under
// the lock is still what the files hold while `all` has not moved, and it was read alone when
// `all` moved only by `mine` across the reading. `all` also moves, and never comes back, when
// the counts of another data file or runtime folder take over. False when there are no counts
// for the number; the caller then keeps nothing.
bool CountDataLockTakes(int16_t number, uint64_t* all, uint64_t* mine);
