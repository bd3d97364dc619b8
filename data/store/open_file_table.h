// The open-file table: the machine's list of open data files in the key file "VRNFILE.004" of
// the Windows directory, so that every program that opens the same data file shares one set
// of working files. Read and written whole under the named mutex "VRNFILE.004".
// Paths are data-file paths without their extension; an empty path stands for "新規".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/types.h"

inline constexpr int kOpenFileEntries = 16;
inline constexpr int kOpenFileWindows = 16;

#pragma pack(push, 1)
struct OpenFileEntry {
  char path[260];  // empty: a free entry
  char prefix[16];
  uint16_t openCount;
  int32_t reserved278;
  int32_t reserved282;
  HWND windows[kOpenFileWindows];  // the openers (opener_identity.h); 0: a free slot
};
struct OpenFileTable {
  uint16_t prefixCounter;
  OpenFileEntry entries[kOpenFileEntries];
};
#pragma pack(pop)

static_assert(sizeof(OpenFileEntry) == 350);
static_assert(offsetof(OpenFileEntry, prefix) == 260 && offsetof(OpenFileEntry, openCount) == 276);
static_assert(offsetof(OpenFileEntry, windows) == 286);
static_assert(sizeof(OpenFileTable) == 5602 && offsetof(OpenFileTable, entries) == 2);

// The name under which a data file without a name is entered.
extern const char kNewFileName[];

// The key file's path in the Windows directory.
void KeyFilePath(char* path);

// Takes the key-file mutex (600 waits of 100 ms) and opens the key file, creating it when it
// is missing; returns the handle with the mutex held, or 0 (mutex not held, error recorded).
HANDLE OpenKeyFile();
// Closes the handle (when given) and releases the mutex; the result of closing.
BOOL CloseKeyFile(HANDLE file);
// A new zero-filled movable block of the table as read from the handle (zero when none is
// given or the file is shorter); 0 when memory runs out or the read fails (error recorded).
HGLOBAL ReadOpenFileTable(HANDLE file);
// Writes the whole table and flushes it; with no handle opens the key file itself. 1 or 0.
int WriteOpenFileTable(HANDLE file, HGLOBAL table);

// The temp prefix of a prefix counter: "d" and its last three decimal digits.
void FormatTempPrefix(uint16_t counter, char* prefix);

// 1 when an entry of the path holds an opener that still runs (its prefix copied out), else 0.
int16_t CheckFileName(const char* path, char* prefix);
// One more open: 0 a new entry (first opener), 1 an entry joined, -1 error (table full or
// unreadable, path too long, or a stored prefix that is not a valid temp prefix).
int16_t CheckOpenFile(const char* path, char* prefix, OpenFileEntry* entry);
// A new entry "新規" and its prefix: 0, or -1 (table full or unreadable; buffer unchanged).
int16_t GetTempPrefix(char* prefix);
// One open of this program fewer: 0 last open (entry removed), 1 others remain, -1 none.
int16_t CheckCloseFile(const char* path);
// 1 entry with opens, 0 entry with open count 0, -1 no entry or table unreadable.
int16_t GetOpenCountState(const char* path);
// Moves this program's open to a new name after a save under it: 0, or -1.
int16_t ChangeOpenFileName(const char* newPath, const char* oldPath, const char* prefix);

// Removes entry `index` and moves the later entries up, keeping the used ones contiguous.
void RemoveOpenFileEntry(OpenFileTable* table, int index);
// The record types whose working files a data file can have (engine sets of the stored types
// and the large-object store), and how many there are.
extern const int kWorkingFileTypes[];
extern const int kWorkingFileTypeCount;
// Every working file a data file can have under a prefix in the temporary folder: the engine
// files of each type with a partial unpack and what a compaction writes beside them, the files
// of the large-object store with the new bitmap file of its compaction, and the user-ID file. None for a prefix that this
// system does not issue.
std::vector<std::string> PrefixedWorkingFileNames(const char* prefix);
// The working files that every program of the user names alike (the "work" variant): the
// user-ID scratch file of a conversion, and the new large-object file of a compaction as earlier
// versions named it (one that died meanwhile left it behind).
std::vector<std::string> SharedWorkingFileNames();
// Whether any working file named from a prefix exists in the temporary folder.
bool AnyWorkingFileExists(const char* prefix);
