// Block I/O of data files: the exclusive opens with their retries, reading a block at an
// offset, copying files into a container in chunks and writing working files. Failures store
// the file error (first error wins): the system code, 1101 for a short transfer, 3 for a
// missing path.
#pragma once

class ByteFingerprint;

#include "platform/base/types.h"

// The working-file naming mode (work_files.h) of file kind 1 (data file) or 2 (exchange file).
int WorkModeOfKind(int kind);

// Opens a file exclusively (no sharing). Read-write creates it when missing; read-only needs
// it to exist (file error 2). Sharing and lock violations are retried 600 times at 100 ms.
// The handle, or INVALID_HANDLE_VALUE.
HANDLE OpenMyFile(const char* path, BOOL readWrite);
// Creates or truncates a file for exclusive reading and writing, with the same retries.
HANDLE CreateMyFile(const char* path);

// Opens a working file for reading and writing, shared for reading and writing, with the same
// retries; `creation` as for CreateFileA (the last error tells whether it existed).
HANDLE OpenSharedWorkFile(const char* path, DWORD creation);

// Moves the file pointer to an absolute 64-bit offset; false with the system error stored.
bool SeekFileTo(HANDLE file, ULONGLONG offset);
// The 64-bit size of an open file; false with the system error stored.
bool GetFileSize64(HANDLE file, ULONGLONG* size);

// The bytes to move in one piece of a copy: the remaining count, cut to 3,145,727 bytes.
DWORD CopyChunkSize(ULONGLONG remaining);

// A new zero-filled movable block of exactly `size` bytes read at `offset`, or 0: no block and
// no error for size 0; file error 1101 for a short read, the system code otherwise.
HGLOBAL ReadFileBlock(HANDLE file, DWORD size, ULONGLONG offset);

// Writes into a container at `offset`: with `source`, the whole source file in chunks (a
// missing or unreadable source counts as empty); else `size` bytes of `block` (neither and a
// size above 0: file error 3). With `truncate` the container ends after the written bytes.
// A source file's bytes are also added to `fingerprint` when one is given. The number of bytes
// written, or -1.
LONGLONG WriteSaveFile(HANDLE container, const char* source, HGLOBAL block, DWORD size,
                       ULONGLONG offset, BOOL truncate, ByteFingerprint* fingerprint = nullptr);

// Appends `size` bytes of `block` to a working file, which `create` makes new (truncating one
// left over); flushes and closes it. 1, or 0 with a file created here deleted again.
int WriteTempFile(const char* path, HGLOBAL block, DWORD size, BOOL create);

// Reads exactly `size` bytes at the file's current position; false with the file error stored
// (1101 for a short read).
bool ReadAll(HANDLE file, void* bytes, DWORD size);
// Appends `size` bytes at `bytes` to an open file at its current position; false with the file
// error stored (1101 for a short write).
bool WriteAll(HANDLE file, const void* bytes, DWORD size);
