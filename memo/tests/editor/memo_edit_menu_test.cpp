// The editor's context menu: its six lines, which of them may run for a read-only text, a
// division root, a selection, an undo and a text on the clipboard, and the chosen line run on
// the text (a change marks it modified).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/store/record_write.h"
#include "memo/tests/editor/editor_fixture.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "testsupport/qt_input.h"

namespace {

using MemoEditMenuTest = MemoEditorTest;

constexpr UINT kCommands[] = {kMemoEditUndoCommand,  kMemoEditCutCommand,   kMemoEditCopyCommand,
                              kMemoEditPasteCommand, kMemoEditClearCommand, kMemoEditSelectAllCommand};

void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
}

// Which of undo, cut, copy, paste, delete and select all may run, in that order.
std::string Enabled(const CMemoEditView& editor) {
  std::string flags;
  for (UINT command : kCommands) flags += editor.EditCommandEnabled(command) ? '1' : '0';
  return flags;
}

TEST_F(MemoEditMenuTest, EachLineMayRunOnlyWhenItsRuleAllows) {
  RecKey key = MemoWithText("ﾒﾆｭｰ", "{\\rtf1 abc def}");
  RecKey empty = MemoWithText("空", "");
  EmptyTheClipboard();
  struct Case {
    const char* what;
    RecKey memo;
    bool click;  // passes the edit check
    int selFrom, selTo;
    bool typed;      // leaves an undo
    bool clipboard;  // a text on the clipboard
    const char* enabled;
  };
  const Case cases[] = {
      {"read-only, nothing selected", key, false, 0, 0, false, false, "000001"},
      {"read-only with a selection: copy only", key, false, 0, 3, false, true, "001001"},
      {"editable, nothing selected", key, true, 0, 0, false, false, "000001"},
      {"editable with a selection", key, true, 0, 3, false, false, "011011"},
      {"editable after typing", key, true, 1, 1, true, false, "100001"},
      {"editable with a text on the clipboard", key, true, 2, 2, false, true, "000101"},
      {"an empty memo", empty, true, 0, 0, false, false, "000000"},
      {"a division root, even made editable", personal_, false, 0, 0, false, true, "000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyTheClipboard();
    ASSERT_TRUE(editor_->LoadFromRecord(c.memo));
    if (c.click) {
      ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
      ::SendMessageA(editor_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
      ASSERT_FALSE(editor_->GetStyle() & ES_READONLY);
    }
    if (SameKey(c.memo, personal_)) editor_->GetRichEditCtrl().SetReadOnly(FALSE);
    if (c.typed) {
      editor_->GetRichEditCtrl().SetSel(0, 0);
      ::SendMessageA(editor_->m_hWnd, WM_CHAR, 'x', 0);
      Pump();
    }
    if (c.clipboard) {
      ASSERT_TRUE(OpenClipboard(0));
      EmptyClipboard();
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
      std::memcpy(GlobalLock(block), "xyz", 4);
      GlobalUnlock(block);
      SetClipboardData(CF_TEXT, block);
      CloseClipboard();
    }
    editor_->GetRichEditCtrl().SetSel(c.selFrom, c.selTo);
    EXPECT_EQ(Enabled(*editor_), c.enabled);
    // A line that may not run changes nothing.
    for (size_t i = 0; i < std::size(kCommands); ++i) {
      if (c.enabled[i] == '1') continue;
      std::string before = Text();
      EXPECT_FALSE(editor_->RunEditCommand(kCommands[i])) << kCommands[i];
      EXPECT_EQ(Text(), before);
    }
  }
  EmptyTheClipboard();
}

TEST_F(MemoEditMenuTest, TheRightButtonOffersTheSixLinesAndRunsTheChosenOne) {
  EmptyTheClipboard();
  RecKey key = MemoWithText("右ｸﾘｯｸ", "{\\rtf1 abc def}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
  auto choose = [&](UINT command) {
    std::vector<std::string> texts;
    ChooseNextPopupMenuItem(command, &texts);
    ::SendMessageA(editor_->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 10));
    ::SendMessageA(editor_->m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(30, 10));
    Pump();
    return texts;
  };
  EXPECT_EQ(choose(kMemoEditSelectAllCommand),
            (std::vector<std::string>{"元に戻す(&U)", "切り取り(&T)", "ｺﾋﾟｰ(&C)", "貼り付け(&P)", "削除(&D)", "全て選択(&A)"}));
  CHARRANGE all{};
  editor_->GetRichEditCtrl().GetSel(all);
  EXPECT_EQ(all.cpMin, 0);
  EXPECT_EQ(all.cpMax, LONG(Text().size()));
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify()) << "selecting changes nothing";

  choose(kMemoEditCutCommand);
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT));
  choose(kMemoEditPasteCommand);
  EXPECT_EQ(Text(), "abc def");
  choose(kMemoEditUndoCommand);
  EXPECT_EQ(Text(), "");

  // The edit is stored as any other.
  choose(kMemoEditPasteCommand);
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  EXPECT_NE(StoredText(key).find("abc def"), std::string::npos);
  EmptyTheClipboard();
}

}  // namespace
