// What the panes report for the command states, read from the panes' windows.
#include "memo/frame/main_wnd.h"
#include "platform/ui/ui.h"

namespace {

constexpr char kMemoClipFormat[] = "CF_VRNMEMO4";

// The focus may sit in a child window of the pane, so descendants count as the pane; a null pane
// owns nothing.
bool Owns(const CWnd* pane, HWND focus) {
  return pane != nullptr && focus != 0 && (pane->m_hWnd == focus || ::IsChild(pane->m_hWnd, focus));
}

}  // namespace

MemoCommandContext CMainWnd::CommandContext() const {
  MemoCommandContext c;
  // Without a view the defaults stand: no focused pane, no caret item, nothing selected.
  if (m_view == nullptr) return c;
  const CMemoView& view = *m_view;
  HWND focus = ::GetFocus();
  if (Owns(view.m_pEdit, focus)) c.focus = MemoFocus::kEditor;
  else if (Owns(view.m_pPictView, focus)) c.focus = MemoFocus::kPicture;
  else if (Owns(view.m_pLinkPane, focus)) c.focus = MemoFocus::kLinkPane;
  else if (Owns(view.m_pTree, focus)) c.focus = MemoFocus::kTree;
  if (view.m_pTree != nullptr) {
    HWND tree = view.m_pTree->m_hWnd;
    auto caret = LPARAM(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    auto root = LPARAM(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    c.hasCaretItem = caret != 0;
    // With no caret item both flags are true, so a command that needs an item other than the root
    // stays off.
    c.caretIsRoot = caret == 0 || caret == root;
    c.caretIsFirstItem = caret == 0 || caret == root;
    c.hasNextVisibleItem = caret != 0 && ::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, caret) != 0;
  }
  c.selectedItems = view.SelectedItemCount();
  c.pictureMode = view.m_bPictureShown != FALSE;
  if (view.m_pEdit != nullptr) {
    HWND edit = view.m_pEdit->m_hWnd;
    DWORD start = 0, end = 0;
    ::SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    // Equal ends mean a bare insertion point.
    c.editorHasSelection = start != end;
    c.editorCanUndo = ::SendMessageA(edit, EM_CANUNDO, 0, 0) != 0;
    c.editorHasText = ::GetWindowTextLengthA(edit) > 0;
  }
  // Registering a name again returns the same id, so this can run on each call; 0 means it failed,
  // and the flag stays false.
  if (UINT memos = ::RegisterClipboardFormatA(kMemoClipFormat); memos != 0)
    c.clipboardHasMemos = ::IsClipboardFormatAvailable(memos) != FALSE;
  c.clipboardHasText = ::IsClipboardFormatAvailable(CF_TEXT) != FALSE;
  c.shownLinkType = view.m_nLinkType;
  return c;
}
