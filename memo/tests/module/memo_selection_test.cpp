// The memo pad on a data file with memos: the trees filled when the file opens, a memo shown
// when it is selected, its edit stored when the next one is, and kept with the caret when the
// store fails; a folder's open state and Ctrl+S stored at once.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "memo/frame/main_wnd.h"
#include "memo/records/memo_tree_order.h"
#include "memo/tests/module/memo_host.h"
#include "memo/tests/records/memo_file.h"
#include "memo/view/memo_view.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/memo/memo_tree.h"

namespace {

class MemoPadTest : public MemoFileTest {
 protected:
  void SetUp() override {
    MemoFileTest::SetUp();
    inbox_ = NewMemo(1, RecKey{}, "受信箱", true);
    first_ = MemoWithText(inbox_, "打ち合わせ", "議題は三つ");
    second_ = MemoWithText(inbox_, "買い物", "牛乳");
    minutes_ = NewMemo(2, RecKey{}, "議事録", true);
    OpenPad();
  }
  void TearDown() override {
    host_.reset();
    MemoFileTest::TearDown();
  }

  RecKey MemoWithText(const RecKey& owner, const char* title, const char* text) {
    RecKey key = NewMemo(1, owner, title);
    MemoRecord memo = MemoRecord::Read(key);
    memo.SetByte(kMemoFormAt, 1);  // plain text
    memo.SetText(text);
    EXPECT_EQ(memo.Rewrite(), kRecordDone);
    return key;
  }

  // The module on its host with the memo pad on screen, filled as after the host's new-file
  // command.
  void OpenPad() {
    auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
    data->activeFunction = 4;
    data->memoPanes[0] = 30;
    data->memoPanes[1] = 70;
    host_ = std::make_unique<MemoHost>(1000, 700);
    host_->Start();
    host_->Command(kFileNewCommand);
    host_->Pump();
  }
  // The pad gone, the file stored and opened again, the pad on it.
  void Reopen() {
    host_.reset();
    SaveAndReopen();
    OpenPad();
  }

  CMemoView& View() const { return *host_->Frame()->View(); }
  CMemoTreeCtrl& Tree() const { return *View().m_pTree; }
  CMemoEditView& Editor() const { return *View().m_pEdit; }
  // Clicks the memo's item; false when the caret did not go there.
  bool Select(const RecKey& key) {
    HTREEITEM item = Tree().FindItem(key);
    CRect r;
    if (item == 0 || !Tree().GetItemRect(item, &r, TRUE)) return false;
    const CPoint at = r.CenterPoint();
    // The press waits for the release to tell a click from a drag.
    Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    host_->Pump();
    return Tree().GetSelectedItem() == item;
  }
  // Types at the start of the editor after the click that passes its edit check.
  void Type(const char* text) {
    HWND edit = Editor().m_hWnd;
    ::SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    ::SendMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    Editor().GetRichEditCtrl().SetSel(0, 0);
    Editor().GetRichEditCtrl().ReplaceSel(text, TRUE);
    host_->Pump();
  }
  std::string EditorText() const {
    std::string text(size_t(Editor().GetRichEditCtrl().GetTextLength()) + 1, '\0');
    ::GetWindowTextA(Editor().m_hWnd, text.data(), int(text.size()));
    text.resize(std::strlen(text.c_str()));
    return text;
  }

  std::unique_ptr<MemoHost> host_;
  RecKey inbox_, first_, second_, minutes_;
};

TEST_F(MemoPadTest, TheFileOpensOnItsMemosInTheirFolders) {
  EXPECT_TRUE(View().m_bMemoDataLoaded);
  EXPECT_EQ(Tree().GetItemTitle(Tree().GetRootItem()), "目次");
  for (const RecKey& key : {inbox_, first_, second_, minutes_}) EXPECT_NE(Tree().FindItem(key), HTREEITEM(0));
  EXPECT_EQ(Tree().GetParentItem(Tree().FindItem(first_)), Tree().FindItem(inbox_));
  // The hidden load tree holds the same memos.
  EXPECT_NE(View().m_pLoadTree->FindItem(second_), HTREEITEM(0));
  EXPECT_STREQ(View().ShownTitle(), "");
  EXPECT_TRUE(View().m_bRootSelected);
}

TEST_F(MemoPadTest, WithoutASoundOrderTheChainIsWalkedOnTheHostsProgressBar) {
  HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 200, 16, host_->host(), 0, 0, nullptr);
  HWND bar = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD, 0, 20, 200, 16, host_->host(), 0, 0, nullptr);
  // An order of no entries, as a damaged one reads: no reader takes it.
  KeptTreeOrder kept;
  ASSERT_TRUE(SaveTreeOrderRecord(MakeMemoTreeBlock({}), kept, false));
  host_->Command(kFileReopenCommand, LPARAM(bar));
  char text[64] = {};
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "ﾒﾓ帳ﾃﾞｰﾀを読み込み中...");
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 100);
  EXPECT_NE(Tree().FindItem(second_), HTREEITEM(0));
  // The order is stored again: the next opening needs no walk.
  SetWindowTextA(label, "");
  host_->Command(kFileReopenCommand, LPARAM(bar));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(View().TreeLoad().opening.fromOrder);
}

TEST_F(MemoPadTest, MemosStandInTheirChainsOrderWhateverWasWrittenLast) {
  const RecKey archive = NewMemo(1, RecKey{}, "保管箱", true);
  const RecKey early = MemoWithText(archive, "旅行", "京都");
  const RecKey late = NewMemo(1, archive, "写真");
  host_->Command(kFileReopenCommand);
  HTREEITEM first = Tree().GetChildItem(Tree().FindItem(archive));
  EXPECT_EQ(Tree().GetItemTitle(first), "旅行");
  EXPECT_EQ(Tree().GetItemTitle(Tree().GetNextSiblingItem(first)), "写真");
  EXPECT_EQ(Links(early), LinksOf(archive.word[1], 0, late.word[1], 0, 0));
}

TEST_F(MemoPadTest, ASelectedMemoIsShownAndItsEditIsStoredWhenTheNextIsSelected) {
  ASSERT_TRUE(Select(first_));
  EXPECT_EQ(EditorText(), "議題は三つ");
  EXPECT_STREQ(View().ShownTitle(), "打ち合わせ");
  EXPECT_FALSE(View().m_bRootSelected);
  RecKey caret;
  ASSERT_TRUE(View().CaretItemKey(&caret));
  EXPECT_EQ(PackedKey(caret), PackedKey(first_));
  EXPECT_TRUE(View().FindMemoByTitle("買い物"));
  EXPECT_FALSE(View().FindMemoByTitle("買い"));

  Type("追記");
  EXPECT_NE(MemoRecord::Read(first_).Text().find("議題は三つ"), std::string_view::npos) << "not stored before";
  ASSERT_TRUE(Select(second_));
  EXPECT_EQ(EditorText(), "牛乳");
  EXPECT_STREQ(View().ShownTitle(), "買い物");
  SnapshotWindow(host_->host(), "memo_pad_memo_selected");

  Reopen();
  ASSERT_TRUE(Select(first_));
  EXPECT_EQ(EditorText(), "追記議題は三つ");
}

TEST_F(MemoPadTest, AFailedSaveKeepsTheEditAndTheCaret) {
  ASSERT_TRUE(Select(first_));
  Type("追記");
  auto before = AllMemos();
  ScriptedResponder boxes;
  {
    // The editor tries once as it loses the focus to the tree, the move once more.
    FullDisk full({"memo4"});
    EXPECT_FALSE(Select(second_));
    ASSERT_GE(full.Failed(), 2);
  }
  EXPECT_EQ(Tree().GetSelectedItem(), Tree().FindItem(first_));
  EXPECT_TRUE(Editor().GetRichEditCtrl().GetModify());
  EXPECT_EQ(EditorText(), "追記議題は三つ");
  EXPECT_EQ(AllMemos(), before);
  EXPECT_FALSE(boxes.asked().empty());
  // The next move stores it.
  ASSERT_TRUE(Select(second_));
  Reopen();
  ASSERT_TRUE(Select(first_));
  EXPECT_EQ(EditorText(), "追記議題は三つ");
}

TEST_F(MemoPadTest, SavingTheFileAndLeavingThePadStoreTheShownMemo) {
  for (UINT command : {kFileSaveCommand, 32783u}) {
    ASSERT_TRUE(Select(first_)) << command;
    Type("*");
    host_->Command(command);
    EXPECT_FALSE(Editor().GetRichEditCtrl().GetModify()) << command;
    host_->Command(kShowMemoCommand);
  }
  Reopen();
  ASSERT_TRUE(Select(first_));
  EXPECT_EQ(EditorText(), "**議題は三つ");
}

TEST_F(MemoPadTest, TheHostsSaveRequestStoresTheShownMemoAndSaysSo) {
  ASSERT_TRUE(Select(first_));
  Type("追記");
  EXPECT_EQ(host_->Send(0x0412), 1);
  EXPECT_FALSE(Editor().GetRichEditCtrl().GetModify());
  ScriptedResponder boxes;
  Type("再");
  FullDisk full({"memo4"});
  EXPECT_EQ(host_->Send(0x0412), 0) << "not stored, not reported as stored";
  EXPECT_TRUE(Editor().GetRichEditCtrl().GetModify());
}

TEST_F(MemoPadTest, AnotherFileOpenedOverAnEditGetsNothingOfTheOldOne) {
  ASSERT_TRUE(Select(first_));
  Type("追記");
  auto before = AllMemos();
  // The host stored what it wanted before it changed files: the memo's key is the old file's.
  host_->Command(kFileReopenCommand);
  EXPECT_EQ(AllMemos(), before);
  EXPECT_TRUE(View().m_bRootSelected);
  EXPECT_STREQ(View().ShownTitle(), "");
}

TEST_F(MemoPadTest, ADroppedMemoStoresTheShownEditAndTheNewOrder) {
  ASSERT_TRUE(Select(first_));
  Type("追記");
  ScriptedResponder boxes;
  Tree().UnmarkAll();
  Tree().Mark(Tree().FindItem(first_), true);
  ASSERT_TRUE(Tree().BeginDragOf(Tree().GetSelectedItem()));
  ASSERT_TRUE(Tree().DropOn(Tree().FindItem(second_), kDropAfter, false));
  host_->Pump();
  EXPECT_TRUE(boxes.asked().empty());
  Reopen();
  EXPECT_TRUE(View().TreeLoad().opening.fromOrder);
  HTREEITEM inbox = Tree().FindItem(inbox_);
  EXPECT_EQ(Tree().GetItemTitle(Tree().GetChildItem(inbox)), "買い物");
  EXPECT_EQ(Tree().GetItemTitle(Tree().GetNextSiblingItem(Tree().GetChildItem(inbox))), "打ち合わせ");
  ASSERT_TRUE(Select(first_));
  EXPECT_EQ(EditorText(), "追記議題は三つ");
}

TEST_F(MemoPadTest, AFolderOpenedOrClosedStoresItsOwnStateNotTheCaretItems) {
  ASSERT_TRUE(Select(second_));
  HTREEITEM inbox = Tree().FindItem(inbox_);
  ::SendMessageA(View().m_hWnd, kTreeItemExpandedMessage, kClosedFolderImage, LPARAM(inbox));
  EXPECT_EQ(MemoRecord::ReadHead(inbox_).ByteAt(kMemoClosedAt), 1);
  EXPECT_EQ(MemoRecord::ReadHead(second_).ByteAt(kMemoClosedAt), 0);
  ::SendMessageA(View().m_hWnd, kTreeItemExpandedMessage, kOpenFolderImage, LPARAM(inbox));
  EXPECT_EQ(MemoRecord::ReadHead(inbox_).ByteAt(kMemoClosedAt), 0);
}

}  // namespace
