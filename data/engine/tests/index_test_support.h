// Reading index files byte by byte in tests, independently of the engine's own code: the
// head, the key records, the free list, and a structural check of a whole tree; and, through
// the engine, the entries of an open file's selected tree.
#pragma once

#include <string>

#include "platform/base/types.h"

// The big-endian value of `width` bytes at `offset` of `bytes`.
unsigned BigEndianAt(const std::string& bytes, size_t offset, int width);
// Puts `value` as `width` big-endian bytes at `offset` of `bytes`.
void PutBigEndian(std::string& bytes, size_t offset, unsigned value, int width);

struct TreeReport {
  std::string problem;  // empty when the tree is sound
  int nodes = 0;
  int height = 0;
  int entries = 0;  // leaf entries without the sentinel
};

// Checks the tree of `key` in the index file `bytes`: node offsets, levels and byte counts;
// entries in strictly ascending order within and across nodes; every inner entry a copy of
// its child's last entry; sentinels exactly at the end of the rightmost nodes.
TreeReport CheckTree(const std::string& bytes, int key);
// Nodes on the free list (each must be marked free), or -1 when the list is damaged.
int FreeNodeCount(const std::string& bytes);
// Nodes the head says the file holds.
int NodeCount(const std::string& bytes);

// Every entry of the selected tree of the open index file `slot` in order, read through the
// engine, as "key@position " items.
std::string WalkSelectedTree(SHORT slot);
