// The table of open engine files, each slot naming one file by the name it was opened
// with. When the operating system refuses a further handle, an entry without locks that is
// not held exclusively is closed ("parked") and opened again by name on its next use.
// Every function clears the I/O error word on entry and returns it (see isam_os.h).
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// Enough for the parameter, record, index and free-space files of every record type of two
// data files open at once.
inline constexpr int kIsamHandleSlots = 160;
// Longest engine file name. Names are kept exactly as given: on this platform a name that
// differs in case is another file, and a longer name is refused, never cut.
inline constexpr int kIsamNameMax = MAX_PATH - 1;

// Clears the table and the I/O error word; later calls only clear the word.
SHORT IsamHandleInit();
// Creates an empty file and leaves it closed; -31 when it exists, which is left untouched.
SHORT IsamCreateFile(const char* name);
// Deletes a file.
SHORT IsamDeleteFile(const char* name);
// Opens an existing file into a new slot (`slot` receives it, -1 on failure). An exclusive
// open of a name already open in this process is -4.
SHORT IsamOpenFile(const char* name, WORD mode, SHORT* slot);
// Validates a slot (-3 when it does not exist) and reopens its file if it was parked: -34 when
// it cannot be opened again or its name now leads to another file than the one it held.
SHORT IsamGetHandle(SHORT slot);
// Lets the slot's file stand aside while its owner keeps it unused (SetFileStandby), or takes
// it back: -4 when an open made meanwhile excludes it or its name no longer names the file the
// slot holds. A parked slot has nothing to give back; taken back, it is opened by name at once,
// -4 as well when the name leads to another file by then. With `atUse`, a file is taken back
// only at its next use through the slot, which then fails with -4 as the take-back would; a
// file an owner may not use at all before it stands aside again costs nothing.
SHORT IsamStandbyHandle(SHORT slot, bool standby, bool atUse = false);
// Closes the file of a slot and empties the slot.
SHORT IsamCloseHandle(SHORT slot);
// Always succeeds; `exists` is 1 when the file can be opened or is refused (-4), else 0.
SHORT IsamFileExists(const char* name, int* exists);
// Byte-range locks of a shared, writable file (others: success without effect); the entry
// counts its locks and is never parked while it holds one.
SHORT IsamLockRegion(SHORT slot, DWORD offset, DWORD length);
SHORT IsamUnlockRegion(SHORT slot, DWORD offset, DWORD length);
// Validate the slot; nothing more.
SHORT IsamReleaseOpenLock(SHORT slot);
SHORT IsamFlushFile(SHORT slot);
// Ends the slot's file at `offset`.
SHORT IsamTruncateFile(SHORT slot, DWORD offset);

// Transfers of exactly `count` bytes at `offset` through a slot. Writing to a file opened
// without kIsamWrite is -4.
SHORT IsamReadFile(SHORT slot, DWORD offset, void* buffer, WORD count);
SHORT IsamWriteFile(SHORT slot, DWORD offset, const void* buffer, WORD count);
// Whether another handle wrote the file. IsamNoteFileSeen marks the moment before the owner
// of a slot reads what it keeps of the file; IsamFileUnchanged is then true as long as no
// write but the slot's own successful ones reached the file, in this process or another, so
// that what the owner read and kept up with its own writes is still what the file holds.
void IsamNoteFileSeen(SHORT slot);
bool IsamFileUnchanged(SHORT slot);
// What tells, after a slot has closed, whether anything wrote its file since: the file's
// identity, length and last write time, and the count of engine writes to it.
struct IsamFileState {
  DWORD volume, indexHigh, indexLow, sizeHigh, sizeLow;
  FILETIME lastWrite;
  uint64_t writes;
  bool SameFile(const IsamFileState& other) const {
    return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
  }
  bool operator==(const IsamFileState& other) const {
    return SameFile(other) && sizeHigh == other.sizeHigh && sizeLow == other.sizeLow &&
           lastWrite.dwLowDateTime == other.lastWrite.dwLowDateTime &&
           lastWrite.dwHighDateTime == other.lastWrite.dwHighDateTime && writes == other.writes;
  }
};
// The state of the slot's file while IsamFileUnchanged holds; false when it does not (what the
// owner holds may then be stale already) or the state cannot be had.
bool IsamUnchangedFileState(SHORT slot, IsamFileState* state);
// What a reader that keeps bytes of a shared file checks them against: the slot's opening of
// the file and the writes that had reached the file when the bytes were read.
struct IsamFileMark {
  uint64_t opening = 0;  // 0: no mark
  uint64_t writes = 0;
};
// A mark of the slot's file as it stands now, taken before the bytes are read. None when the
// file could not tell a later write (no shared counters, parked) or an engine handle may hold a
// lock on it, which a transfer over many records would have to respect.
IsamFileMark IsamMarkFile(SHORT slot);
// Whether bytes read after `mark` was taken are still what the file holds: the slot still has
// the same opening of the file and no write, this process's own included, has reached it since.
bool IsamMarkHolds(SHORT slot, const IsamFileMark& mark);
// Makes IsamFileUnchanged false until the next IsamNoteFileSeen (a read that failed).
void IsamForgetFileSeen(SHORT slot);
// The length of the slot's file.
SHORT IsamFileSize(SHORT slot, DWORD* size);
// The mode the slot was opened with (0 for a slot that does not exist).
WORD IsamFileMode(SHORT slot);
// Region locks held through the slot.
int IsamLockCount(SHORT slot);
