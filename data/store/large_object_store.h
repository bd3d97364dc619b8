// The large-object store: the variable parts (picture bytes, memo text) of picture and memo
// records too large for the engine, kept in two working files per file kind, the bitmap index
// and the bitmap file, while the engine keeps the fixed part and a stub naming the entry.
// Kind 1 is the data file's store, kind 2 the exchange file's; other kinds fail with
// ERROR_INVALID_PARAMETER. Programs sharing a data file share both files: each keeps the entry
// table in memory, takes it from the index file under that file's lock at every call and
// writes it back after a change (deleted entries kept until a save compacts them), so that
// keys stay unique and no save drops another program's parts. Both files are opened and
// closed within every call. Errors
// follow the file-error rule (first wins): the system code, 2 for a missing working file or
// a stub that names no live entry, 1101 for a short transfer or sizes that do not add up.
#pragma once

#include <memory>

#include "data/store/large_object_format.h"

// Whether a record of this type and whole length keeps its variable part in the store: a memo
// from 32,767 bytes, a record of any other type from 65,535 bytes.
bool IsLargeObjectRecord(int type, DWORD length);
// The length the engine stores for such a record: 215 for a memo, 35 for a picture, 0 for a
// type without a stub place.
DWORD LargeObjectStoredLength(int type);

// The working-file paths of a kind's bitmap index (".idx") and bitmap file (".rec").
void GetBitmapIndexName(int kind, char* path);
void GetBitmapFileName(int kind, char* path);

// Creates (truncates) the index file empty and resets the kind's head (time now), count and
// table (50 empty slots). 1 or 0.
VRN_API int CreateBitmapIndex(int kind);
// Creates (truncates) the bitmap file holding only its 8-byte head. 1, or 0 with no file left.
VRN_API int CreateBitmapFile(int kind);
// Whether the working file exists and opens for reading and writing; a missing one is not
// left behind (file error 2). 1 or 0.
VRN_API int OpenBitmapIndex(int kind);
VRN_API int OpenBitmapFile(int kind);

// Takes the bitmap index section of an opened container (`size` bytes of `block`, which stays
// the caller's): the index file becomes a copy of it with the entry count set to the live
// entries, and the live entries become the table. A section shorter than its head or than its
// count promises is refused (file error 1101, no index file left). The last key issued is
// raised to the largest live key, so that a damaged head never leads to a key used twice.
VRN_API int LoadBitmapIndex(int kind, HGLOBAL block, DWORD size);
// Takes one piece of the bitmap file section: the first (`first`) creates the file, later
// ones are appended. 1, or 0 with the file deleted.
VRN_API int LoadBitmapFile(int kind, HGLOBAL block, DWORD size, BOOL first);

// Compacts the bitmap file when an entry is deleted or shrunk (a failed compaction leaves the
// file and the offsets as they were and the index is still written), then writes the index
// file: head (version, last key, slots written, now) and every slot not marked deleted, in
// order; those slots become the table. 1, or 0 with the table unchanged.
int WriteBitmapIndexFile(int kind);
// WriteBitmapIndexFile, then copies the index file into the container at `position`,
// truncating it after. The section size, 0 on failure.
VRN_API LONGLONG StoreBitmapIndex(HANDLE container, int kind, ULONGLONG position);
// Copies the bitmap file into the container at `position`, truncating it after. The section
// size, 0 on failure.
VRN_API LONGLONG StoreBitmapFile(HANDLE container, int kind, ULONGLONG position);

// Where a record's variable part goes. Below the type's threshold: the record's entry, if it
// has one, is released, and the result is `length`. From it: the part is appended to the
// bitmap file and the first 12 bytes of the part in `record` become the stub; the result is
// the entry's key. A longer part than the record's entry holds gets a new entry and key (the
// old one is marked deleted); a shorter or equal one keeps the key and marks it shrunk. The
// table changes only once the part is written: on failure (0) the record, the table and every
// stored part are as they were.
VRN_API DWORD WriteBitmapData(int kind, int type, void* record, DWORD length);
// The whole record for a stored record whose part holds a stub: the block grown to the fixed
// part plus the variable part (it replaces `record`, which must not be used again). 0, with
// `record` as it was, when the record holds no stub (no error) or the part cannot be read.
VRN_API HGLOBAL ReadBitmapData(int kind, int type, HGLOBAL record);
// Marks the live entry of the record (by type and RecKey) deleted. 1 when there was one.
VRN_API int DeleteBitmapData(int kind, int type, const void* record);
// Copies the live entry that the record's stub names. 1, or 0 when the record holds no stub
// or its entry is not live (file error 2).
VRN_API int GetBitmapEntry(int kind, int type, HGLOBAL record, BitmapEntry* entry);
// Remove the working files; the index also drops the table and its counts. 1 when no file is
// left.
VRN_API int DeleteBitmapIndex(int kind);
VRN_API int DeleteBitmapFile(int kind);

// Holds a kind's store for one record call or for the two sections of a save: this thread keeps
// the store's file lock to the end of the hold (the store calls within take it no second time),
// so that another program's calls and compactions wait for it. Restore puts the table and the
// bitmap file back as the hold found them, for a record call whose record step failed after its
// large-object step; false when they could not be put back (file error stored).
class LargeObjectHold {
 public:
  explicit LargeObjectHold(int kind);
  ~LargeObjectHold();
  LargeObjectHold(const LargeObjectHold&) = delete;
  LargeObjectHold& operator=(const LargeObjectHold&) = delete;

  bool Restore();

 private:
  struct Before;
  int kind_;
  bool active_ = false;
  std::unique_ptr<Before> before_;
};

