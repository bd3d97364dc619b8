// Index files: up to 32 open per process, each holding up to 256 key trees (index_format.h).
// Every operation returns 0 for success or -1 for failure and leaves the detailed code in the
// index error word.
#pragma once

#include <bitset>

#include "data/engine/index_format.h"
#include "platform/base/types.h"

// An index file and a free-space file for every record type of two open data files.
inline constexpr int kIndexFileSlots = 96;
// In-memory index files have slots of their own after those, one for every tree a file can
// hold, so that building a file's trees apart never takes a slot another file needs.
inline constexpr int kInMemoryIndexFiles = kKeyNumbers;
inline constexpr int kAllIndexFileSlots = kIndexFileSlots + kInMemoryIndexFiles;

struct IndexPathStep {
  DWORD node;
  WORD position;  // byte position of an entry, from the node's first entry
};

// One open index file.
struct IsamIndexFile {
  WORD mode;  // kIsamWrite, kIsamExclusive, kIsamIndexDeferHead, kIsamIndexDeferNodes
  SHORT handleSlot;
  SHORT slot;
  SHORT selectedKey;  // the tree the operations work on
  SHORT currentKey;   // the key of the current position; -1 = none
  BYTE currentEntry[kMaxEntryBytes + 2];
  // Key record of the selected key.
  DWORD root;
  WORD duplicates;
  WORD height;
  // Head.
  WORD magic;
  DWORD growthStep;
  DWORD freeHead;
  DWORD lastUsedByte;
  DWORD lastAllocatedByte;
  IndexPathStep path[kMaxTreeLevels];
  // The path leads to the current entry, as a search for it from the root would, and no node
  // has changed since: next and previous go on from it.
  bool pathAtCurrent;
  // Key records as the file holds them, for those read or written since another handle last
  // wrote the file.
  KeyRecord keyRecords[kKeyNumbers];
  std::bitset<kKeyNumbers> knownKeyRecords;
};

// Starts the layer once per process (and the handle table under it); later calls only clear
// the index error word. The error word and the current file are each thread's own.
SHORT IsamIndexInit();
// Creates an index file of 4,096 bytes with no trees, and leaves it closed (-101 if it exists).
SHORT IsamIndexCreate(const char* name);
// Deletes an index file that nobody has open; an open failure is reported with its I/O code.
SHORT IsamIndexErase(const char* name);
// Opens an index file with `mode`; `slot` receives its slot, -1 on failure. Key 0 is
// selected and there is no current position.
SHORT IsamIndexOpen(const char* name, WORD mode, SHORT* slot);
// Opens an index file that lives in memory only, as a newly created one would be opened with
// kIsamWrite, kIsamExclusive, kIsamIndexDeferNodes and kIsamIndexDeferHead: a tree is built
// there apart from the file it is meant for and then moved into it (IsamMoveTree). Its nodes
// are never freed, and nothing of it reaches the node cache or any file, so one thread per
// in-memory file may change its tree while others change theirs; opening and closing stay with
// one thread. -104 when the in-memory slots are all taken.
SHORT IsamIndexOpenInMemory(SHORT* slot);
// Closes an index file and drops its cached nodes (or keeps them for its next open, see
// IsamRetainCachedNodes); nodes and head it was told to defer are written first (a failure
// to write them fails the close, which closes the file even so).
SHORT IsamIndexClose(SHORT slot);
// The handle-table slot of an index file's file; -1 for one held in memory or no such slot.
SHORT IsamIndexHandleSlot(SHORT slot);
// Selects key number `key` (0 to 255) for the operations that follow; with `forget` set a
// change of key also drops the current position. Selecting the selected key does nothing.
SHORT IsamSetFileOption(SHORT slot, SHORT key, int forget);
// Reads the head and the selected key record again after another process may have changed a
// shared file; with `drop` set the whole node cache is emptied. Exclusive files are left alone.
SHORT IsamIndexRefresh(SHORT slot, int drop);
// After a change that failed, trusts nothing kept of any open index file (a lost disk undoes
// writes outside the engine, in files other than the one that failed too): their key records
// are read again, and their nodes are not kept at the close.
void IsamIndexDoubtAll();
// The index error word.
SHORT IsamIndexResult();

// For the node cache and the trees.
// Stores `code` in the index error word and returns -1.
SHORT IsamIndexFail(SHORT code);
// Clears the index error word and returns 0.
SHORT IsamIndexClear();
// The open index file of `slot`, made current; null with -105 when there is none.
IsamIndexFile* IsamIndexLookup(SHORT slot);
// The current index file.
IsamIndexFile* IsamIndexCurrent();
// Write the head, and the selected key record, of the current file (-123 on failure).
SHORT IsamWriteIndexHead();
SHORT IsamWriteKeyRecord();
// True when `offset` can be the offset of a node: a multiple of 2,048 past the head.
bool IsamIsNodeOffset(DWORD offset);
