#include "data/engine/index_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/node_cache.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;

class IndexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(IsamIndexInit(), 0);
    name = scratch.Path("t.idx");
  }
  SHORT CreateAndOpen(WORD mode = kExclusiveWrite) {
    EXPECT_EQ(IsamIndexCreate(name.c_str()), 0);
    SHORT slot = -1;
    EXPECT_EQ(IsamIndexOpen(name.c_str(), mode, &slot), 0);
    return slot;
  }
  std::string Bytes() { return ReadWholeFile(name); }
  ScratchFolder scratch;
  std::string name;
};

TEST_F(IndexFile, ANewIndexFileIsExactlyItsHead) {
  ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
  std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 4096u);
  std::string expected(4096, '\0');
  expected.replace(256, 18, std::string("\xBB\xBB\x00\x00\x10\x00\x00\x00\x00\x00\x00\x00\x0F\xFF\x00\x00\x0F\xFF", 18));
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(IsamIndexCreate(name.c_str()), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxExists);
}

TEST_F(IndexFile, NodesLandAfterTheHeadAndTheFileGrowsTwoNodesAtATime) {
  SHORT slot = CreateAndOpen();
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 8192u);
  EXPECT_EQ(bytes.substr(8190), "\xFE\xFE");
  EXPECT_EQ(BigEndianAt(bytes, 274, 4), 4096u);  // root of key 0
  EXPECT_EQ(BigEndianAt(bytes, 280, 2), 1u);     // height
  EXPECT_EQ(BigEndianAt(bytes, 266, 4), 6143u);
  EXPECT_EQ(BigEndianAt(bytes, 270, 4), 8191u);
  // The first leaf: its own offset, 6 bytes in use, level 0, one sentinel.
  EXPECT_EQ(bytes.substr(4096, 18), std::string("\x00\x00\x10\x00\x00\x06\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\x7F\x06\x06", 18));

  ASSERT_EQ(IsamSetFileOption(slot, 1, 1), 0);
  ASSERT_EQ(IsamIndexCreateTree(slot, 1), 0);
  bytes = Bytes();
  EXPECT_EQ(bytes.size(), 8192u);
  EXPECT_EQ(BigEndianAt(bytes, 282, 4), 6144u);
  EXPECT_EQ(BigEndianAt(bytes, 286, 2), 1u);  // duplicates
  EXPECT_EQ(BigEndianAt(bytes, 266, 4), 8191u);

  ASSERT_EQ(IsamSetFileOption(slot, 2, 1), 0);
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  bytes = Bytes();
  EXPECT_EQ(bytes.size(), 12288u);
  EXPECT_EQ(bytes.substr(12286), "\xFE\xFE");
  EXPECT_EQ(BigEndianAt(bytes, 290, 4), 8192u);
  EXPECT_EQ(IsamIndexClose(slot), 0);
}

TEST_F(IndexFile, OpenFailuresHaveTheirCodes) {
  SHORT slot = 7;
  EXPECT_EQ(IsamIndexOpen(name.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxMissing);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(IsamIndexOpen(scratch.Path("none/t.idx").c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxMissing);

  ASSERT_TRUE(WriteWholeFile(name, std::string(4096, '\0')));
  EXPECT_EQ(IsamIndexOpen(name.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNotIndexFile);

  ASSERT_EQ(std::remove(name.c_str()), 0);
  SHORT held = CreateAndOpen();
  EXPECT_EQ(IsamIndexOpen(name.c_str(), 1, &slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxAccessRefused);
  EXPECT_EQ(IsamIndexClose(held), 0);

  for (SHORT bad : {SHORT(-1), SHORT(kIndexFileSlots), SHORT(kIndexFileSlots - 1)}) {
    EXPECT_EQ(IsamIndexClose(bad), -1);
    EXPECT_EQ(IsamIndexResult(), kIdxBadSlot);
    EXPECT_EQ(IsamSetFileOption(bad, 0, 0), -1);
    EXPECT_EQ(IsamIndexResult(), kIdxBadSlot);
  }
}

TEST_F(IndexFile, TheTableHasALimit) {
  ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
  SHORT slots[kIndexFileSlots];
  for (SHORT& slot : slots) ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite, &slot), 0);
  SHORT extra;
  EXPECT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite, &extra), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxTableFull);
  for (SHORT slot : slots) EXPECT_EQ(IsamIndexClose(slot), 0);
}

TEST_F(IndexFile, TreeChangesNeedTheRightAccess) {
  SHORT slot = CreateAndOpen();
  EXPECT_EQ(IsamSetFileOption(slot, 256, 0), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxBadKeyNumber);
  EXPECT_EQ(IsamSetFileOption(slot, -1, 0), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxBadKeyNumber);
  EXPECT_EQ(IsamIndexDropTree(slot), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoTree);
  EXPECT_EQ(IsamIndexInsert(slot, "k", 1, 10), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoTree);
  char key[128];
  int length;
  LONG position;
  EXPECT_EQ(IsamIndexRead(slot, kIndexFirst, nullptr, 0, 0, key, &length, &position), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoTree);
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  EXPECT_EQ(IsamIndexCreateTree(slot, 0), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxTreeExists);
  EXPECT_EQ(IsamIndexRead(slot, 14, "k", 1, 1, key, &length, &position), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxBadMode);
  EXPECT_EQ(IsamIndexClose(slot), 0);

  SHORT shared;
  ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite, &shared), 0);
  ASSERT_EQ(IsamSetFileOption(shared, 1, 0), 0);
  EXPECT_EQ(IsamIndexCreateTree(shared, 0), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoWriteAccess);
  ASSERT_EQ(IsamSetFileOption(shared, 0, 0), 0);
  EXPECT_EQ(IsamIndexDropTree(shared), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoWriteAccess);
  EXPECT_EQ(IsamIndexInsert(shared, "k", 1, 10), 0);
  EXPECT_EQ(IsamIndexClose(shared), 0);

  SHORT readOnly;
  ASSERT_EQ(IsamIndexOpen(name.c_str(), 0, &readOnly), 0);
  EXPECT_EQ(IsamIndexInsert(readOnly, "j", 1, 10), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoWriteAccess);
  EXPECT_EQ(IsamIndexDelete(readOnly, "k", 1, 10), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxNoWriteAccess);
  EXPECT_EQ(IsamIndexRead(readOnly, kIndexFirst, nullptr, 0, 0, key, &length, &position), 0);
  EXPECT_EQ(std::string(key, length), "k");
  EXPECT_EQ(IsamIndexClose(readOnly), 0);
}

TEST_F(IndexFile, FreedNodesComeBackLastInFirstOut) {
  SHORT slot = CreateAndOpen();
  ASSERT_NE(IsamIndexLookup(slot), nullptr);
  DWORD a, b, c, d;
  ASSERT_EQ(IsamAllocNode(&a), 0);
  ASSERT_EQ(IsamAllocNode(&b), 0);
  EXPECT_EQ(a, 4096u);
  EXPECT_EQ(b, 6144u);
  NodeImage node{};
  node.link = a;
  ASSERT_EQ(IsamFreeNode(node), 0);
  node.link = b;
  ASSERT_EQ(IsamFreeNode(node), 0);
  std::string bytes = Bytes();
  EXPECT_EQ(BigEndianAt(bytes, 262, 4), b);
  EXPECT_EQ(BigEndianAt(bytes, b, 4), a);             // next free
  EXPECT_EQ(BigEndianAt(bytes, b + 4, 2), 0u);        // no entries
  EXPECT_EQ(BigEndianAt(bytes, b + 6, 2), 0xFFFFu);   // marked free
  EXPECT_EQ(FreeNodeCount(bytes), 2);
  ASSERT_EQ(IsamAllocNode(&c), 0);
  ASSERT_EQ(IsamAllocNode(&d), 0);
  EXPECT_EQ(c, b);
  EXPECT_EQ(d, a);
  EXPECT_EQ(BigEndianAt(Bytes(), 262, 4), 0u);
  EXPECT_EQ(IsamIndexClose(slot), 0);
}

TEST_F(IndexFile, ADroppedTreeKeepsItsNodesOffTheFreeList) {
  SHORT slot = CreateAndOpen();
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  ASSERT_EQ(IsamIndexDropTree(slot), 0);
  EXPECT_EQ(BigEndianAt(Bytes(), 274, 4), 0u);
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  std::string bytes = Bytes();
  EXPECT_EQ(BigEndianAt(bytes, 274, 4), 6144u);
  EXPECT_EQ(BigEndianAt(bytes, 262, 4), 0u);
  EXPECT_EQ(IsamIndexClose(slot), 0);
}

TEST_F(IndexFile, CachedNodesBelongToOneOpenFile) {
  ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
  SHORT writer;
  ASSERT_EQ(IsamIndexOpen(name.c_str(), kExclusiveWrite, &writer), 0);
  ASSERT_EQ(IsamIndexCreateTree(writer, 0), 0);
  ASSERT_EQ(IsamIndexInsert(writer, "a", 1, 1), 0);
  ASSERT_EQ(IsamIndexClose(writer), 0);

  SHORT first, second;
  ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite, &first), 0);
  ASSERT_EQ(IsamIndexOpen(name.c_str(), kIsamWrite, &second), 0);
  char key[128];
  int length;
  LONG position;
  ASSERT_EQ(IsamIndexRead(first, kIndexFirst, nullptr, 0, 0, key, &length, &position), 0);
  EXPECT_EQ(IsamCachedNodeCount(first), 1);
  EXPECT_EQ(IsamCachedNodeCount(second), 0);
  ASSERT_EQ(IsamIndexRead(second, kIndexFirst, nullptr, 0, 0, key, &length, &position), 0);
  EXPECT_EQ(IsamCachedNodeCount(second), 1);

  // A refresh with the drop flag empties the cache of every file.
  ASSERT_EQ(IsamIndexRefresh(first, 1), 0);
  EXPECT_EQ(IsamCachedNodeCount(first), 0);
  EXPECT_EQ(IsamCachedNodeCount(second), 0);

  // What one open file changes, the other sees after its refresh.
  ASSERT_EQ(IsamIndexInsert(first, "b", 1, 2), 0);
  ASSERT_EQ(IsamIndexRefresh(second, 1), 0);
  ASSERT_EQ(IsamIndexRead(second, kIndexLast, nullptr, 0, 0, key, &length, &position), 0);
  EXPECT_EQ(std::string(key, length), "b");
  EXPECT_EQ(IsamIndexClose(second), 0);
  EXPECT_EQ(IsamCachedNodeCount(second), 0);
  EXPECT_EQ(IsamIndexClose(first), 0);
}

TEST_F(IndexFile, TheCacheGivesUpLeavesBeforeInnerNodes) {
  SHORT slot = CreateAndOpen();
  ASSERT_EQ(IsamIndexCreateTree(slot, 0), 0);
  // Long keys: more leaves than the cache holds, under fewer inner nodes than it holds.
  const int keys = kNodeCacheEntries * 16;
  for (int i = 0; i < keys; ++i) {
    std::string key = std::string(120, 'c') + std::to_string(100000 + i);
    ASSERT_EQ(IsamIndexInsert(slot, key.data(), static_cast<int>(key.size()), i + 1), 0);
  }
  ASSERT_EQ(IsamIndexClose(slot), 0);
  std::string bytes = Bytes();
  ASSERT_GE(BigEndianAt(bytes, 280, 2), 3u);
  std::vector<unsigned> inner = {static_cast<unsigned>(BigEndianAt(bytes, 274, 4))};
  int leaves = 0;
  unsigned firstLeaf = 0, lastLeaf = 0;
  for (size_t next = 0; next < inner.size(); ++next) {
    unsigned node = inner[next];
    for (unsigned at = 0, used = BigEndianAt(bytes, node + 4, 2); at < used;) {
      const unsigned char* entry = reinterpret_cast<const unsigned char*>(bytes.data()) + node + 12 + at;
      unsigned child = entry[0] | (entry[1] << 8) | (entry[2] << 16) | (unsigned(entry[3]) << 24);
      if (BigEndianAt(bytes, child + 6, 2) > 0) inner.push_back(child);
      else if (++leaves == 1) firstLeaf = child;
      if (BigEndianAt(bytes, child + 6, 2) == 0) lastLeaf = child;
      at += entry[4];
    }
  }
  ASSERT_LT(inner.size(), size_t(kNodeCacheEntries));
  ASSERT_GT(leaves, kNodeCacheEntries);

  ASSERT_EQ(IsamIndexOpen(name.c_str(), kExclusiveWrite, &slot), 0);
  char key[128];
  int length;
  LONG position;
  int entries = 0;
  for (int mode = kIndexFirst; IsamIndexRead(slot, mode, nullptr, 0, 0, key, &length, &position) == 0; mode = kIndexNext)
    ++entries;
  EXPECT_EQ(entries, keys);
  EXPECT_EQ(IsamCachedNodeCount(slot), kNodeCacheEntries);
  for (unsigned node : inner) EXPECT_TRUE(IsamIsNodeCached(slot, node)) << node;
  // Of the leaves, those read last stay.
  EXPECT_TRUE(IsamIsNodeCached(slot, lastLeaf));
  EXPECT_FALSE(IsamIsNodeCached(slot, firstLeaf));
  EXPECT_EQ(IsamIndexClose(slot), 0);
  EXPECT_EQ(IsamCachedNodeCount(slot), 0);
}

TEST_F(IndexFile, EraseRefusesAFileInUse) {
  SHORT slot = CreateAndOpen(kIsamWrite);
  EXPECT_EQ(IsamIndexErase(name.c_str()), -1);
  EXPECT_EQ(IsamIndexResult(), kIoAccessRefused);
  EXPECT_EQ(IsamIndexClose(slot), 0);
  EXPECT_EQ(IsamIndexErase(name.c_str()), 0);
  EXPECT_EQ(IsamIndexErase(name.c_str()), -1);
  EXPECT_EQ(IsamIndexResult(), kIoFileNotFound);
}

}  // namespace
