// Trees grown in in-memory index files, each on a thread of its own, and moved into a file that
// defers its nodes give that file the bytes of the same trees grown in it one after the other;
// an in-memory file takes no slot of the files on disk and frees no node.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/node_cache.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;
constexpr int kRecords = 3000;

// Key 0 is scattered and unique, key 1 repeats its values: both split past their roots.
std::string KeyOf(int key, int record) {
  std::string scattered = std::string(40, 'k') + std::to_string((record * 7919) % 3001);
  return key == 0 ? scattered : scattered.substr(0, 41) + std::to_string(record % 7);
}

// Grows the tree of `key` in `slot`, record by record.
SHORT Grow(SHORT slot, int key) {
  if (IsamIndexCreateTree(slot, key == 1)) return IsamIndexResult();
  for (int record = 1; record <= kRecords; ++record) {
    std::string k = KeyOf(key, record);
    if (IsamIndexInsert(slot, k.data(), static_cast<int>(k.size()), record)) return IsamIndexResult();
  }
  return 0;
}

TEST(InMemoryIndex, TreesGrownApartOnThreadsAndMovedInAreTheTreesGrownInPlace) {
  ASSERT_EQ(IsamIndexInit(), 0);
  ScratchFolder scratch;
  std::string through = scratch.Path("through.idx");
  std::string moved = scratch.Path("moved.idx");
  ASSERT_EQ(IsamIndexCreate(through.c_str()), 0);
  ASSERT_EQ(IsamIndexCreate(moved.c_str()), 0);

  SHORT reference;
  ASSERT_EQ(IsamIndexOpen(through.c_str(), kExclusiveWrite, &reference), 0);
  for (int key = 0; key < 2; ++key) {
    ASSERT_EQ(IsamSetFileOption(reference, static_cast<SHORT>(key), 1), 0);
    ASSERT_EQ(Grow(reference, key), 0) << key;
  }
  std::string walked[2];
  for (int key = 0; key < 2; ++key) {
    ASSERT_EQ(IsamSetFileOption(reference, static_cast<SHORT>(key), 1), 0);
    walked[key] = WalkSelectedTree(reference);
  }
  ASSERT_EQ(IsamIndexClose(reference), 0);

  SHORT parts[2];
  for (int key = 0; key < 2; ++key) {
    ASSERT_EQ(IsamIndexOpenInMemory(&parts[key]), 0);
    ASSERT_EQ(IsamSetFileOption(parts[key], static_cast<SHORT>(key), 1), 0);
  }
  SHORT grown[2] = {-1, -1};
  std::thread other([&] { grown[1] = Grow(parts[1], 1); });
  grown[0] = Grow(parts[0], 0);
  other.join();
  ASSERT_EQ(grown[0], 0);
  ASSERT_EQ(grown[1], 0);
  for (int key = 0; key < 2; ++key) EXPECT_EQ(WalkSelectedTree(parts[key]), walked[key]) << key;

  SHORT target;
  ASSERT_EQ(IsamIndexOpen(moved.c_str(), kExclusiveWrite | kIsamIndexDeferNodes | kIsamIndexDeferHead, &target), 0);
  for (int key = 0; key < 2; ++key) {
    ASSERT_EQ(IsamSetFileOption(target, static_cast<SHORT>(key), 1), 0);
    ASSERT_EQ(IsamMoveTree(parts[key]), 0);
  }
  // A key that has its tree takes no second one.
  EXPECT_EQ(IsamMoveTree(parts[0]), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxTreeExists);
  for (SHORT part : parts) EXPECT_EQ(IsamIndexClose(part), 0);
  ASSERT_EQ(IsamIndexClose(target), 0);

  std::string bytes = ReadWholeFile(through);
  ASSERT_GT(NodeCount(bytes), 100);
  EXPECT_TRUE(ReadWholeFile(moved) == bytes);
  EXPECT_EQ(CheckTree(bytes, 0).problem, "");
  EXPECT_EQ(CheckTree(bytes, 1).problem, "");
}

TEST(InMemoryIndex, TakesNoSlotOfTheFilesOnDiskAndFreesNoNode) {
  ASSERT_EQ(IsamIndexInit(), 0);
  ScratchFolder scratch;
  std::vector<SHORT> parts(kInMemoryIndexFiles);
  for (SHORT& part : parts) ASSERT_EQ(IsamIndexOpenInMemory(&part), 0);
  SHORT extra;
  EXPECT_EQ(IsamIndexOpenInMemory(&extra), -1);
  EXPECT_EQ(IsamIndexResult(), kIdxTableFull);
  std::string name = scratch.Path("disk.idx");
  ASSERT_EQ(IsamIndexCreate(name.c_str()), 0);
  SHORT disk;
  ASSERT_EQ(IsamIndexOpen(name.c_str(), kExclusiveWrite, &disk), 0);
  EXPECT_EQ(IsamIndexClose(disk), 0);

  // Emptying leaves would free nodes, which only a file on disk can list.
  SHORT part = parts[0];
  ASSERT_EQ(IsamIndexCreateTree(part, 0), 0);
  SHORT code = 0;
  for (int record = 1; record <= kRecords && code == 0; ++record) {
    std::string k = KeyOf(0, record);
    if (IsamIndexInsert(part, k.data(), static_cast<int>(k.size()), record)) code = IsamIndexResult();
  }
  ASSERT_EQ(code, 0);
  for (int record = 1; record <= kRecords && code == 0; ++record) {
    std::string k = KeyOf(0, record);
    if (IsamIndexDelete(part, k.data(), static_cast<int>(k.size()), record)) code = IsamIndexResult();
  }
  EXPECT_EQ(code, kIdxFreeWriteFailed);

  for (SHORT p : parts) EXPECT_EQ(IsamIndexClose(p), 0);
  ASSERT_EQ(IsamIndexOpenInMemory(&extra), 0);
  EXPECT_EQ(IsamIndexClose(extra), 0);
}

}  // namespace
