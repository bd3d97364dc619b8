// An index file that defers its nodes and head reads as one written through while open, and
// holds the same bytes once closed.
#include <gtest/gtest.h>

#include <string>

#include "data/engine/index_file.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/tests/index_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;

// Two trees, one with duplicates, grown past a split of the root, then thinned so that
// leaves merge and nodes go to the free list and come back from it.
void Fill(SHORT slot) {
  for (int key = 0; key < 2; ++key) {
    ASSERT_EQ(IsamSetFileOption(slot, static_cast<SHORT>(key), 1), 0);
    ASSERT_EQ(IsamIndexCreateTree(slot, key == 1), 0);
  }
  auto keyOf = [](int i) { return std::string(40, 'k') + std::to_string((i * 7919) % 3001); };
  for (int i = 1; i <= 3000; ++i) {
    for (int key = 0; key < 2; ++key) {
      ASSERT_EQ(IsamSetFileOption(slot, static_cast<SHORT>(key), 1), 0);
      std::string k = key == 0 ? keyOf(i) : keyOf(i).substr(0, 42);
      ASSERT_EQ(IsamIndexInsert(slot, k.data(), static_cast<int>(k.size()), i), 0) << i;
    }
  }
  ASSERT_EQ(IsamSetFileOption(slot, 0, 1), 0);
  for (int i = 1; i <= 3000; i += 3) {
    std::string k = keyOf(i);
    ASSERT_EQ(IsamIndexDelete(slot, k.data(), static_cast<int>(k.size()), i), 0) << i;
  }
  for (int i = 1; i <= 300; i += 3) {
    std::string k = keyOf(i) + "x";
    ASSERT_EQ(IsamIndexInsert(slot, k.data(), static_cast<int>(k.size()), i), 0) << i;
  }
}

// Every entry of key 0 in order, as keys and positions.
std::string Walk(SHORT slot) {
  EXPECT_EQ(IsamSetFileOption(slot, 0, 1), 0);
  return WalkSelectedTree(slot);
}

TEST(DeferredNodes, AFileThatDefersItsWritesEndsAsOneWrittenThrough) {
  ASSERT_EQ(IsamIndexInit(), 0);
  ScratchFolder scratch;
  std::string through = scratch.Path("through.idx");
  std::string deferred = scratch.Path("deferred.idx");
  ASSERT_EQ(IsamIndexCreate(through.c_str()), 0);
  ASSERT_EQ(IsamIndexCreate(deferred.c_str()), 0);
  SHORT a, b;
  ASSERT_EQ(IsamIndexOpen(through.c_str(), kExclusiveWrite, &a), 0);
  ASSERT_EQ(IsamIndexOpen(deferred.c_str(), kExclusiveWrite | kIsamIndexDeferNodes | kIsamIndexDeferHead, &b), 0);
  Fill(a);
  Fill(b);
  std::string walked = Walk(a);
  EXPECT_EQ(Walk(b), walked);
  EXPECT_EQ(NodeCount(ReadWholeFile(deferred)), 0) << "the head is not written yet";
  ASSERT_EQ(IsamIndexClose(a), 0);
  ASSERT_EQ(IsamIndexClose(b), 0);
  std::string bytes = ReadWholeFile(through);
  ASSERT_GT(NodeCount(bytes), 30);
  EXPECT_GT(FreeNodeCount(bytes), 0);
  EXPECT_EQ(ReadWholeFile(deferred), bytes);
  EXPECT_EQ(CheckTree(bytes, 0).problem, "");
  EXPECT_EQ(CheckTree(bytes, 1).problem, "");
  // Opened again as usual, the deferred file reads as it did while it was open.
  ASSERT_EQ(IsamIndexOpen(deferred.c_str(), kExclusiveWrite, &b), 0);
  EXPECT_EQ(Walk(b), walked);
  EXPECT_EQ(IsamIndexClose(b), 0);
}

}  // namespace
