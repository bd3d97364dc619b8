/*
 * Drives the key trees of an index file through the IsamIndex calls on a real file in a scratch
 * folder, checking what reads return, which error is reported and what reaches the disk. The
 * fixture opens one index file exclusively per test, and its helpers work on the key selected
 * last, so a test calls Tree before it inserts or reads. Searches set a current position from
 * which next and previous go on, so the order of reads within a test matters. The structural tests
 * also read the file's bytes back to confirm the tree after splits, merges and deletes.
 */
#include "data/engine/key_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

struct Found {
  SHORT status;
  std::string key;
  LONG position;
};

// gtest runs TearDown before it destroys the members, so the index is closed before scratch goes.
class KeyTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(IsamIndexInit(), 0);
    name = scratch.Path("k.idx");
    ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
    ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite | kIsamExclusive, &slot), 0);
  }
  void TearDown() override { EXPECT_EQ(IsamIndexClose(slot), 0); }

  // IsamIndexCreateTree takes no key number: it makes the tree for the key selected just before,
  // so the two calls cannot be swapped.
  void Tree(int key, bool duplicates) {
    ASSERT_EQ(IsamSetFileOption(slot, static_cast<SHORT>(key), 1), 0);
    ASSERT_EQ(IsamIndexCreateTree(slot, duplicates), 0);
  }
  SHORT Insert(const std::string& key, LONG position) {
    return IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), position);
  }
  SHORT Delete(const std::string& key, LONG position) {
    return IsamIndexDelete(slot, key.data(), static_cast<int>(key.size()), position);
  }
  // The buffer holds 128 bytes, the longest key the tree takes; a higher limit needs a larger
  // buffer. A failed read gives an empty key, since length may still be -1 and would make the
  // string constructor throw.
  Found Read(int mode, const std::string& key = "", LONG position = 0) {
    char out[128];
    int length = -1;
    LONG at = 0;
    SHORT status = IsamIndexRead(slot, mode, key.data(), static_cast<int>(key.size()), position, out, &length, &at);
    return {status, status ? "" : std::string(out, length), at};
  }
  // Reads the file while the slot is still open, so the check sees what the engine has written
  // out, not what it holds in memory.
  std::string Check(int key) { return CheckTree(ReadWholeFile(name), key).problem; }

  ScratchFolder scratch;
  std::string name;
  SHORT slot = -1;
};

TEST_F(KeyTree, AnEmptyTreeHasNoEntryAndNoCurrentPosition) {
  Tree(0, false);
  for (int mode : {kIndexFirst, kIndexLast, kIndexEqual, kIndexAtOrAfter, kIndexBefore}) {
    EXPECT_EQ(Read(mode, "x", 1).status, -1) << mode;
    EXPECT_EQ(IsamIndexResult(), kIdxNoEntry) << mode;
  }
  // The failed searches above left no position to move from, which is reported apart from a search
  // that finds nothing.
  EXPECT_EQ(Read(kIndexNext).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoCurrent);
  EXPECT_EQ(Read(kIndexPrevious).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoCurrent);
}

TEST_F(KeyTree, AMissingKeyDropsTheCurrentPosition) {
  Tree(0, false);
  ASSERT_EQ(Insert("b", 20), 0);
  ASSERT_EQ(Read(kIndexFirst).status, 0);
  EXPECT_EQ(Read(kIndexEqual, "a").status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
  // Had the position on "b" survived the failed search, next would run off the end and report
  // kIdxNoEntry; kIdxNoCurrent shows that it was dropped.
  EXPECT_EQ(Read(kIndexNext).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoCurrent);
}

TEST_F(KeyTree, WithoutDuplicatesAKeyIsThereOnce) {
  Tree(0, false);
  ASSERT_EQ(Insert("key", 100), 0);
  EXPECT_EQ(Insert("key", 200), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxDuplicate);
  Found f = Read(kIndexEqual, "key");
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.position, 100);
  // The position takes no part: modes 9 to 13 behave as 4 to 8.
  EXPECT_EQ(Read(kIndexEqualPosition, "key", 555).position, 100);
  // The entry was stored with position 100, yet 999 deletes it: without duplicates the key alone
  // identifies an entry.
  EXPECT_EQ(Delete("key", 999), 0);
  EXPECT_EQ(Read(kIndexFirst).status, -1);
}

TEST_F(KeyTree, DuplicatesAreOrderedByPosition) {
  Tree(0, true);
  ASSERT_EQ(Insert("dup", 300), 0);
  ASSERT_EQ(Insert("dup", 100), 0);
  // With duplicates allowed, only the pair of key and position must be unique, so a second "dup"
  // at 300 is refused while 200 is taken.
  EXPECT_EQ(Insert("dup", 300), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxDuplicate);
  ASSERT_EQ(Insert("dup", 200), 0);
  ASSERT_EQ(Insert("duo", 900), 0);
  Found f = Read(kIndexEqual, "dup");
  EXPECT_EQ(f.key, "dup");
  EXPECT_EQ(f.position, 100);
  EXPECT_EQ(Read(kIndexNext).position, 200);
  EXPECT_EQ(Read(kIndexNext).position, 300);
  EXPECT_EQ(Read(kIndexNext).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
  // The tree now runs duo 900, dup 100, dup 200, dup 300. The position modes look for one exact
  // pair, so 250 is not found. The plain modes treat all entries of a key as a group: before "dup"
  // skips the three to reach duo 900, at or before lands on the last of them, and after "duo" on
  // the first.
  EXPECT_EQ(Read(kIndexEqualPosition, "dup", 200).position, 200);
  EXPECT_EQ(Read(kIndexEqualPosition, "dup", 250).status, -1);
  EXPECT_EQ(Read(kIndexAfterPosition, "dup", 200).position, 300);
  EXPECT_EQ(Read(kIndexBeforePosition, "dup", 200).position, 100);
  EXPECT_EQ(Read(kIndexBefore, "dup").position, 900);
  EXPECT_EQ(Read(kIndexAtOrBefore, "dup").position, 300);
  EXPECT_EQ(Read(kIndexAfter, "duo").position, 100);
}

TEST_F(KeyTree, KeysOfDifferentLengthsKeepKeyOrderWithDuplicates) {
  // A key that is a prefix of another sorts first whatever the positions appended to them.
  Tree(0, true);
  // The explicit length keeps the zero byte in the key. Were the appended position compared as
  // further key bytes, the leading 0x7F of 0x7F000000 would outrank that zero and put "ab" after
  // "ab\0".
  ASSERT_EQ(Insert(std::string("ab\0", 3), 1), 0);
  ASSERT_EQ(Insert("ab", 5), 0);
  ASSERT_EQ(Insert("ab", 0x7F000000), 0);
  Found f = Read(kIndexEqual, "ab");
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.position, 5);
  EXPECT_EQ(Read(kIndexNext).position, 0x7F000000);
  EXPECT_EQ(Read(kIndexNext).key, std::string("ab\0", 3));
  EXPECT_EQ(Check(0), "");
}

TEST_F(KeyTree, KeyLengthsAndPositionsAreChecked) {
  Tree(0, true);
  EXPECT_EQ(Insert(std::string(128, 'k'), 1), 0);
  EXPECT_EQ(Read(kIndexEqual, std::string(128, 'k')).key, std::string(128, 'k'));
  EXPECT_EQ(Insert(std::string(129, 'k'), 1), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxKeyTooLong);
  EXPECT_EQ(Read(kIndexEqual, std::string(129, 'k')).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxKeyTooLong);
  for (LONG bad : {0, -1}) {
    EXPECT_EQ(Insert("p", bad), -1);
    EXPECT_EQ(IsamIndexResult(), kIdxBadPosition);
    EXPECT_EQ(Read(kIndexAtOrAfterPosition, "p", bad).status, -1);
    EXPECT_EQ(IsamIndexResult(), kIdxBadPosition);
  }
  // Without duplicates an empty key could not be told from the end of the tree.
  Tree(1, false);
  // An empty key is reported with the same code as one that is too long.
  EXPECT_EQ(Insert("", 1), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxKeyTooLong);
}

TEST_F(KeyTree, NextAndPreviousFindTheirWayAfterTheCurrentEntryIsDeleted) {
  Tree(0, false);
  // Each letter's character code doubles as its position, which keeps the positions above zero.
  for (char c = 'a'; c <= 'e'; ++c) ASSERT_EQ(Insert(std::string(1, c), c), 0);
  ASSERT_EQ(Read(kIndexEqual, "c").status, 0);
  ASSERT_EQ(Delete("c", 'c'), 0);
  EXPECT_EQ(Read(kIndexNext).key, "d");
  ASSERT_EQ(Read(kIndexEqual, "b").status, 0);
  ASSERT_EQ(Delete("b", 'b'), 0);
  EXPECT_EQ(Read(kIndexPrevious).key, "a");
  EXPECT_EQ(Read(kIndexPrevious).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
}

TEST_F(KeyTree, SelectingTheSelectedKeyKeepsThePosition) {
  Tree(0, false);
  ASSERT_EQ(Insert("a", 1), 0);
  ASSERT_EQ(Insert("b", 2), 0);
  ASSERT_EQ(Read(kIndexFirst).status, 0);
  ASSERT_EQ(IsamSetFileOption(slot, 0, 1), 0);
  EXPECT_EQ(Read(kIndexNext).key, "b");
  // Another key with the forget flag drops it.
  ASSERT_EQ(IsamSetFileOption(slot, 1, 1), 0);
  ASSERT_EQ(IsamSetFileOption(slot, 0, 1), 0);
  EXPECT_EQ(Read(kIndexNext).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoCurrent);
  // Without it, the position of key 0 stays for when key 0 is selected again.
  ASSERT_EQ(Read(kIndexFirst).status, 0);
  ASSERT_EQ(IsamSetFileOption(slot, 1, 0), 0);
  ASSERT_EQ(IsamSetFileOption(slot, 0, 0), 0);
  EXPECT_EQ(Read(kIndexNext).key, "b");
}

TEST_F(KeyTree, AFullRootSplitsUnderANewRoot) {
  Tree(0, false);
  std::string bytes;
  LONG position = 1;
  std::string key;
  // Keys ascend because the number keeps four digits, so the last one inserted is also the last in
  // the tree. The file is read again after each insert to stop at the very insert that splits the
  // root, when the field at 280 goes from 1 to 2.
  do {
    key = std::string(100, 'k') + std::to_string(1000 + position);
    ASSERT_EQ(Insert(key, position++), 0);
    bytes = ReadWholeFile(name);
  } while (BigEndianAt(bytes, 280, 2) == 1);
  EXPECT_EQ(BigEndianAt(bytes, 280, 2), 2u);
  unsigned root = BigEndianAt(bytes, 274, 4);
  // The new root holds the separator and the sentinel.
  unsigned used = BigEndianAt(bytes, root + 4, 2);
  unsigned separator = static_cast<unsigned char>(bytes[root + 12 + 4]);
  // An entry takes its key length plus 6 bytes, so the used count covers the separator's entry and
  // leaves the sentinel out.
  EXPECT_EQ(used, separator + 6);
  EXPECT_EQ(Check(0), "");
  EXPECT_EQ(Read(kIndexLast).key, key);
}

TEST_F(KeyTree, EmptyingATreeKeepsItsHeightAndTheRightmostLeaf) {
  Tree(0, false);
  auto keyOf = [](int i) { return std::string(120, 'e') + std::to_string(10000 + i); };
  for (int i = 0; i < 400; ++i) ASSERT_EQ(Insert(keyOf(i), i + 1), 0);
  std::string bytes = ReadWholeFile(name);
  TreeReport full = CheckTree(bytes, 0);
  ASSERT_EQ(full.problem, "");
  // Three levels are needed so that the deletes below also empty nodes between the root and the
  // leaves.
  ASSERT_GE(full.height, 3);
  EXPECT_EQ(full.entries, 400);
  // From the middle outwards, so that leaves empty, merge and lose their last entries.
  for (int i = 200, j = 199; i < 400 || j >= 0; ++i, --j) {
    if (i < 400) {
      ASSERT_EQ(Delete(keyOf(i), i + 1), 0) << i;
    }
    if (j >= 0) {
      ASSERT_EQ(Delete(keyOf(j), j + 1), 0) << j;
    }
  }
  bytes = ReadWholeFile(name);
  TreeReport empty = CheckTree(bytes, 0);
  EXPECT_EQ(empty.problem, "");
  EXPECT_EQ(empty.height, full.height);
  EXPECT_EQ(empty.nodes, full.height);  // the rightmost path, each node a lone sentinel
  EXPECT_EQ(empty.entries, 0);
  // Nodes in the tree and nodes on the free list add up to all nodes in the file, so a node lost
  // by a merge would show here.
  EXPECT_EQ(empty.nodes + FreeNodeCount(bytes), NodeCount(bytes));
  EXPECT_EQ(Read(kIndexFirst).status, -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoEntry);
}

// Keys past the last entry take a shortcut down the rightmost nodes; a rightmost leaf left
// holding only its sentinel beside a full neighbour must still send a smaller key to where a
// search puts it. Two-byte keys make eight-byte entries: 254 fill a leaf to 2,032 bytes, too
// many for the sentinel to merge into.
TEST_F(KeyTree, AKeyBelowTheLastGoesWhereASearchPutsItWhenTheRightmostLeafIsEmpty) {
  Tree(0, false);
  // The high byte comes first so that byte order equals number order: 255 is 00 FF and sorts
  // before 256, 01 00.
  auto keyOf = [](int i) { return std::string{static_cast<char>(i >> 8), static_cast<char>(i & 0xFF)}; };
  // Even keys in ascending order until the first leaf splits: 128 entries stay on the left.
  int even = 0;
  while (CheckTree(ReadWholeFile(name), 0).height < 2) {
    ASSERT_EQ(Insert(keyOf(even), even + 1), 0);
    even += 2;
  }
  // The left leaf holds the 128 even keys 0 to 254. The odd keys 1 to 251 add 126 more, which
  // makes the 254 entries that fill it; 253 is left out for the insert under test. Deleting the
  // even keys from 256 up then empties the right leaf.
  for (int odd = 1; odd < 252; odd += 2) ASSERT_EQ(Insert(keyOf(odd), odd + 1), 0) << odd;
  for (int i = 256; i < even; i += 2) ASSERT_EQ(Delete(keyOf(i), i + 1), 0) << i;
  std::string bytes = ReadWholeFile(name);
  TreeReport before = CheckTree(bytes, 0);
  ASSERT_EQ(before.problem, "");
  ASSERT_EQ(before.nodes, 3) << "a root, a full leaf and a leaf of only its sentinel";
  ASSERT_EQ(Read(kIndexLast).key, keyOf(254));

  ASSERT_EQ(Insert(keyOf(253), 254), 0);
  // Key 254 sits in the left leaf. Sent to the empty right leaf instead, this insert would meet no
  // equal key and wrongly succeed.
  EXPECT_EQ(Insert(keyOf(254), 999), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxDuplicate);
  ASSERT_EQ(Insert(keyOf(300), 301), 0);
  EXPECT_EQ(Check(0), "");
  EXPECT_EQ(Read(kIndexEqual, keyOf(253)).position, 254);
  EXPECT_EQ(Read(kIndexNext).key, keyOf(254));
  EXPECT_EQ(Read(kIndexNext).key, keyOf(300));
}

}  // namespace
