// Nodes of the current index file: cached node images shared by all open index files
// (written through, so the file is always up to date; a file that defers its nodes keeps them
// apart, in memory, until it closes), allocation from the free list or by growing the file,
// and freeing. Failures store their code in the index error word.
//
// The cache holds 1,024 nodes, enough for the inner nodes and most leaves of the trees of a
// few hundred thousand records; when it is full the least recently used node of the lowest
// level cached goes, so leaves go first and the upper levels stay.
//
// Every node read from a file is checked before use: its own offset, its level, its byte
// count and the lengths of its entries must agree, so a damaged file gives -124 and never a
// read outside a node.
#pragma once

#include "data/engine/index_format.h"

inline constexpr int kNodeCacheEntries = 1024;

// The byte positions of a node's entries, in order: a search halves over them.
struct NodeEntryStarts {
  WORD count = 0;
  WORD at[kNodeEntryBytes / kSentinelBytes + 1];
};

// Marks every cache entry free.
void IsamNodeCacheInit();
// The image of the node at `offset`, read for `level`, through the cache; null on failure.
// The image stays valid until the next node operation.
const NodeImage* IsamGetNode(int level, DWORD offset);
// A copy of a node into `out`, from the cache if it holds it, else from the file (without
// caching it).
SHORT IsamReadNode(int level, DWORD offset, NodeImage& out);
// IsamGetNode, with the starts of the node's entries, kept with the image (found once after
// each change of the node rather than at every search); both valid as long as the image.
const NodeImage* IsamGetNodeEntries(int level, DWORD offset, const NodeEntryStarts** starts);
// Writes a node at its own offset, and updates its cached copy. A file opened with
// kIsamIndexDeferNodes keeps the image in memory until IsamWriteDeferredNodes.
SHORT IsamWriteNode(const NodeImage& node);
// IsamWriteNode for a node that differs from its last image only by one entry of `length`
// bytes inserted at byte `at`: the starts of its entries are carried over, not found again.
SHORT IsamWriteNodeInserted(const NodeImage& node, int at, int length);
// Inserts the `length` bytes of `entry` at byte `at` of a node that a file deferring its nodes
// keeps, in place (such a file keeps nothing for undoing a change). False, changing nothing,
// when the current file does not defer its nodes or the entry does not fit in the node.
bool IsamInsertIntoKeptNode(int level, DWORD offset, int at, const BYTE* entry, int length);
// Writes the kept images of the current file's nodes, in file order, as the file would hold
// them had every write gone through.
SHORT IsamWriteDeferredNodes();
// From here on the node writes of the index file in `slot` are gathered: a write of the node
// right after the one gathered last joins it, and the run goes to the file in one transfer
// when any other transfer of the file comes, or at IsamSendNodeWrites. The file receives the
// same bytes in the same order as without gathering, in fewer transfers; the cache holds each
// node as written at once. The head, the key records and the first image of each node written
// are kept as the gathering found them.
void IsamGatherNodeWrites(SHORT slot);
// Ends the gathering: sends what is gathered. With `putBack`, or when a transfer of a run
// failed since the gathering began (the run may have reached the file in part), puts the
// nodes, head and key records back as the gathering found them, in the file as far as it lets
// it and in memory, and returns -1 (kIdxWriteFailed).
SHORT IsamSendNodeWrites(SHORT slot, bool putBack = false);
// Sends the current file's gathered nodes, before a transfer of the file by other means.
SHORT IsamSendGatheredNodes();
// Keeps the selected key's record as the gathering found it, before it is written.
void IsamKeepGatheredKeyRecord();
// Takes a node off the free list, or grows the file; `offset` receives it.
SHORT IsamAllocNode(DWORD* offset);
// Moves the tree selected in the in-memory file `from` (IsamIndexOpenInMemory), with every node
// that file keeps, into the selected key of the current file, which defers its nodes and has
// no tree there yet: the current file allocates the nodes in the order `from` did, and the
// links follow. `from` is left without nodes. The current file then holds what it would had it
// built the tree itself.
SHORT IsamMoveTree(SHORT from);
// Puts a node on the free list (its cached copy is dropped).
SHORT IsamFreeNode(const NodeImage& node);
// Starts a change of the current file's tree: until IsamEndNodeChange the first image of every
// node written or freed (none of a file that defers its nodes), the head and the selected key
// record are kept.
void IsamBeginNodeChange();
// Ends the change begun last. With `failed` set, writes back, as far as the file lets it, the
// kept nodes, head and key record, and puts them back in memory; the error word is kept.
void IsamEndNodeChange(bool failed);
// Drops the cached nodes of one index file slot, or of every file for -1. A slot's deferred
// nodes go with it only when `slot` names it.
void IsamDropCachedNodes(SHORT slot);
// Keeps the cached nodes of a slot about to close for a later open of the same file, when
// nothing but the slot wrote the file since they were read (IsamFileUnchanged). Sixteen files
// are kept so, the longest kept going first; their nodes leave the cache as others do.
void IsamRetainCachedNodes(SHORT slot);
// Gives a newly opened slot the nodes kept at the last close of its file when its identity,
// length, last write time and engine write count are still those of then; otherwise they go.
void IsamAdoptRetainedNodes(SHORT slot);
// Cached nodes of a slot, and whether a slot's node is cached (for tests of the cache rules).
int IsamCachedNodeCount(SHORT slot);
bool IsamIsNodeCached(SHORT slot, DWORD offset);
