// The memo pad's command states from what the panes report: the focus decides the edit
// commands, the caret item the memo commands, the picture mode the format commands and texts.
#include "memo/frame/command_states.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The common starting point: the caret on a single text memo that is neither the root nor the
// first item. Flags not set here keep their defaults, and each test adds only what its case
// depends on.
MemoCommandContext OnAMemo(MemoFocus focus) {
  MemoCommandContext c;
  c.focus = focus;
  c.hasCaretItem = true;
  c.caretIsRoot = false;
  c.caretIsTextMemo = true;
  c.caretIsFirstItem = false;
  c.selectedItems = 1;
  return c;
}

TEST(MemoCommandStates, TheTableOfCases) {
  MemoCommandContext root;  // the root item only: no memo chosen
  root.hasCaretItem = true;
  root.caretIsRoot = true;
  root.selectedItems = 1;
  MemoCommandContext editor = OnAMemo(MemoFocus::kEditor);
  editor.editorHasSelection = true;
  editor.clipboardHasText = true;
  // Copied from the editor context so that the two differ in readOnly alone; cut and paste then
  // change their answer for that one reason, while copy stays enabled.
  MemoCommandContext readOnly = editor;
  readOnly.readOnly = true;
  MemoCommandContext tree = OnAMemo(MemoFocus::kTree);
  tree.clipboardHasMemos = true;
  // The same tree context with the search results open, which is enough to disable the clear
  // command.
  MemoCommandContext treeWithResults = tree;
  treeWithResults.searchResultsOpen = true;
  MemoCommandContext picture = OnAMemo(MemoFocus::kPicture);
  picture.pictureMode = true;
  picture.caretIsTextMemo = false;
  // A picture context needs the caret flag, the mode and this rule set together; the cases expect
  // the zoom enabled and font and find next disabled.
  picture.pictureRule = true;
  MemoCommandContext nowhere = OnAMemo(MemoFocus::kElsewhere);

  struct Case {
    const char* what;
    UINT command;
    const MemoCommandContext* context;
    bool enabled;
  } cases[] = {
      {"find is always there", 32822, &root, true},
      {"new memo is always there", 32910, &root, true},
      {"title change needs a memo", 32911, &root, false},
      {"title change on a memo", 32911, &editor, true},
      {"cut of selected text", 32815, &editor, true},
      {"cut in a read-only memo", 32815, &readOnly, false},
      {"copy in a read-only memo", 32816, &readOnly, true},
      {"paste text in the editor", 32817, &editor, true},
      {"paste text in a read-only memo", 32817, &readOnly, false},
      {"paste memos in the tree", 32817, &tree, true},
      {"clear in the tree", 32820, &tree, true},
      {"clear in the tree while the search results are open", 32820, &treeWithResults, false},
      {"date paste in the editor", 32818, &editor, true},
      {"date paste in the tree", 32818, &tree, false},
      {"previous from the first item", 32912, &root, false},
      {"previous from a memo", 32912, &editor, true},
      {"next without a next item", 32914, &editor, false},
      {"font on a text memo", 32916, &editor, true},
      {"font on a picture memo", 32916, &picture, false},
      {"picture zoom on a picture memo", 32919, &picture, true},
      {"picture zoom on a text memo", 32919, &editor, false},
      {"find next on a picture memo", 32934, &picture, false},
      {"replace without a search text", 32963, &editor, false},
      {"link set on a memo", 32930, &editor, true},
      {"go to link target outside the link pane", 32927, &editor, false},
      {"undo with nothing to undo", 32814, &nowhere, false},
  };
  // One context serves many rows, so a failure prints the row's description. The first two checks
  // come with every row: a disabled command must still be known and must not be marked to be left
  // alone.
  for (const Case& c : cases) {
    MemoCommandState state = MemoCommandStateOf(c.command, *c.context);
    EXPECT_TRUE(state.known) << c.what;
    EXPECT_FALSE(state.leaveAlone) << c.what;
    EXPECT_EQ(state.enabled, c.enabled) << c.what;
  }
}

// In the table above the same command is enabled in the tree and disabled there while the search
// results are open. With the focus elsewhere the answer is neither: leaveAlone is set, so enabled
// carries no decision.
TEST(MemoCommandStates, ClearOutsideThePanesKeepsItsState) {
  MemoCommandState state = MemoCommandStateOf(32820, OnAMemo(MemoFocus::kElsewhere));
  EXPECT_TRUE(state.known);
  EXPECT_TRUE(state.leaveAlone);
}

TEST(MemoCommandStates, ImportAndExportNameTheKindOfMemo) {
  MemoCommandContext text = OnAMemo(MemoFocus::kEditor);
  // Export depends on the editor holding text, so it is set here and taken away again at the end
  // of the test.
  text.editorHasText = true;
  MemoCommandContext picture = text;
  picture.pictureMode = true;
  picture.pictureRule = true;
  EXPECT_EQ(std::string(MemoCommandText(MemoCommandStateOf(32920, text).textId)), "ﾃｷｽﾄの読み込み(&R)...");
  // The command id is the same as for text; only the picture flags choose the other wording.
  EXPECT_EQ(std::string(MemoCommandText(MemoCommandStateOf(32920, picture).textId)), "ﾋﾟｸﾁｭｱの読み込み(&R)...");
  EXPECT_EQ(std::string(MemoCommandText(MemoCommandStateOf(32967, text).textId)), "ﾃｷｽﾄの書き出し(&W)...");
  EXPECT_EQ(std::string(MemoCommandText(MemoCommandStateOf(32967, picture).textId)), "ﾋﾟｸﾁｭｱの書き出し(&W)...");
  MemoCommandContext empty = text;
  // Import is not part of this check: an empty memo has nothing to write out.
  empty.editorHasText = false;
  EXPECT_FALSE(MemoCommandStateOf(32967, empty).enabled);
}

TEST(MemoCommandStates, TheShownLinkTypeIsChecked) {
  // No caret item and no focus are set, so the link types must be enabled without a memo being
  // chosen.
  MemoCommandContext c;
  c.shownLinkType = 32923;
  // The six ids behave as one radio group: with 32923 shown, it alone is checked and its
  // neighbours on both sides are not.
  for (UINT id = 32921; id <= 32926; ++id) {
    MemoCommandState state = MemoCommandStateOf(id, c);
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(state.checked, id == 32923 ? 1 : 0) << id;
  }
}

TEST(MemoCommandStates, OtherCommandsAreNotTheMemoPads) {
  // known is what separates a foreign command from a disabled one, so ids below the memo range and
  // far outside it must come back unknown.
  for (UINT id : {32780u, 32794u, 57600u, 1u}) EXPECT_FALSE(MemoCommandStateOf(id, MemoCommandContext{}).known) << id;
}

}  // namespace
