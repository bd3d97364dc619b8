// Building the empty engine files of record types: one type of the data or exchange file when
// it is first needed, and a new unnamed data file.
#pragma once

#include "platform/base/types.h"

// Free space a new data file needs on the drive of the temporary folder.
inline constexpr ULONGLONG kNewFileFreeSpace = 50ull * 1024 * 1024;

// Builds the empty engine files of one type of file kind 1 or 2 under its working base name,
// with every key of the type and the type's initial records, under the type's loading guard.
// The files are built under a staging name and the record file is moved into place last, so
// that a working record file always means a whole type; any failure leaves no file of the
// type. Files another process has built already are used as they are. On success the type's
// slot is unpacked (state 0) and a working copy. 1 or 0 (the file error of the failure).
int CreateDataFile(int type, int kind);

// Prepares an unnamed new file of kind 1 or 2: checks for 50 MB free in the temporary folder
// (file error 112), makes sure of a temp prefix, marks every type never opened and a working
// copy, creates the memo store with its initial records, an empty large-object store and the
// user-ID working file. 1 or 0.
int StartNewFile(int kind, HWND progress, int start, int end);

// Builds one type's engine files with its keys and initial records, without the loading
// guard: under the working base name for kind 1 or 2, under `path` followed by the type's base
// word for kind 0 (a path is required: file error -606). The type's slot becomes a working
// copy in state 0. A failure leaves no file of the type. 1 or 0.
int BuildTypeFiles(int type, const char* path, int kind, HWND progress, int start, int end);

// Builds every stored type's engine files as a named engine-file set, each under the engine
// base name derived from `path` and the type, with the initial records; needs 50 MB free in
// the temporary folder (file error 112). 1 or 0.
int BuildAllTypeFiles(const char* path, HWND progress, int start, int end);

// Deletes the engine files under an engine base name; true when none of them is left.
bool DeleteEngineFiles(const char* base);
