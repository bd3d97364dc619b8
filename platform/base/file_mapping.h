// Memory mappings backed by the paging file: blocks of memory that processes share by name.
// A new mapping is zero-filled. A named mapping lives while a handle or a view of it is open
// in any process; after that the name is free and the next create makes a new one.
// Mappings of real files are not offered.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD PAGE_READONLY = 0x02;
inline constexpr DWORD PAGE_READWRITE = 0x04;
inline constexpr DWORD PAGE_WRITECOPY = 0x08;
inline constexpr DWORD SEC_COMMIT = 0x08000000;
inline constexpr DWORD SEC_RESERVE = 0x04000000;

inline constexpr DWORD FILE_MAP_COPY = 0x0001;
inline constexpr DWORD FILE_MAP_WRITE = 0x0002;
inline constexpr DWORD FILE_MAP_READ = 0x0004;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0x000F001F;

// Views start at multiples of this.
inline constexpr DWORD MAPPING_GRANULARITY = 0x10000;

// A mapping of `sizeHigh:sizeLow` bytes on the paging file (`file` must be
// INVALID_HANDLE_VALUE, else ERROR_NOT_SUPPORTED). For a name in use, a new handle to that
// mapping with its own size (last error ERROR_ALREADY_EXISTS; otherwise ERROR_SUCCESS).
// `protect` is PAGE_READONLY, PAGE_READWRITE or PAGE_WRITECOPY, optionally with SEC_COMMIT or
// SEC_RESERVE. A size of 0 fails with ERROR_INVALID_PARAMETER. 0 on failure.
VRN_API HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES security, DWORD protect, DWORD sizeHigh,
                                  DWORD sizeLow, LPCSTR name);
// A new handle with `access` (FILE_MAP_*) to a named mapping in use; 0 with
// ERROR_FILE_NOT_FOUND when there is none.
VRN_API HANDLE OpenFileMappingA(DWORD access, BOOL inherit, LPCSTR name);
// Maps `bytes` of the mapping from the offset (a multiple of MAPPING_GRANULARITY, else
// ERROR_MAPPED_ALIGNMENT) into memory; 0 bytes maps the rest of it. FILE_MAP_WRITE or
// FILE_MAP_ALL_ACCESS give a writable view, FILE_MAP_READ a read-only one, FILE_MAP_COPY a
// private copy. More access than the handle has, or a range past the end, fails with
// ERROR_ACCESS_DENIED. Null on failure.
VRN_API LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes);
// Removes a view given by the address MapViewOfFile returned; ERROR_INVALID_ADDRESS otherwise.
VRN_API BOOL UnmapViewOfFile(LPCVOID view);
