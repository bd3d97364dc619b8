// The open-file registry beside each data file, for programs of several machines: a companion
// ini file (the data file's path without extension + ".ini") whose section "OpenFileInfo"
// holds one open mark per program kind, and the lock file ".000" that serialises checking and
// writing the marks. Paths are data-file paths without extension; an empty path and "新規"
// are never registered.
#pragma once

#include "platform/base/types.h"

// Drive types as the system reports them; only a remote drive matters here.
inline constexpr UINT kDriveUnknown = 0;
inline constexpr UINT kDriveFixed = 3;
inline constexpr UINT kDriveRemote = 4;

// Answers the drive type of a native folder path; tests install a stand-in (null restores
// the file-system check).
using DriveTypeProbe = UINT (*)(const char* nativePath);
DriveTypeProbe SetDriveTypeProbe(DriveTypeProbe probe);

// The drive type of the folder that holds a path: 0 for an empty path, 4 for a network file
// system, else 3.
UINT GetPathDriveType(const char* path);

// The companion ini file of a data-file path.
void CompanionIniPath(const char* path, char* iniPath);

// Replaces the buffer (in: path, out: value; 520 bytes) with the mark of a program kind; 1.
int ReadOpenFileInfo(int kind, char* buffer);
// Writes the caller's open mark for a kind, or clears it; a companion ini file that this
// system made and that holds no mark any more is deleted. 1 written, 0 the write failed.
int WriteOpenFileInfo(int kind, const char* path, BOOL mark);
// Clears the other side's local marks left by programs that ended; 1, or 0 on a failed write.
int ResetOpenFileInfo(int kind, const char* path);
// Removes what programs of this machine that ended left for a data file that no program of
// this machine holds open any more: their local marks (of a file on a local drive; a file of
// another machine's drive keeps its marks) and a lock file nobody holds.
void ClearLeftOpenFileInfo(const char* path);
// Creates the lock file (61 attempts 100 ms apart): 1 held, 0 not obtained (the system's
// answer to the last attempt is then the last error; 0 when no attempt was made).
int LockOpenFileInfo(const char* path);
// Closes and deletes the lock file this process holds; 1 when it was deleted, 0 when this
// process held none (a lock file of another process is never removed).
int UnlockOpenFileInfo(const char* path);
// 0 not open elsewhere, 1 open on the other side (client against server), 2 open by the same
// kind of program elsewhere.
int CheckOpenDuplicate(const char* path, int strict);
// WriteOpenFileInfo for the caller's own kind.
int WriteOpenDuplicate(const char* path, BOOL mark);

// Locks, checks and unlocks; when the file is in use tells the user why. The check's state.
VRN_API int IsFileInUse(const char* path, int purpose, int unused);
