// Global memory: the blocks in which data crosses library boundaries. A block is reached
// through a 32-bit handle; a movable block is locked to get its address and unlocked after use,
// and the receiver of a block frees it.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_NOCOMPACT = 0x0010;
inline constexpr UINT GMEM_NODISCARD = 0x0020;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_MODIFY = 0x0080;
inline constexpr UINT GMEM_DISCARDABLE = 0x0100;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
inline constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
inline constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

inline constexpr UINT LMEM_FIXED = GMEM_FIXED;
inline constexpr UINT LMEM_MOVEABLE = GMEM_MOVEABLE;
inline constexpr UINT LMEM_ZEROINIT = GMEM_ZEROINIT;
inline constexpr UINT LHND = GHND;
inline constexpr UINT LPTR = GPTR;

// Largest block the layer hands out; larger requests fail with ERROR_NOT_ENOUGH_MEMORY.
inline constexpr SIZE_T kMaxGlobalBlock = 0x7FFFFFFF;

// Allocates a block; 0 on failure. GMEM_ZEROINIT clears it.
VRN_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// Changes the size of a block, keeping its content (new bytes cleared with GMEM_ZEROINIT).
// A locked block is moved only when GMEM_MOVEABLE is given. With GMEM_MODIFY only the flags
// change. Returns the handle, 0 on failure (the old block is then unchanged).
VRN_API HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
// Frees a block: 0 on success, the handle on failure.
VRN_API HGLOBAL GlobalFree(HGLOBAL block);
// The address of a block; raises the lock count of a movable block.
VRN_API LPVOID GlobalLock(HGLOBAL block);
// Lowers the lock count: TRUE while still locked, FALSE (last error NO_ERROR) when it reaches
// 0, FALSE with ERROR_NOT_LOCKED when it was not locked.
VRN_API BOOL GlobalUnlock(HGLOBAL block);
// The size asked for when the block was allocated or last resized; 0 for an invalid handle.
VRN_API SIZE_T GlobalSize(HGLOBAL block);
// The handle of a block from its address; 0 when the address is not the start of a block.
VRN_API HGLOBAL GlobalHandle(LPCVOID address);
// The allocation flags in the high byte and the lock count in the low byte.
VRN_API UINT GlobalFlags(HGLOBAL block);

VRN_API HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
VRN_API HLOCAL LocalReAlloc(HLOCAL block, SIZE_T bytes, UINT flags);
VRN_API HLOCAL LocalFree(HLOCAL block);
VRN_API LPVOID LocalLock(HLOCAL block);
VRN_API BOOL LocalUnlock(HLOCAL block);
VRN_API SIZE_T LocalSize(HLOCAL block);

// The 32-bit program's view of memory: sizes above 4 GiB are reported as 0xFFFFFFFF.
struct MEMORYSTATUS {
  DWORD dwLength;
  DWORD dwMemoryLoad;
  DWORD dwTotalPhys;
  DWORD dwAvailPhys;
  DWORD dwTotalPageFile;
  DWORD dwAvailPageFile;
  DWORD dwTotalVirtual;
  DWORD dwAvailVirtual;
};
static_assert(sizeof(MEMORYSTATUS) == 32);
using LPMEMORYSTATUS = MEMORYSTATUS*;

VRN_API void GlobalMemoryStatus(LPMEMORYSTATUS status);
