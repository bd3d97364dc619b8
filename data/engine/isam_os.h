// The engine's layer over the file functions: every Windows error becomes a small negative
// engine code in the I/O error word. Each function clears the word on entry, stores a code on
// failure and returns the word (0 for success).
#pragma once

#include "platform/base/types.h"

// Stores `code` in the I/O error word and returns it.
SHORT IsamSetError(SHORT code);
// The I/O error word.
SHORT IsamResult();
// Stores 0 in the I/O error word and returns it.
SHORT IsamClearError();

// Mode word bits of an engine file.
inline constexpr WORD kIsamWrite = 0x0001;      // the layers above accept writes
inline constexpr WORD kIsamExclusive = 0x0002;  // no other open of the file anywhere
inline constexpr WORD kIsamIndexDeferHead = 0x8000;  // index layer: head written at close
// Index layer: nodes kept in memory and written at close, for a new file nobody else reads and
// that is thrown away if building it fails (a failed tree change is not put back).
inline constexpr WORD kIsamIndexDeferNodes = 0x4000;
// Index layer: a file with no file behind it, whose nodes, head and key records live in memory
// only (always with kIsamIndexDeferNodes and kIsamIndexDeferHead): see IsamIndexOpenInMemory.
inline constexpr WORD kIsamIndexInMemory = 0x2000;

// Creates a file, or cuts an existing one to length 0, and leaves it open in `handle`.
SHORT IsamOsCreate(const char* name, HANDLE* handle);
SHORT IsamOsDelete(const char* name);
// Opens an existing file for reading and writing, shared unless `mode` has kIsamExclusive.
// `modeWord` receives `mode` before anything else is done.
SHORT IsamOsOpen(const char* name, WORD mode, HANDLE* handle, WORD* modeWord);
SHORT IsamOsClose(HANDLE handle);
// Transfer at the current position; `done` receives the count transferred.
SHORT IsamOsRead(HANDLE handle, void* buffer, WORD count, WORD* done);
SHORT IsamOsWrite(HANDLE handle, const void* buffer, WORD count, WORD* done);
// Sets the position from the start of the file; landing elsewhere is -12.
SHORT IsamOsSeek(HANDLE handle, DWORD offset);
// Seek, then transfer exactly `count` bytes: fewer is -10 (read) or -11 (write).
SHORT IsamReadAt(HANDLE handle, DWORD offset, void* buffer, WORD count);
SHORT IsamWriteAt(HANDLE handle, DWORD offset, const void* buffer, WORD count);
// Locks (unlock == 0) or unlocks a byte range. A range that this same handle already holds
// counts as locked; a range held through another handle fails, normally with -8.
SHORT IsamOsLock(HANDLE handle, int unlock, DWORD offset, DWORD length);
// Succeeds; nothing is forced to disk.
SHORT IsamOsFlush(HANDLE handle);
// Seek, then end the file there.
SHORT IsamOsTruncate(HANDLE handle, DWORD offset);
// The file's length; a file of 4 GB or more is reported as 0xFFFFFFFF.
SHORT IsamOsSize(HANDLE handle, DWORD* size);
