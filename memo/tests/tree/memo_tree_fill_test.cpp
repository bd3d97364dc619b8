// The folder tree filled from the memo records: the tree-order record of a tree control and
// the shapes its depths give, a broken depth sequence and a damaged record falling back to the
// chain, a cut chain and its recovery, a cycle, the division display, closed folders, the
// progress of a full load, and a data file of known memos drawn as the user sees it.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "memo/records/folder_state.h"
#include "memo/tests/tree/memo_tree_fixture.h"
#include "memo/tree/memo_tree_messages.h"
#include "platform/ui/window_snapshot.h"
#include "util/records/memo_tree_block.h"

namespace {

using MemoTreeFillTest = MemoTreeTest;

std::vector<MemoTreeEntry> EntriesOf(const std::vector<BYTE>& record) {
  std::vector<MemoTreeEntry> entries;
  EXPECT_TRUE(ReadMemoTreeBlock(record.data(), record.size(), &entries));
  return entries;
}

// Stores an order as the data file would hold it, whatever it says.
void StoreOrder(const std::vector<BYTE>& record) {
  KeptTreeOrder kept;
  ASSERT_TRUE(SaveTreeOrderRecord(record, kept, false));
}

std::string Depths(const std::vector<MemoTreeEntry>& entries) {
  std::string text;
  for (const MemoTreeEntry& entry : entries) text += std::to_string(entry.depth);
  return text;
}

TEST_F(MemoTreeFillTest, ATreeOfTheTopAloneIsARecordOf28Bytes) {
  MemoLoadTree top;
  top.SetTop(MemoRecord::ReadHead(RecKey{}).chain());
  MemoTreeHost host;
  ASSERT_TRUE(CopyTreeToView(top, &host.loadTree, host.tree, nullptr));
  std::vector<BYTE> record = BuildMemoTreeRecord(host.loadTree);
  ASSERT_EQ(record.size(), 28u);
  int32_t count = 0;
  std::memcpy(&count, record.data() + 12, sizeof count);
  EXPECT_EQ(count, 1);
  const BYTE zeros[12] = {};
  EXPECT_EQ(std::memcmp(record.data() + 16, zeros, 12), 0);  // {0, 0} at depth 0
  EXPECT_EQ(ShapeOf(host.tree), "目次");
  MemoTreeHost none;
  EXPECT_TRUE(BuildMemoTreeRecord(none.tree).empty());
}

TEST_F(MemoTreeFillTest, TheOrderOfTheLoadTreeIsItsPreOrderWithDepths) {
  std::vector<BYTE> record = BuildMemoTreeRecord(host_->loadTree);
  std::vector<MemoTreeEntry> entries = EntriesOf(record);
  EXPECT_EQ(Depths(entries), "01233323212");
  EXPECT_EQ(record, BuildMemoTreeRecord(load_.model));
  // Closed folders' items are in it too.
  host_->loadTree.Expand(host_->loadTree.FindItem(inbox_), TVE_COLLAPSE);
  EXPECT_EQ(BuildMemoTreeRecord(host_->loadTree), record);
  // And it is what the reload stored.
  std::vector<MemoTreeEntry> stored;
  int32_t time = 0;
  ASSERT_TRUE(ReadMemoTreeOrder(&stored, &time));
  EXPECT_EQ(Depths(stored), Depths(entries));
}

TEST_F(MemoTreeFillTest, DepthsGiveTheShapeOrTheFillFails) {
  struct Case {
    const char* name;
    std::vector<MemoTreeEntry> entries;
    bool fills;
    const char* shape;
  } cases[] = {
      {"0 1 2 1", {{RecKey{}, 0}, {personal_, 1}, {inbox_, 2}, {company_, 1}}, true, "目次(個人(受信箱) 会社)"},
      {"0 1 2 3 2 1", {{RecKey{}, 0}, {personal_, 1}, {inbox_, 2}, {a1_, 3}, {plan_, 2}, {company_, 1}}, true,
       "目次(個人(受信箱(打ち合わせ) 予定) 会社)"},
      // A memo that is gone is passed over; its child follows the depths from the entry before.
      {"a deleted entry", {{RecKey{}, 0}, {personal_, 1}, {RecKey{{0, 0x7FFFF0}}, 2}, {archive_, 2}, {b1_, 3}}, true,
       "目次(個人(保管箱(旅行)))"},
      {"0 1 3", {{RecKey{}, 0}, {personal_, 1}, {a1_, 3}}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoLoadTree tree;
    ASSERT_EQ(FillTreeFromOrder(c.entries, true, tree), c.fills);
    if (!c.fills) continue;
    MemoTreeHost host;
    ASSERT_TRUE(CopyTreeToView(tree, &host.loadTree, host.tree, nullptr));
    EXPECT_EQ(ShapeOf(host.tree), c.shape);
    // The same shape gives the same order back.
    std::vector<MemoTreeEntry> again = EntriesOf(BuildMemoTreeRecord(host.loadTree));
    MemoLoadTree rebuilt;
    ASSERT_TRUE(FillTreeFromOrder(again, true, rebuilt));
    MemoTreeHost other;
    ASSERT_TRUE(CopyTreeToView(rebuilt, &other.loadTree, other.tree, nullptr));
    EXPECT_EQ(ShapeOf(other.tree), c.shape);
  }
}

TEST_F(MemoTreeFillTest, ABrokenOrDamagedOrderFallsBackToTheChain) {
  const std::string whole = Shape();
  struct Case {
    const char* name;
    std::vector<BYTE> record;
  };
  std::vector<BYTE> pastTheBlock = MakeMemoTreeBlock({{RecKey{}, 0}, {personal_, 1}});
  int32_t count = 100000;
  std::memcpy(pastTheBlock.data() + 12, &count, sizeof count);
  std::vector<BYTE> notTheTop = MakeMemoTreeBlock({{personal_, 0}, {inbox_, 1}});
  const Case cases[] = {
      {"depths 0 1 3", MakeMemoTreeBlock({{RecKey{}, 0}, {personal_, 1}, {a1_, 3}})},
      {"a count past the record", pastTheBlock},
      {"a first entry that is not the top", notTheTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreOrder(c.record);
    ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
    EXPECT_FALSE(load_.opening.fromOrder);
    EXPECT_EQ(Shape(), whole);
    // The order is written anew, and the next opening takes it.
    ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
    EXPECT_TRUE(load_.opening.fromOrder);
    EXPECT_EQ(Shape(), whole);
  }
}

TEST_F(MemoTreeFillTest, ACutChainLosesTheMemoUntilTheRecovery) {
  // 買い物 is cut out: no sibling names it any more.
  Damage(a1_, offsetof(MemoChain, next), a3_);
  Damage(a3_, offsetof(MemoChain, previous), a1_);
  StoreOrder(MakeMemoTreeBlock({}));  // no order: the chain decides
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 電話番号) 保管箱(旅行) 予定) 会社(議事録))");
  EXPECT_EQ(Item(a2_), 0u);
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, true));
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 電話番号 買い物) 保管箱(旅行) 予定) 会社(議事録))");
  EXPECT_EQ(Links(a2_), LinksOf(inbox_.word[1], a3_.word[1], 0, 0, 0));
  // The recovered tree is the order stored.
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_TRUE(load_.opening.fromOrder);
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 電話番号 買い物) 保管箱(旅行) 予定) 会社(議事録))");
}

TEST_F(MemoTreeFillTest, AChainThatPointsBackStopsWithoutRepeating) {
  Damage(a3_, offsetof(MemoChain, next), a1_);         // along a level
  Damage(b1_, offsetof(MemoChain, firstChild), archive_);  // back up to its folder
  StoreOrder(MakeMemoTreeBlock({}));
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 買い物 電話番号) 保管箱(旅行) 予定) 会社(議事録))");
  EXPECT_EQ(host_->tree.GetMemoItemCount(), 8);
}

TEST_F(MemoTreeFillTest, TheDivisionDisplayHidesFromTheFolderTreeOnly) {
  RecKey secret = NewMemo(1, archive_, "暗証番号");
  MemoRecord memo = MemoRecord::Read(secret);
  memo.SetByte(kMemoSecretAt, 1);
  ASSERT_EQ(memo.RewriteHead(), kRecordDone);
  rule_.flags = MemoShowRule::kPersonal;
  rule_.secret = false;
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 買い物 電話番号) 保管箱(旅行) 予定))");
  EXPECT_EQ(ShapeOf(host_->loadTree),
            "目次(個人(受信箱(打ち合わせ 買い物 電話番号) 保管箱(旅行 暗証番号) 予定) 会社(議事録))");
  // The order keeps what is hidden.
  std::vector<MemoTreeEntry> stored;
  int32_t time = 0;
  ASSERT_TRUE(ReadMemoTreeOrder(&stored, &time));
  EXPECT_EQ(stored.size(), 12u);
  rule_ = MemoShowRule();
  rule_.divisions = &divisions_;
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_NE(Item(secret), 0u);
  EXPECT_NE(Item(minutes_), 0u);
}

TEST_F(MemoTreeFillTest, ClosedFoldersComeBackClosed) {
  ASSERT_GE(StoreFolderClosed(inbox_, true), 1);
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  HTREEITEM inbox = Item(inbox_);
  EXPECT_EQ(host_->tree.GetItemKind(inbox), kClosedFolderImage);
  EXPECT_EQ(host_->tree.GetItemState(inbox, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
  EXPECT_EQ(host_->tree.GetItemKind(Item(archive_)), kOpenFolderImage);
  EXPECT_EQ(host_->tree.GetSelectedItem(), host_->tree.GetRootItem());
  // The fill tells the memo view nothing: it is the one filling.
  EXPECT_EQ(host_->Count(WM_MEMOTREE_FOLDERSTATE), 0);
}

TEST_F(MemoTreeFillTest, AFullLoadShowsItsProgress) {
  HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 16, host_->window, 0, 0, nullptr);
  HWND bar = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, 0, 20, 200, 16, host_->window, 0, 0,
                             nullptr);
  load_.progress = bar;
  StoreOrder(MakeMemoTreeBlock({}));
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  char text[64] = {};
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "ﾒﾓ帳ﾃﾞｰﾀを読み込み中...");
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 100);
  // An opening from the order does not relabel it.
  SetWindowTextA(label, "");
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  EXPECT_TRUE(load_.opening.fromOrder);
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "");
}

TEST_F(MemoTreeFillTest, KnownMemosAreDrawnAsTheUserSeesThem) {
  RecKey picture = NewMemo(1, archive_, "花火の写真");
  MemoRecord memo = MemoRecord::Read(picture);
  memo.SetByte(kMemoPictureAt, 1);
  ASSERT_EQ(memo.RewriteHead(), kRecordDone);
  RecKey closed = NewMemo(2, minutes_, "二〇二六年度", true);
  NewMemo(2, closed, "第一回 定例会");
  ASSERT_GE(StoreFolderClosed(closed, true), 1);
  NewMemo(2, minutes_, "ｶﾀｶﾅのﾀｲﾄﾙ");
  SaveAndReopen();
  ASSERT_TRUE(ReloadMemoTree(load_, divisions_, rule_, false));
  CMemoTreeCtrl& tree = host_->tree;
  EXPECT_EQ(tree.GetItemKind(Item(picture)), kPictureMemoImage);
  EXPECT_EQ(tree.GetItemKind(Item(closed)), kClosedFolderImage);
  tree.SetFocus();
  MarkOnly({a2_, b1_, picture});
  tree.UpdateWindow();
  PumpMessages();
  WindowImage shot = SnapshotWindow(host_->window, "memo_tree_known_memos");
  ASSERT_FALSE(shot.empty());
  // The marked rows are drawn highlighted, the others not.
  CRect marked, plain;
  ASSERT_TRUE(tree.GetItemRect(Item(b1_), &marked, TRUE));
  ASSERT_TRUE(tree.GetItemRect(Item(a1_), &plain, TRUE));
  COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_GT(shot.Count(marked, highlight), marked.Width() * marked.Height() / 3);
  EXPECT_EQ(shot.Count(plain, highlight), 0);
  // Without the focus the marks stay as visible, as drop highlight.
  SetFocus(0);
  PumpMessages();
  EXPECT_EQ(tree.GetItemState(Item(b1_), TVIS_DROPHILITED) & TVIS_DROPHILITED, UINT(TVIS_DROPHILITED));
  SnapshotWindow(host_->window, "memo_tree_known_memos_unfocused");
}

}  // namespace
