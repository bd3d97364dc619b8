/*
 * Maps a command id and a snapshot of the panes to a menu state, without touching a window.
 * MemoCommandStateOf picks a rule by id, in several cases by the focused pane first, and Enabled
 * builds the plain answer, to which some cases add a text id or a check mark. CMainWnd::OnCmdMsg
 * applies the result and looks up the menu text with MemoCommandText.
 */
#include "memo/frame/command_states.h"

namespace {

// 32920 and 32967 serve both as command ids and as the text ids of their own non-picture wording.
constexpr UINT kTextImportText = 32920;
constexpr UINT kPictureImportText = 33118;
constexpr UINT kTextExportText = 32967;
constexpr UINT kPictureExportText = 33119;

// Marks the command as known and leaves checked at -1 and textId at 0, so the caller changes
// neither mark nor text.
MemoCommandState Enabled(bool on) {
  MemoCommandState state;
  state.known = true;
  state.enabled = on;
  return state;
}

}  // namespace

const char* MemoCommandText(UINT textId) {
  switch (textId) {
    case kTextImportText: return "ﾃｷｽﾄの読み込み(&R)...";
    case kPictureImportText: return "ﾋﾟｸﾁｭｱの読み込み(&R)...";
    case kTextExportText: return "ﾃｷｽﾄの書き出し(&W)...";
    case kPictureExportText: return "ﾋﾟｸﾁｭｱの書き出し(&W)...";
    default: return nullptr;
  }
}

MemoCommandState MemoCommandStateOf(UINT command, const MemoCommandContext& c) {
  // False without a caret item too, so the cases below need no separate test for that.
  const bool notRoot = c.hasCaretItem && !c.caretIsRoot;
  switch (command) {
    case 32822: case 32821: case 32979: case 37003: case 37004: case 32933: case 122: case 32910:
      return Enabled(true);
    case 32934: return Enabled(c.caretIsTextMemo);
    case 32820:
      switch (c.focus) {
        case MemoFocus::kEditor: return Enabled(!c.readOnly && c.editorHasSelection);
        case MemoFocus::kPicture: return Enabled(c.pictureRule);
        case MemoFocus::kLinkPane: return Enabled(c.linkPaneRule);
        case MemoFocus::kTree: return Enabled(!c.searchResultsOpen && notRoot);
        // Known but left alone: the caller stops there and the item keeps its present state,
        // whereas 32814 is switched off when the focus is elsewhere.
        default: {
          MemoCommandState state;
          state.known = true;
          state.leaveAlone = true;
          return state;
        }
      }
    case 32814:
      switch (c.focus) {
        case MemoFocus::kEditor: return Enabled(c.editorCanUndo);
        case MemoFocus::kPicture: return Enabled(c.pictureRule);
        case MemoFocus::kTree: return Enabled(c.treeCanUndo);
        case MemoFocus::kLinkPane: return Enabled(c.linkPaneRule);
        default: return Enabled(false);
      }
    case 32815:
      // Comes before the root test: in the tree the selection count alone decides, even with the
      // caret on the root.
      if (c.focus == MemoFocus::kTree) return Enabled(c.selectedItems > 0);
      if (!notRoot) return Enabled(false);
      if (c.focus == MemoFocus::kEditor) return Enabled(!c.readOnly && c.editorHasSelection);
      if (c.focus == MemoFocus::kPicture) return Enabled(c.pictureRule);
      return Enabled(false);
    case 32816:
      if (c.focus == MemoFocus::kEditor) return Enabled(c.editorHasSelection);
      if (c.focus == MemoFocus::kPicture) return Enabled(c.pictureRule);
      if (c.focus == MemoFocus::kTree) return Enabled(c.selectedItems > 0);
      return Enabled(false);
    case 32817:
      if (c.focus == MemoFocus::kTree) return Enabled(notRoot && c.clipboardHasMemos);
      if (!notRoot) return Enabled(false);
      if (c.focus == MemoFocus::kEditor) return Enabled(!c.readOnly && c.clipboardHasText);
      if (c.focus == MemoFocus::kPicture) return Enabled(c.pictureRule);
      return Enabled(false);
    case 32818: case 32819:
      return Enabled(c.focus == MemoFocus::kEditor && c.selectedItems == 1 && !c.readOnly);
    case 32939:
      if (c.searchResultsOpen) return Enabled(c.searchResultsMemoWithText);
      return Enabled(c.selectedItems == 1 && c.caretIsTextMemo && c.editorHasText);
    case 32911: return Enabled(notRoot);
    case 32912: case 32913: return Enabled(c.hasCaretItem && !c.caretIsFirstItem);
    case 32914: case 32915: return Enabled(c.hasNextVisibleItem);
    case 32916: case 32917: case 32918: return Enabled(notRoot && !c.pictureMode);
    case 32919: return Enabled(notRoot && c.pictureMode && c.pictureRule);
    case 32920: {
      MemoCommandState state = Enabled(notRoot);
      // The text follows the mode even when the command is disabled; 32967 below changes its text
      // only when notRoot holds.
      state.textId = c.pictureMode ? kPictureImportText : kTextImportText;
      return state;
    }
    case 32967: {
      MemoCommandState state = Enabled(notRoot && (c.pictureMode ? c.pictureRule : c.editorHasText));
      if (notRoot) state.textId = c.pictureMode ? kPictureExportText : kTextExportText;
      return state;
    }
    case 32963: return Enabled(notRoot && !c.replaceTextEmpty && !c.replaceDialogOpen);
    case 32928: case 32929: case 32930: case 32931: case 32932: return Enabled(notRoot);
    case 32921: case 32922: case 32923: case 32924: case 32925: case 32926: {
      MemoCommandState state = Enabled(true);
      // Sets 0 as well as 1, so an old mark is cleared: with shownLinkType 32923 only that command
      // is checked, and with 0 none is.
      state.checked = c.shownLinkType == command ? 1 : 0;
      return state;
    }
    case 32927: return Enabled(c.focus == MemoFocus::kLinkPane && c.linkPaneRowHasLink);
    // known stays false, which sends the command on to CFrameWnd::OnCmdMsg.
    default: return MemoCommandState{};
  }
}
