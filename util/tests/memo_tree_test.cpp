// The memo chain and the memo tree: new memos hung under their owners keep every link right,
// a tree built from the chain and edited (added under, beside and above, removed with what is
// below) comes out as a block that reads back equal and mends the stored links to it, titles
// are found in and out of a tree, root folders are found or made, the bulk delete of memos
// keeps the root folders, a damaged tree block is refused, and rich text becomes plain text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "testsupport/new_data_file.h"
#include "util/memo/memo_chain.h"
#include "util/memo/memo_record.h"
#include "util/memo/memo_store.h"
#include "util/memo/memo_text.h"
#include "util/memo/memo_tree.h"
#include "util/records/bulk_delete.h"
#include "util/records/found_records.h"
#include "util/records/memo_tree_block.h"

namespace {

RecKey Unpacked(uint64_t key) { return RecKey{{static_cast<DWORD>(key), static_cast<DWORD>(key >> 32)}}; }

std::vector<MemoTreeEntry> StoredTree() {
  RecordBytes stored = ReadRecord(kMemoTreeType, RecKey{});
  std::vector<MemoTreeEntry> entries;
  EXPECT_TRUE(ReadMemoTreeBlock(stored.data(), stored.size(), &entries));
  return entries;
}

std::vector<MemoTreeEntry> EntriesOf(HGLOBAL block) {
  std::vector<MemoTreeEntry> entries;
  EXPECT_TRUE(ReadMemoTreeBlock(static_cast<const BYTE*>(GlobalLock(block)), GlobalSize(block), &entries));
  GlobalUnlock(block);
  return entries;
}

class MemoTreeTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    root1_ = Unpacked(U_GetRootRecordKey(1, 0));
    root2_ = Unpacked(U_GetRootRecordKey(2, 0));
    ASSERT_TRUE(HasKey(root1_));
    ASSERT_TRUE(HasKey(root2_));
  }

  // A new memo of the division written under its owner (the root folder for {0, 0}) the way
  // importing libraries do.
  RecKey NewMemo(int32_t division, const RecKey& owner, const char* title) {
    std::vector<BYTE> bytes(kMemoRecordSize, 0);
    auto* memo = reinterpret_cast<MemoChain*>(bytes.data());
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, division, nullptr, nullptr));
    std::memcpy(&memo->key, &key, sizeof key);
    memo->division = division;
    memo->flag = 1;
    std::strcpy(memo->title, title);
    EXPECT_EQ(U_SetOwnerKey(bytes.data(), owner.word[0], owner.word[1]), 1) << title;
    EXPECT_EQ(WriteDBRecord(kMemoType, bytes.data(), kMemoRecordSize), kRecordDone) << title;
    std::memcpy(&key, &memo->key, sizeof key);
    EXPECT_NE(U_UpdateMemoChainInfo(bytes.data()), 0) << title;
    return key;
  }

  static RecKey Link(const RecKey& memo, size_t offset) { return StoredMemo::Read(memo).Key(offset); }
  static std::string Links(const RecKey& memo) {
    StoredMemo stored = StoredMemo::Read(memo);
    std::string text;
    for (size_t offset : {offsetof(MemoChain, owner), offsetof(MemoChain, previous), offsetof(MemoChain, next),
                          offsetof(MemoChain, firstChild), offsetof(MemoChain, lastChild)})
      text += std::to_string(stored.Key(offset).word[1]) + " ";
    return text;
  }
  static std::string LinksOf(DWORD owner, DWORD previous, DWORD next, DWORD first, DWORD last) {
    return std::to_string(owner) + " " + std::to_string(previous) + " " + std::to_string(next) + " " +
           std::to_string(first) + " " + std::to_string(last) + " ";
  }

  RecKey root1_, root2_;
};

TEST_F(MemoTreeTest, NewMemosAreLastChildrenOfTheirOwners) {
  std::string secondRoot = Links(root2_);
  RecKey first = NewMemo(1, RecKey{}, "議事録");
  // The first child of an empty folder: first and last child, no sibling touched.
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, firstChild)).word[1], first.word[1]);
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, lastChild)).word[1], first.word[1]);
  EXPECT_EQ(Links(root2_), secondRoot);
  EXPECT_EQ(Links(first), LinksOf(root1_.word[1], 0, 0, 0, 0));
  RecKey second = NewMemo(1, root1_, "予定");
  RecKey inner = NewMemo(1, second, "詳細");
  EXPECT_EQ(Links(first), LinksOf(root1_.word[1], 0, second.word[1], 0, 0));
  EXPECT_EQ(Links(second), LinksOf(root1_.word[1], first.word[1], 0, inner.word[1], inner.word[1]));
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, firstChild)).word[1], first.word[1]);
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, lastChild)).word[1], second.word[1]);
  // A third is chained after the second, not after the first.
  RecKey third = NewMemo(1, root1_, "報告");
  EXPECT_EQ(Links(second), LinksOf(root1_.word[1], first.word[1], third.word[1], inner.word[1], inner.word[1]));
  EXPECT_EQ(Links(third), LinksOf(root1_.word[1], second.word[1], 0, 0, 0));
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, lastChild)).word[1], third.word[1]);
  // An owner that cannot be read.
  std::vector<BYTE> orphan(kMemoRecordSize, 0);
  EXPECT_EQ(U_SetOwnerKey(orphan.data(), 0, 0x7FFFFF), 0);
  EXPECT_EQ(U_UpdateMemoChainInfo(orphan.data()), 0);
  EXPECT_EQ(U_SetOwnerKey(nullptr, 0, 0), 0);
}

TEST_F(MemoTreeTest, ABuiltTreeComesOutAsTheBlockOfTheChainAndReadsBackEqual) {
  RecKey a = NewMemo(1, RecKey{}, "a"), b = NewMemo(1, RecKey{}, "b"), c = NewMemo(1, b, "c");
  RecKey d = NewMemo(2, RecKey{}, "d");
  EXPECT_EQ(U_CreateTree(0), 0);
  HGLOBAL block = U_GetTreeFile();
  ASSERT_NE(block, 0u);
  std::vector<MemoTreeEntry> entries = EntriesOf(block);
  std::vector<std::pair<DWORD, int32_t>> shape;
  for (const MemoTreeEntry& e : entries) shape.emplace_back(e.key.word[1], e.depth);
  EXPECT_EQ(shape, (std::vector<std::pair<DWORD, int32_t>>{{0, 0}, {root1_.word[1], 1}, {a.word[1], 2}, {b.word[1], 2},
                                                           {c.word[1], 3}, {root2_.word[1], 1}, {d.word[1], 2}}));
  // Stored as the tree record and read back, and built again: the same block.
  std::vector<BYTE> bytes(GlobalSize(block));
  std::memcpy(bytes.data(), GlobalLock(block), bytes.size());
  GlobalUnlock(block);
  GlobalFree(block);
  std::vector<BYTE> written = bytes;  // the data library stamps its update time into the head
  ASSERT_EQ(RewriteDBRecord(kMemoTreeType, written.data(), static_cast<DWORD>(written.size())), kRecordDone);
  std::vector<MemoTreeEntry> stored = StoredTree();
  ASSERT_EQ(stored.size(), entries.size());
  EXPECT_EQ(std::memcmp(stored.data(), entries.data(), entries.size() * sizeof(MemoTreeEntry)), 0);
  U_CreateTree(0);
  HGLOBAL again = U_GetTreeFile();
  std::vector<BYTE> second(GlobalSize(again));
  std::memcpy(second.data(), GlobalLock(again), second.size());
  GlobalUnlock(again);
  GlobalFree(again);
  EXPECT_EQ(second, bytes);
  EXPECT_EQ(U_GetTreeFile(), 0u);  // no tree any more
}

TEST_F(MemoTreeTest, EditsOfTheTreeAndTheLinksTheyMend) {
  RecKey a = NewMemo(1, RecKey{}, "a"), b = NewMemo(1, RecKey{}, "b"), c = NewMemo(1, b, "c");
  RecKey moved = NewMemo(2, RecKey{}, "moved");
  U_CreateTree(0);
  // A memo moved as an import moves it: added at its new place under c, then its old node removed.
  EXPECT_NE(U_SetStartItem(c.word[0], c.word[1]), 0);
  EXPECT_NE(U_AddTreeItem(1, moved.word[0], moved.word[1]), 0);
  EXPECT_NE(U_DeleteTreeItem(moved.word[0], moved.word[1]), 0);
  // A key without a node: nothing is added after it.
  EXPECT_GT(U_SetStartItem(0, 0x7FFFFF), 0);
  EXPECT_EQ(U_AddTreeItem(0, 0, 0x7FFFFE), 0);
  // a goes with everything below it.
  EXPECT_NE(U_DeleteTreeItem(a.word[0], a.word[1]), 0);
  EXPECT_EQ(U_DeleteTreeItem(0, 0x7FFFFF), 0);
  HGLOBAL block = U_GetTreeFile();
  ASSERT_NE(block, 0u);
  std::vector<std::pair<DWORD, int32_t>> shape;
  for (const MemoTreeEntry& e : EntriesOf(block)) shape.emplace_back(e.key.word[1], e.depth);
  GlobalFree(block);
  EXPECT_EQ(shape, (std::vector<std::pair<DWORD, int32_t>>{{0, 0}, {root1_.word[1], 1}, {b.word[1], 2},
                                                           {c.word[1], 3}, {moved.word[1], 4}, {root2_.word[1], 1}}));
  // The stored links follow the tree; the top's last link is the last root folder.
  EXPECT_EQ(Links(b), LinksOf(root1_.word[1], 0, 0, c.word[1], c.word[1]));
  EXPECT_EQ(Links(c), LinksOf(b.word[1], 0, 0, moved.word[1], moved.word[1]));
  EXPECT_EQ(Links(moved), LinksOf(c.word[1], 0, 0, 0, 0));
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, firstChild)).word[1], b.word[1]);
  EXPECT_EQ(Link(root2_, offsetof(MemoChain, firstChild)).word[1], 0u);
  EXPECT_EQ(Link(RecKey{}, offsetof(MemoChain, previous)).word[1], root2_.word[1]);

  // -1 after a node of depth 3 adds at depth 2 under the grandparent.
  U_CreateTree(0);
  U_SetStartItem(c.word[0], c.word[1]);
  U_AddTreeItem(-1, 0, 0x7FFFF0);
  block = U_GetTreeFile();
  shape.clear();
  for (const MemoTreeEntry& e : EntriesOf(block)) shape.emplace_back(e.key.word[1], e.depth);
  GlobalFree(block);
  EXPECT_EQ(shape[5], (std::pair<DWORD, int32_t>{0x7FFFF0, 2}));
}

// A tree handed out mends each folder's links: its last child is the last of its children.
TEST_F(MemoTreeTest, AfterATreeSaveAFoldersLastChildIsItsLast) {
  RecKey a = NewMemo(1, RecKey{}, "a"), b = NewMemo(1, RecKey{}, "b"), c = NewMemo(1, RecKey{}, "c");
  U_CreateTree(0);
  EXPECT_NE(U_DeleteTreeItem(a.word[0], a.word[1]), 0);
  HGLOBAL block = U_GetTreeFile();
  ASSERT_NE(block, 0u);
  GlobalFree(block);
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, firstChild)).word[1], b.word[1]);
  EXPECT_EQ(Link(root1_, offsetof(MemoChain, lastChild)).word[1], c.word[1]);
  EXPECT_EQ(Links(b), LinksOf(root1_.word[1], 0, c.word[1], 0, 0));
  EXPECT_EQ(Links(c), LinksOf(root1_.word[1], b.word[1], 0, 0, 0));
}

TEST_F(MemoTreeTest, TitlesFoundWithAndWithoutATree) {
  RecKey a = NewMemo(1, RecKey{}, "会議"), b = NewMemo(1, RecKey{}, "予定"), c = NewMemo(1, b, "会議");
  NewMemo(2, RecKey{}, "会議");
  U_CreateTree(0);
  HGLOBAL block = U_GetTreeFile();
  std::vector<BYTE> bytes(GlobalSize(block));
  std::memcpy(bytes.data(), GlobalLock(block), bytes.size());
  GlobalUnlock(block);
  GlobalFree(block);
  ASSERT_EQ(RewriteDBRecord(kMemoTreeType, bytes.data(), static_cast<DWORD>(bytes.size())), kRecordDone);
  for (bool built : {false, true}) {
    if (built) U_CreateTree(0);
    EXPECT_EQ(Unpacked(U_GetFindMemoKey(1, 0, 0, 0xFF, "会議")).word[1], a.word[1]) << built;
    EXPECT_EQ(Unpacked(U_GetFindMemoKey(1, b.word[0], b.word[1], 0xFF, "会議")).word[1], c.word[1]) << built;
    EXPECT_EQ(U_GetFindMemoKey(1, 0, 0, 0xFF, "なし"), 0u) << built;
    EXPECT_EQ(U_GetFindMemoKey(1, 0, 0, 7, "会議"), 0u) << built;
    EXPECT_EQ(U_GetFindMemoKey(5, 0, 0, 0xFF, "会議"), 0u) << built;
    if (built) GlobalFree(U_GetTreeFile());
  }
}

TEST_F(MemoTreeTest, RootFoldersFoundOrMade) {
  EXPECT_EQ(U_GetRootRecordKey(7, 0), 0u);
  RecKey made = Unpacked(U_GetRootRecordKey(7, 1));
  ASSERT_TRUE(HasKey(made));
  EXPECT_EQ(StoredMemo::Read(made).chain().kind, kRootFolderKind);
  std::vector<MemoTreeEntry> tree = StoredTree();
  ASSERT_EQ(tree.size(), 4u);
  EXPECT_TRUE(SameKey(tree.back().key, made));
  EXPECT_EQ(tree.back().depth, 1);
  EXPECT_EQ(PackedKey(made), U_GetRootRecordKey(7, 1));
  // In a built tree the new folder is a node of its own.
  U_CreateTree(0);
  RecKey eight = Unpacked(U_GetRootRecordKey(8, 1));
  ASSERT_TRUE(HasKey(eight));
  EXPECT_EQ(U_GetRootRecordKey(0, 0), 0u);
  HGLOBAL block = U_GetTreeFile();
  std::vector<MemoTreeEntry> entries = EntriesOf(block);
  GlobalFree(block);
  EXPECT_TRUE(SameKey(entries.back().key, eight));
}

TEST_F(MemoTreeTest, TheBulkDeleteKeepsTheRootFolders) {
  NewMemo(1, RecKey{}, "a");
  RecKey b = NewMemo(2, RecKey{}, "b");
  NewMemo(2, b, "c");
  U_CreateTree(0);
  HGLOBAL block = U_GetTreeFile();
  std::vector<BYTE> bytes(GlobalSize(block));
  std::memcpy(bytes.data(), GlobalLock(block), bytes.size());
  GlobalUnlock(block);
  GlobalFree(block);
  ASSERT_EQ(RewriteDBRecord(kMemoTreeType, bytes.data(), static_cast<DWORD>(bytes.size())), kRecordDone);
  EXPECT_TRUE(U_DeleteAllRecords(4));
  std::vector<MemoTreeEntry> tree = StoredTree();
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_TRUE(SameKey(tree[1].key, root1_));
  EXPECT_TRUE(SameKey(tree[2].key, root2_));
  EXPECT_TRUE(StoredMemo::Read(b).empty());
}

TEST_F(MemoTreeTest, DamagedTreeBlocksAreRefused) {
  auto block = [](int32_t count, size_t entries) {
    std::vector<BYTE> bytes(sizeof(MemoTreeHead) + entries * sizeof(MemoTreeEntry), 0);
    std::memcpy(bytes.data() + offsetof(MemoTreeHead, count), &count, sizeof count);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    bool taken;
  } cases[] = {
      {"whole", block(3, 3), true},
      {"longer than its count", block(2, 3), true},
      {"shorter than its head", std::vector<BYTE>(15, 0), false},
      {"no entries", block(0, 0), false},
      {"a negative count", block(-1, 3), false},
      {"more entries than bytes", block(4, 3), false},
      {"a count past the limit", block(kMostMemoTreeEntries + 1, 1), false},
      {"a torn last entry", [&] {
         std::vector<BYTE> bytes = block(3, 3);
         bytes.pop_back();
         return bytes;
       }(), false},
  };
  for (const Case& c : cases) {
    std::vector<MemoTreeEntry> entries;
    EXPECT_EQ(ReadMemoTreeBlock(c.bytes.data(), c.bytes.size(), &entries), c.taken) << c.what;
    EXPECT_EQ(entries.empty(), !c.taken) << c.what;
  }
  // A damaged tree record: no root folder is made on it, and nothing is written.
  std::vector<BYTE> damaged = block(9, 1);
  ASSERT_EQ(RewriteDBRecord(kMemoTreeType, damaged.data(), static_cast<DWORD>(damaged.size())), kRecordDone);
  DWORD memos = GetDBRecCount(kMemoType, 0);
  EXPECT_EQ(U_GetRootRecordKey(9, 1), 0u);
  EXPECT_EQ(GetDBRecCount(kMemoType, 0), memos);
  EXPECT_EQ(ReadRecord(kMemoTreeType, RecKey{}), RecordBytes(damaged.begin(), damaged.end()));
}

TEST(MemoText, RichTextBecomesPlainTextInItsPlace) {
  auto memoWith = [](const std::string& text, BYTE plain) {
    std::vector<BYTE> bytes(kMemoTextAt + text.size() + 1, 0);
    bytes[offsetof(MemoChain, plainText)] = plain;
    std::memcpy(bytes.data() + kMemoTextAt, text.data(), text.size());
    return bytes;
  };
  const std::string rtf = "{\\rtf1\\ansi {\\b 議事録}\\par 二行目}";
  std::vector<BYTE> rich = memoWith(rtf, 0);
  ASSERT_TRUE(U_GetTextFromMemo(rich.data()));
  std::string text(reinterpret_cast<const char*>(rich.data() + kMemoTextAt));
  EXPECT_EQ(text.find("rtf"), std::string::npos) << text;
  EXPECT_NE(text.find("議事録"), std::string::npos) << text;
  EXPECT_NE(text.find("二行目"), std::string::npos) << text;
  EXPECT_LE(text.size(), rtf.size());
  EXPECT_EQ(rich.back(), 0);
  // Plain text already, and an empty memo, stay as they are.
  for (const std::vector<BYTE>& same : {memoWith("{\\rtf1 x}", 1), memoWith("", 0)}) {
    std::vector<BYTE> copy = same;
    EXPECT_FALSE(U_GetTextFromMemo(copy.data()));
    EXPECT_EQ(copy, same);
  }
}

}  // namespace
