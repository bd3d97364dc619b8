// The folder tree's items, marks and keys: pictures follow the kind and the open state, items
// are found by their whole key and by title, the marks follow Ctrl and Shift, a refused caret
// change keeps the caret, and keys and double clicks become the memo pad's commands.
#include <gtest/gtest.h>

#include "memo/tests/tree/memo_tree_fixture.h"
#include "memo/tree/memo_tree_messages.h"
#include "testsupport/qt_input.h"

namespace {

using MemoTreeCtrlTest = MemoTreeTest;

// A press and release at an item with the keys the flags name, as the mouse delivers them.
void Press(CMemoTreeCtrl& tree, CPoint at, UINT flags) {
  tree.PostMessage(WM_LBUTTONUP, flags, MAKELPARAM(at.x, at.y));
  tree.SendMessage(WM_LBUTTONDOWN, flags | MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PumpMessages();
}

std::string Titles(const CMemoTreeCtrl& tree, const std::vector<HTREEITEM>& items) {
  std::string text;
  for (HTREEITEM item : items) text += tree.GetItemTitle(item) + " ";
  return text;
}

TEST_F(MemoTreeCtrlTest, ItemsShowTheirKindTitleAndPlace) {
  CMemoTreeCtrl& tree = host_->tree;
  EXPECT_EQ(Shape(), "目次(個人(受信箱(打ち合わせ 買い物 電話番号) 保管箱(旅行) 予定) 会社(議事録))");
  HTREEITEM root = tree.GetRootItem();
  EXPECT_EQ(tree.GetItemTitle(root), "目次");
  EXPECT_EQ(tree.GetItemKind(root), kOpenFolderImage);
  EXPECT_EQ(tree.GetItemKind(Item(inbox_)), kOpenFolderImage);
  EXPECT_EQ(tree.GetItemKind(Item(a1_)), kTextMemoImage);
  EXPECT_EQ(tree.GetItemKind(0), kNoImage);
  EXPECT_TRUE(tree.IsRootLevel(root));
  EXPECT_TRUE(tree.IsRootLevel(Item(personal_)));
  EXPECT_FALSE(tree.IsRootLevel(Item(inbox_)));
  EXPECT_EQ(tree.GetMemoItemCount(), 8);
  EXPECT_EQ(tree.GetLastDescendant(Item(personal_)), Item(plan_));
  EXPECT_EQ(tree.GetItemDivision(Item(minutes_)), 2);
  // Each visible item mirrors its item of the hidden load tree.
  const MemoTreeItemEntry* entry = tree.GetItemEntry(Item(a2_));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(SameKey(host_->loadTree.GetItemKey(entry->linked), a2_));
}

TEST_F(MemoTreeCtrlTest, KeysAreComparedWhole) {
  CMemoTreeCtrl& tree = host_->tree;
  EXPECT_EQ(tree.GetItemTitle(tree.FindItem(a3_)), "電話番号");
  // A server's memo with the same second word is another memo.
  RecKey other{{0x01000001, a3_.word[1]}};
  EXPECT_EQ(tree.FindItem(other), 0u);
  EXPECT_EQ(tree.FindItem(RecKey{{0, 0x7FFFF0}}), 0u);
  // The selection list names entries by index, and the index gives the key back.
  MarkOnly({a1_, b1_});
  std::vector<std::string> list, copy;
  tree.CollectSelectedKeys(&list, &copy);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(copy, list);
  EXPECT_TRUE(SameKey(tree.KeyFromText(0, list), a1_));
  EXPECT_TRUE(SameKey(tree.KeyFromText(1, list), b1_));
  EXPECT_FALSE(HasKey(tree.KeyFromText(2, list)));
  EXPECT_FALSE(HasKey(tree.KeyFromText(0, {"12x"})));
}

TEST_F(MemoTreeCtrlTest, TitlesAreFoundByTheirText) {
  CMemoTreeCtrl& tree = host_->tree;
  MemoDragList found;
  tree.FindItemsByTitle(&found, "番号", false);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(SameKey(found[0].key, a3_));
  tree.FindItemsByTitle(&found, "", false);
  EXPECT_EQ(found.size(), 5u);  // the memos; folders only when asked
  tree.FindItemsByTitle(&found, "", true);
  EXPECT_EQ(found.size(), 8u);
  tree.FindItemsByTitle(&found, "箱", true);
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].folder, 1);
  EXPECT_EQ(found[0].imageGroup, 2);
}

TEST_F(MemoTreeCtrlTest, ANewItemInAClosedFolderOpensIt) {
  CMemoTreeCtrl& tree = host_->tree;
  HTREEITEM archive = Item(archive_);
  tree.SetItemImage(archive, kClosedFolderImage);
  tree.Expand(archive, TVE_COLLAPSE);
  MemoRecord memo = MemoRecord::ReadHead(b1_);
  memo.SetLink(0, RecKey{{0, 0x7FFF00}});
  std::strcpy(memo.chain().title, "写真");
  memo.SetByte(kMemoPictureAt, 1);
  HTREEITEM added = tree.InsertMemoItem(memo.chain(), archive, TVI_LAST);
  ASSERT_NE(added, 0u);
  EXPECT_EQ(tree.GetItemKind(added), kPictureMemoImage);
  EXPECT_EQ(tree.GetItemKind(archive), kOpenFolderImage);
  ASSERT_EQ(host_->Count(WM_MEMOTREE_FOLDERSTATE), 1);
  EXPECT_EQ(host_->Of(WM_MEMOTREE_FOLDERSTATE)[0].wParam, WPARAM(kOpenFolderImage));
}

TEST_F(MemoTreeCtrlTest, MarksFollowCtrlAndShift) {
  CMemoTreeCtrl& tree = host_->tree;
  tree.SetFocus();
  Press(tree, LabelCentre(Item(a1_)), 0);
  EXPECT_EQ(tree.GetSelectedItem(), Item(a1_));
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "打ち合わせ ");
  Press(tree, LabelCentre(Item(a3_)), MK_CONTROL);
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "打ち合わせ 電話番号 ");
  EXPECT_EQ(tree.GetSelectedItem(), Item(a3_));
  // Shift marks the range from the anchor (the caret) on, in display order.
  Press(tree, LabelCentre(Item(b1_)), MK_SHIFT);
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "電話番号 保管箱 旅行 ");
  Press(tree, LabelCentre(Item(a1_)), MK_SHIFT | MK_CONTROL);
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "打ち合わせ 買い物 電話番号 保管箱 旅行 ");
  // Ctrl on a marked item takes its mark away and leaves the caret.
  HTREEITEM caret = tree.GetSelectedItem();
  int marksTold = host_->Count(WM_MEMOTREE_MARKS);
  Press(tree, LabelCentre(Item(a2_)), MK_CONTROL);
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "打ち合わせ 電話番号 保管箱 旅行 ");
  EXPECT_EQ(tree.GetSelectedItem(), caret);
  EXPECT_EQ(host_->Count(WM_MEMOTREE_MARKS), marksTold + 1);
  // A plain press on a marked item keeps the marks for a drag; its release leaves that one.
  Press(tree, LabelCentre(Item(b1_)), 0);
  EXPECT_EQ(Titles(tree, tree.MarkedItems()), "旅行 ");
  // The drag list leaves the division roots out.
  Press(tree, LabelCentre(Item(personal_)), MK_CONTROL);
  MemoDragList list;
  tree.CollectSelection(&list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(SameKey(list[0].key, b1_));
  EXPECT_TRUE(SameKey(list[0].parent, archive_));
}

TEST_F(MemoTreeCtrlTest, ARefusedCaretChangeKeepsTheCaretAndItsMemo) {
  CMemoTreeCtrl& tree = host_->tree;
  tree.SetFocus();
  Press(tree, LabelCentre(Item(a1_)), 0);
  ASSERT_EQ(tree.GetSelectedItem(), Item(a1_));
  host_->caretAnswer = 0;  // the memo view could not save the memo it shows
  host_->notices.clear();
  Press(tree, LabelCentre(Item(b1_)), 0);
  EXPECT_EQ(tree.GetSelectedItem(), Item(a1_));
  EXPECT_FALSE(tree.IsMarked(Item(b1_)));
  ASSERT_GE(host_->Count(WM_MEMOTREE_CARETCHANGE), 1);
  EXPECT_EQ(host_->Of(WM_MEMOTREE_CARETCHANGE)[0].wParam, WPARAM(Item(b1_)));
  EXPECT_EQ(host_->Of(WM_MEMOTREE_CARETCHANGE)[0].lParam, LPARAM(Item(a1_)));
  // Nor does a key move it.
  tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(tree.GetSelectedItem(), Item(a1_));
}

TEST_F(MemoTreeCtrlTest, KeysAndDoubleClicksBecomeCommands) {
  CMemoTreeCtrl& tree = host_->tree;
  tree.SelectQuietly(Item(a1_));
  tree.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  tree.SendMessage(WM_KEYDOWN, VK_INSERT, 0);
  tree.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
  tree.SendMessage(WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoTitleCommand), 1);
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoNewCommand), 1);
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoDeleteCommand), 1);
  ASSERT_EQ(host_->Count(WM_MEMOTREE_TABSTOP), 1);
  EXPECT_EQ(host_->Of(WM_MEMOTREE_TABSTOP)[0].wParam, 1u);
  // A double click on a memo changes its title, or opens it in its own window when asked.
  CPoint memo = LabelCentre(Item(a2_));
  tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(memo.x, memo.y));
  tree.m_doubleClickEdits = true;
  tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(memo.x, memo.y));
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoTitleCommand), 2);
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoEditWindowCommand), 1);
  // On a folder it closes and opens it; the parent hears which folder, not the caret.
  HTREEITEM inbox = Item(inbox_);
  CPoint folder = LabelCentre(inbox);
  tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(folder.x, folder.y));
  EXPECT_EQ(tree.GetItemKind(inbox), kClosedFolderImage);
  EXPECT_EQ(tree.GetItemState(inbox, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
  tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(folder.x, folder.y));
  EXPECT_EQ(tree.GetItemKind(inbox), kOpenFolderImage);
  auto states = host_->Of(WM_MEMOTREE_FOLDERSTATE);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].wParam, WPARAM(kClosedFolderImage));
  EXPECT_EQ(states[0].lParam, LPARAM(inbox));
  EXPECT_EQ(states[1].wParam, WPARAM(kOpenFolderImage));
  // Closing with the tree view's own button keeps the picture in step as well.
  HTREEITEM archive = Item(archive_);
  CRect row;
  ASSERT_TRUE(tree.GetItemRect(archive, &row, FALSE));
  int button = -1;
  for (int x = row.left; x < row.right && button < 0; ++x) {
    UINT where = 0;
    if (tree.HitTest(CPoint(x, row.CenterPoint().y), &where) == archive && (where & TVHT_ONITEMBUTTON)) button = x;
  }
  ASSERT_GE(button, 0);
  ClickAsUser(tree.m_hWnd, button, row.CenterPoint().y);
  PumpMessages();
  EXPECT_EQ(tree.GetItemKind(archive), kClosedFolderImage);
  states = host_->Of(WM_MEMOTREE_FOLDERSTATE);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[2].wParam, WPARAM(kClosedFolderImage));
  EXPECT_EQ(states[2].lParam, LPARAM(archive));
}

TEST_F(MemoTreeCtrlTest, TheContextMenuShowsAServerMemosLastUpdate) {
  constexpr int32_t kShared = 9;
  ListGroupDivision(kShared, 1);
  divisions_.push_back({kShared, "共有", true});
  Reload();
  CMemoTreeCtrl& tree = host_->tree;
  HTREEITEM root = Root(kShared);
  ASSERT_NE(root, 0u);
  RecKey shared = NewMemo(kShared, tree.GetItemKey(root), "共有ﾒﾓ");
  Reload();
  ASSERT_NE(Item(shared), 0u);
  tree.SelectQuietly(Item(shared));
  tree.Mark(Item(shared), true);
  std::vector<std::string> texts;
  ChooseNextPopupMenuItem(kMemoJumpCommand, &texts);
  CPoint at = LabelCentre(Item(shared));
  tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
  PumpMessages();
  ASSERT_GE(texts.size(), 8u);
  EXPECT_EQ(texts[0], "[最終更新者　:]");  // no user of that id in the file
  // No server stamped it: the time is left out.
  ASSERT_EQ(MemoRecord::ReadHead(shared).UpdateTime(), 0);
  EXPECT_EQ(texts[1], "[最終更新日時:]");
  EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()),
            (std::vector<std::string>{"ｺﾋﾟｰ", "貼り付け", "削除", "ｼﾞｬﾝﾌﾟ", "ﾒﾓの新規入力...", "ﾀｲﾄﾙの変更..."}));
  // The chosen command goes to the main window.
  EXPECT_EQ(host_->Count(WM_COMMAND, kMemoJumpCommand), 1);

  // A local memo has no such lines.
  tree.SelectQuietly(Item(a1_));
  texts.clear();
  ChooseNextPopupMenuItem(0, &texts);
  tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
  PumpMessages();
  EXPECT_EQ(texts.size(), 6u);
}

}  // namespace
