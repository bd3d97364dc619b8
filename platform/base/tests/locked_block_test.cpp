// A locked block unlocks on every way out of its scope, reads no further than the block holds,
// and the copies made through it keep every byte.
#include "platform/base/locked_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

UINT LockCount(HGLOBAL block) { return GlobalFlags(block) & GMEM_LOCKCOUNT; }

HGLOBAL BlockOfWords(std::initializer_list<uint32_t> words) {
  HGLOBAL block = GlobalAlloc(GHND, words.size() * sizeof(uint32_t));
  std::memcpy(GlobalLock(block), words.begin(), words.size() * sizeof(uint32_t));
  GlobalUnlock(block);
  return block;
}

TEST(LockedBlock, HoldsTheLockForItsScopeAndGivesItBackOnEveryExit) {
  HGLOBAL block = BlockOfWords({1, 2, 3});
  {
    LockedBlock<uint32_t> words(block);
    EXPECT_EQ(LockCount(block), 1u);
    {
      LockedBlock<> bytes(block);  // a second guard on the same block nests
      EXPECT_EQ(LockCount(block), 2u);
    }
    EXPECT_EQ(LockCount(block), 1u);
  }
  EXPECT_EQ(LockCount(block), 0u);
  try {
    LockedBlock<uint32_t> words(block);
    throw std::runtime_error("left early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(LockCount(block), 0u);
  GlobalFree(block);
}

// The two ways to make one differ: the whole block is its own count; a count asked for is cut
// to what the block holds, and a count of 0 does not lock the block at all.
TEST(LockedBlock, ReadsNoFurtherThanTheBlockHolds) {
  HGLOBAL block = BlockOfWords({10, 20, 30});
  HGLOBAL empty = GlobalAlloc(GHND, 0);
  struct Case {
    const char* what;
    HGLOBAL block;
    bool counted;
    size_t count;
    size_t entries;  // what size() gives
    UINT locks;      // the lock count while it is held
  } cases[] = {
      {"whole block", block, false, 0, 3, 1},
      {"count below what it holds", block, true, 2, 2, 1},
      {"count past what it holds", block, true, 7, 3, 1},
      {"count of 0", block, true, 0, 0, 0},
      {"no block", 0, false, 0, 0, 0},
      {"no block, counted", 0, true, 4, 0, 0},
      {"a freed handle", 0x4444, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto check = [&](const LockedBlock<const uint32_t>& words) {
      EXPECT_EQ(words.size(), c.entries);
      EXPECT_EQ(size_t(words.end() - words.begin()), c.entries);
      if (c.block == block) EXPECT_EQ(LockCount(block), c.locks);
      for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], 10u * (i + 1));
    };
    if (c.counted) {
      check(LockedBlock<const uint32_t>(c.block, c.count));
    } else {
      check(LockedBlock<const uint32_t>(c.block));
    }
    EXPECT_EQ(LockCount(block), 0u);
  }
  LockedBlock<> none(empty);
  EXPECT_EQ(none.size(), 0u);
  GlobalFree(empty);
  GlobalFree(block);
}

TEST(LockedBlock, ABlockOfBytesIsSeenAsARecordOnlyWhenItIsLongEnough) {
  struct Record {
    uint32_t first, second;
  };
  HGLOBAL shorter = BlockOfWords({5});
  HGLOBAL exact = BlockOfWords({5, 6});
  HGLOBAL longer = BlockOfWords({5, 6, 7});
  for (HGLOBAL block : {shorter, exact, longer}) {
    LockedBlock<> bytes(block);
    EXPECT_EQ(bytes.size(), GlobalSize(block));
    EXPECT_EQ(bytes.data(), GlobalLock(block));
    GlobalUnlock(block);
    const Record* record = bytes.As<const Record>();
    if (block == shorter) {
      EXPECT_EQ(record, nullptr);
    } else {
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->second, 6u);
    }
  }
  EXPECT_EQ(LockedBlock<>(0).As<Record>(), nullptr);
  for (HGLOBAL block : {shorter, exact, longer}) GlobalFree(block);
}

TEST(LockedBlock, WritesGoIntoTheBlock) {
  HGLOBAL block = BlockOfWords({0, 0});
  {
    LockedBlock<uint32_t> words(block, 2);
    words[1] = 0xA5A5A5A5u;
  }
  EXPECT_EQ(CopyOfBlock<uint32_t>(block, 2), (std::vector<uint32_t>{0, 0xA5A5A5A5u}));
  GlobalFree(block);
}

TEST(BlockCopies, CopyTheBytesAndTheEntriesTheBlockHolds) {
  const char text[] = "\x82\xa0\x82\xa2 abc";  // Shift-JIS bytes, with the NUL
  HGLOBAL block = NewBlockOf(text, sizeof text);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(GlobalSize(block), sizeof text);
  EXPECT_EQ(LockCount(block), 0u);
  EXPECT_EQ(BytesOfBlock(block), std::vector<char>(text, text + sizeof text));
  EXPECT_EQ(CopyOfBlock<char>(block, 3), (std::vector<char>{'\x82', '\xa0', '\x82'}));
  EXPECT_EQ(CopyOfBlock<char>(block, 100).size(), sizeof text);
  EXPECT_TRUE(CopyOfBlock<char>(block, 0).empty());
  EXPECT_TRUE(CopyOfBlock<char>(block, -1).empty());
  EXPECT_EQ(LockCount(block), 0u);
  EXPECT_TRUE(BytesOfBlock(0).empty());
  GlobalFree(block);
}

}  // namespace
