// The memo window's chain repairs and checks: orphans adopted by the current division only,
// linked both ways under its root, shown at once and in the stored order; whether a memo may
// be changed, a group's memo only when the host confirms the group.
#include <gtest/gtest.h>

#include <memory>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "memo/frame/main_wnd.h"
#include "memo/records/memo_tree_order.h"
#include "memo/tests/module/memo_host.h"
#include "memo/tests/records/memo_file.h"
#include "memo/view/memo_view.h"
#include "memo/view/memo_view_ids.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/scripted_responder.h"
#include "util/memo/memo_tree.h"

namespace {

class MemoChainViewTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    inbox_ = NewMemo(1, RecKey{}, "受信箱", true);
    first_ = NewMemo(1, inbox_, "打ち合わせ");
    plan_ = NewMemo(1, RecKey{}, "予定");
    minutes_ = NewMemo(2, RecKey{}, "議事録", true);
    auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
    data->activeFunction = 4;
    data->word98 = 1;
    host_ = std::make_unique<MemoHost>(1000, 700);
    host_->Start();
    host_->Command(kFileNewCommand);
    host_->Pump();
  }
  void TearDown() override {
    host_.reset();
    MemoFileTest::TearDown();
  }
  CMemoView& View() const { return *host_->Frame()->View(); }
  CMemoTreeCtrl& Tree() const { return *View().m_pTree; }

  std::unique_ptr<MemoHost> host_;
  RecKey inbox_, first_, plan_, minutes_;
};

TEST_F(MemoChainViewTest, TheCurrentDivisionAdoptsOnlyItsOwnOrphansLinkedBothWays) {
  // A memo of each division that its chain no longer reaches, cut off an hour ago.
  auto clock = std::make_unique<FixedClock>("2026-06-10 09:00");
  const RecKey lost = NewMemo(1, inbox_, "迷子");
  Damage(first_, offsetof(MemoChain, next), RecKey{});
  Damage(inbox_, offsetof(MemoChain, lastChild), first_);
  const RecKey away = NewMemo(2, minutes_, "他部署");
  Damage(minutes_, offsetof(MemoChain, firstChild), RecKey{});
  Damage(minutes_, offsetof(MemoChain, lastChild), RecKey{});
  const std::string awayLinks = Links(away);
  clock = std::make_unique<FixedClock>("2026-06-10 10:00");
  // Opened through the chain (the order is voided), which does not reach them.
  KeptTreeOrder kept;
  ASSERT_TRUE(SaveTreeOrderRecord(MakeMemoTreeBlock({}), kept, false));
  host_->Command(kFileReopenCommand);
  ASSERT_FALSE(View().TreeLoad().opening.fromOrder);
  ASSERT_EQ(Tree().FindItem(lost), HTREEITEM(0));

  EXPECT_EQ(View().AdoptOrphanMemos(), 1);
  // Last under the division's root, after its last child, which points on to it.
  EXPECT_EQ(Links(lost), LinksOf(personal_.word[1], plan_.word[1], 0, 0, 0));
  EXPECT_EQ(Link(plan_, offsetof(MemoChain, next)), lost.word[1]);
  EXPECT_EQ(Link(personal_, offsetof(MemoChain, lastChild)), lost.word[1]);
  HTREEITEM item = Tree().FindItem(lost);
  ASSERT_NE(item, HTREEITEM(0));
  EXPECT_EQ(Tree().GetItemKey(Tree().GetParentItem(item)).word[1], personal_.word[1]);
  // The other division's orphan waits for its own division.
  EXPECT_EQ(Links(away), awayLinks);
  EXPECT_EQ(Tree().FindItem(away), HTREEITEM(0));
  // The stored order holds it: the next opening shows it without a walk of the chain.
  host_->Command(kFileReopenCommand);
  EXPECT_TRUE(View().TreeLoad().opening.fromOrder);
  EXPECT_NE(Tree().FindItem(lost), HTREEITEM(0));
  // Nothing left to adopt: nothing changes.
  auto before = AllMemos();
  EXPECT_EQ(View().AdoptOrphanMemos(), 1);
  EXPECT_EQ(AllMemos(), before);
  // A current division without a root in the file adopts nothing.
  static_cast<DataPrefs*>(GetDataPrefsPtr())->word98 = 9;
  EXPECT_EQ(View().AdoptOrphanMemos(), 0);
}

TEST_F(MemoChainViewTest, AMemoMayBeChangedUnlessItIsARootOrItsGroupIsNotConfirmed) {
  EXPECT_EQ(View().LockMemoForEdit(MemoRecord::ReadHead(first_)), 1);
  EXPECT_EQ(View().LockMemoForEdit(MemoRecord::ReadHead(minutes_)), 1);
  EXPECT_EQ(View().LockMemoForEdit(MemoRecord::ReadHead(personal_)), 0);
  EXPECT_EQ(View().LockMemoForEdit(MemoRecord()), 0);
  // A memo of a local group: the host, which answers no group, keeps it closed.
  ListGroupDivision(7, 0, "ﾛｰｶﾙ");
  MemoRecord grouped = MemoRecord::ReadHead(first_);
  grouped.chain().division = 7;
  EXPECT_EQ(View().LockMemoForEdit(grouped), 0);
}

}  // namespace
