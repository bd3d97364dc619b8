// Record files: records in blocks addressed by their position, free blocks on a chain
// (fixed-length records) or in a free-space index file ".vix" by capacity (variable-length
// records), a walk in file order, one-byte record locks between processes and a change
// counter that tells a process another one changed a shared file. Every operation returns
// 0 or -1 and leaves its code in the record-file error word.
#pragma once

#include "platform/base/types.h"

// Enough for every record type of two data files open at once.
inline constexpr int kRecordFileSlots = 48;
inline constexpr int kRecordLockSlots = 48;
inline constexpr DWORD kLongestRecord = 65535;

// Starts the table and the index layer once per process.
SHORT IsamInitTables();
// Creates a record file (and for variable-length records its free-space file) and leaves
// it closed; -201 when it exists.
SHORT RecFileCreate(const char* name, DWORD recordLength, WORD variableLength);
// Opens a record file (and its free-space file) with `mode`; `slot` receives the slot.
SHORT RecFileOpen(const char* name, WORD mode, SHORT* slot);
// Closes it; record locks still held go with the handle.
SHORT RecFileClose(SHORT slot);
// Takes a block for a record of `length` bytes (the record length for fixed-length files)
// from the free blocks or the end of the file; `position` receives its position.
SHORT RecFileAllocate(SHORT slot, DWORD length, LONG* position);
// Writes a record into an allocated or live block.
SHORT RecFileWrite(SHORT slot, LONG position, const void* data, DWORD length);
// Frees a live block.
SHORT RecFileFree(SHORT slot, LONG position);
// Reads the header of the block at `position`, which becomes current.
SHORT RecFileGetBlock(SHORT slot, LONG position, DWORD* capacity, DWORD* length, int* isFree);
// The first live record (`next` 0) or the one after the current (`next` 1), made current;
// -404 when there is none.
SHORT RecFileNext(SHORT slot, int next, LONG* position, DWORD* capacity, DWORD* length);
// Reads `length` bytes of the record at `position`.
SHORT RecFileRead(SHORT slot, LONG position, void* buffer, DWORD length);
SHORT RecFileGetInfo(SHORT slot, DWORD* blocks, DWORD* records, DWORD* recordLength,
                     WORD* variableLength, DWORD* longest);
// Flushing has no effect on this platform.
SHORT RecFileSync(SHORT slot);
// In shared mode re-reads the head: `changed` is 1 when the change counter moved since this
// process last looked.
SHORT RecFileCheckChanged(SHORT slot, int* changed);
// Releases the open lock of the I/O layer (there is none to release here).
SHORT RecFileRelease(SHORT slot);
// Record locks of a file opened in mode 1 (other modes: success without effect). A record
// another process holds gives -407.
SHORT RecFileLock(SHORT slot, LONG position);
SHORT RecFileUnlock(SHORT slot, LONG position);
SHORT RecFileUnlockAll(SHORT slot);
// The handle-table slots of the record file and of its free-space file (-1 when it has none).
SHORT RecFileHandleSlots(SHORT slot, SHORT* records, SHORT* space);
// The record-file error word.
SHORT RecFileResult();
// The free-space file's name for a record file name: its extension replaced by ".vix".
void RecFileSpaceName(const char* recordFile, char* out, int size);
