// The enabled, checked and text states of the memo pad's menu commands, from what the panes
// report: which pane has the focus, the tree's caret item and selection, the editor's mode and
// contents, the clipboard and the search dialogs.
#pragma once

#include "platform/base/types.h"

enum class MemoFocus { kEditor, kPicture, kLinkPane, kTree, kElsewhere };

struct MemoCommandContext {
  MemoFocus focus = MemoFocus::kElsewhere;
  bool hasCaretItem = false;
  bool caretIsRoot = true;      // also true without a caret item
  bool caretIsTextMemo = false;
  bool caretIsFirstItem = true;
  bool hasNextVisibleItem = false;
  bool pictureMode = false;     // the editor shows a picture memo
  bool readOnly = false;        // a server memo not locked for this user
  int selectedItems = 0;
  bool editorHasSelection = false;  // the editor's selection rule
  bool editorCanUndo = false;
  bool editorHasText = false;
  bool pictureRule = false;     // the picture view's rule for the command
  bool linkPaneRule = false;    // the link pane's rule for the command
  bool treeCanUndo = false;
  bool clipboardHasMemos = false;  // "CF_VRNMEMO4"
  bool clipboardHasText = false;
  bool searchResultsOpen = false;
  bool searchResultsMemoWithText = false;
  bool replaceTextEmpty = true;
  bool replaceDialogOpen = false;
  bool linkPaneRowHasLink = false;
  UINT shownLinkType = 0;       // 32921-32926, 0 before the first choice
};

struct MemoCommandState {
  bool known = false;      // the command is one of the memo pad's
  bool leaveAlone = false; // the state stays as it is
  bool enabled = false;
  int checked = -1;        // -1: not set
  UINT textId = 0;         // the string id of the menu text to show, 0: keep
};

MemoCommandState MemoCommandStateOf(UINT command, const MemoCommandContext& context);

// Menu texts the states switch between, by string id.
const char* MemoCommandText(UINT textId);
