// The editor's context menu ("EDIT_POPUP") and the editing operations it offers, which the
// memo window's Edit menu runs on the editor as well.
#include "memo/editor/memo_edit_view.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/menus.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_messages.h"

namespace {

struct EditMenuLine {
  UINT command;
  const char* text;
};
constexpr EditMenuLine kEditMenu[] = {
    {kMemoEditUndoCommand, "元に戻す(&U)"}, {kMemoEditCutCommand, "切り取り(&T)"},
    {kMemoEditCopyCommand, "ｺﾋﾟｰ(&C)"},     {kMemoEditPasteCommand, "貼り付け(&P)"},
    {kMemoEditClearCommand, "削除(&D)"},    {kMemoEditSelectAllCommand, "全て選択(&A)"},
};

}  // namespace

BOOL CMemoEditView::EditCommandEnabled(UINT command) const {
  CHARRANGE selection{};
  ::SendMessageA(m_hWnd, EM_EXGETSEL, 0, LPARAM(&selection));
  const bool selected = selection.cpMin != selection.cpMax;
  const bool hasText = ::SendMessageA(m_hWnd, WM_GETTEXTLENGTH, 0, 0) > 0;
  // A division root carries no text of its own; a read-only text waits for its edit check.
  const bool locked = (::GetWindowLongA(m_hWnd, GWL_STYLE) & ES_READONLY) != 0 ||
                      (!head_.empty() && HasKey(head_.key()) && head_.chain().flag == kMemoLevelRoot);
  switch (command) {
    case kMemoEditUndoCommand:
      return !locked && ::SendMessageA(m_hWnd, EM_CANUNDO, 0, 0) != 0;
    case kMemoEditCutCommand:
    case kMemoEditClearCommand:
      return !locked && selected;
    case kMemoEditCopyCommand:
      return selected;
    case kMemoEditPasteCommand:
      return !locked && (::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT) ||
                         ::SendMessageA(m_hWnd, EM_CANPASTE, 0, 0) != 0);
    case kMemoEditSelectAllCommand:
      return hasText;
    default:
      return FALSE;
  }
}

BOOL CMemoEditView::RunEditCommand(UINT command) {
  if (!EditCommandEnabled(command)) return FALSE;
  switch (command) {
    case kMemoEditUndoCommand:
      ::SendMessageA(m_hWnd, EM_UNDO, 0, 0);
      break;
    case kMemoEditCutCommand:
      ::SendMessageA(m_hWnd, WM_CUT, 0, 0);
      break;
    case kMemoEditCopyCommand:
      ::SendMessageA(m_hWnd, WM_COPY, 0, 0);
      break;
    case kMemoEditPasteCommand:
      ::SendMessageA(m_hWnd, WM_PASTE, 0, 0);
      break;
    case kMemoEditClearCommand:
      ::SendMessageA(m_hWnd, WM_CLEAR, 0, 0);
      break;
    case kMemoEditSelectAllCommand:
      ::SendMessageA(m_hWnd, EM_SETSEL, 0, -1);
      break;
    default:
      return FALSE;
  }
  if (command != kMemoEditCopyCommand && command != kMemoEditSelectAllCommand)
    ::SendMessageA(m_hWnd, EM_SETMODIFY, TRUE, 0);
  NotifyParent(kMemoEditorChanged);
  return TRUE;
}

void CMemoEditView::ShowContextMenu(POINT screen) {
  HMENU menu = ::CreatePopupMenu();
  if (menu == 0) return;
  for (const EditMenuLine& line : kEditMenu)
    ::AppendMenuA(menu, MF_STRING | (EditCommandEnabled(line.command) ? MF_ENABLED : MF_GRAYED), line.command,
                  line.text);
  if (screen.x == -1 && screen.y == -1) {
    // From the keyboard: at the editor's corner.
    screen = POINT{0, 0};
    ::ClientToScreen(m_hWnd, &screen);
  }
  UINT chosen = UINT(::TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, 0, m_hWnd, nullptr));
  ::DestroyMenu(menu);
  if (chosen != 0) RunEditCommand(chosen);
}
