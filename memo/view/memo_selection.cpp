// The memo window and the memo behind the caret: the shown memo stored before the caret moves
// (a save that fails keeps the caret and the edit), the next memo shown with its title, a
// folder's open state and a drop's order stored, the editor's edit check answered.
#include <cstring>

#include "memo/records/folder_state.h"
#include "memo/tree/memo_tree_messages.h"
#include "memo/view/memo_view.h"
#include "memo/view/memo_view_ids.h"
#include "platform/ui/ui.h"

namespace {

class WaitCursor {
 public:
  WaitCursor() : old_(::SetCursor(::LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT)))) {}
  ~WaitCursor() { ::SetCursor(old_); }

 private:
  HCURSOR old_;
};

}  // namespace

int CMemoView::SaveShownMemo() {
  if (m_pEdit == nullptr || m_pEdit->head().empty() || !HasKey(m_pEdit->head().key())) return 1;
  const RecKey shown = m_pEdit->head().key();
  const int saved = m_pEdit->SaveToRecord();
  if (saved == 1) RefreshItemOf(shown);
  return saved;
}

void CMemoView::RefreshItemOf(const RecKey& key) {
  HTREEITEM item = m_pTree != nullptr ? m_pTree->FindItem(key) : 0;
  if (item == 0) return;
  MemoRecord head = MemoRecord::ReadHead(key);
  if (head.empty()) return;
  const MemoChain& chain = head.chain();
  m_pTree->SetItemTitle(item, head.ByteAt(kMemoDeviceMarkAt), chain.kind != 0, chain.title);
}

void CMemoView::ShowMemoOf(HTREEITEM item) {
  const bool root = item == m_pTree->GetRootItem();
  const RecKey key = root ? RecKey{} : m_pTree->GetItemKey(item);
  MemoRecord head = MemoRecord::ReadHead(key);
  m_bRootSelected = root;
  m_bPictureShown = !head.empty() && head.ByteAt(kMemoPictureAt) == 1;
  m_nPaneFreeze = m_bPictureShown ? 2 : 1;
  SetPanesRedraw(FALSE);
  // The lock is the memo's that is left: released before the editor takes the next head.
  if (m_pEdit->HoldsServerLock()) m_pEdit->ReleaseServerLock();
  m_changeLock.Release();
  // A picture memo is shown by the picture pane; the editor keeps the memo it holds.
  if (!m_bPictureShown) m_pEdit->LoadFromRecord(key);
  m_pEdit->SetCheckPending();
  // The band names what the editor holds (a memo it could not read leaves the last one there).
  const MemoRecord& shown = m_bPictureShown ? head : m_pEdit->head();
  SetShownTitle(root || shown.empty() ? "" : shown.chain().title);
  PlaceEditorPanes();
  SetPanesRedraw(TRUE);
  m_nPaneFreeze = 0;
  Invalidate();
}

LRESULT CMemoView::OnTreeSelChanging(WPARAM next, LPARAM) {
  if (!m_bMemoDataLoaded || m_pTree == nullptr || m_pEdit == nullptr) return 1;
  auto item = next != 0 ? HTREEITEM(next) : m_pTree->GetSelectedItem();
  if (item == 0) return 0;
  WaitCursor wait;
  const int saved = SaveShownMemo();
  if (saved != 1) return saved;
  // A change that comes while a memo is being shown only stores.
  if (m_nPaneFreeze != 0) return 1;
  ShowMemoOf(item);
  return 1;
}

LRESULT CMemoView::OnTreeItemExpanded(WPARAM image, LPARAM folder) {
  // The folder itself, not the caret item: a folder opened with its button is not the caret.
  if (m_pTree == nullptr || folder == 0) return 0;
  const RecKey key = m_pTree->GetItemKey(HTREEITEM(folder));
  if (HasKey(key)) StoreFolderClosed(key, image == kClosedFolderImage);
  return 0;
}

LRESULT CMemoView::OnTreeDropMove(WPARAM, LPARAM) {
  // The tree stored the moved records; the order follows them.
  return m_bMemoDataLoaded && SaveMemoTreeOrder(m_load) ? 1 : 0;
}

LRESULT CMemoView::OnQueryEdit(WPARAM window, LPARAM) {
  if (!m_bMemoDataLoaded) return 0;
  for (CMemoEditView* editor : {m_pEdit, m_pEdit2})
    if (editor != nullptr && HWND(window) == editor->m_hWnd) return editor->CheckServerEdit();
  // Tab in the tree: the editor is the next stop.
  if (m_pEdit != nullptr && !m_bPictureShown && ::IsWindowVisible(m_pEdit->m_hWnd)) ::SetFocus(m_pEdit->m_hWnd);
  return 0;
}

void CMemoView::OnSelectShownMemo() {
  // A refused server save took the text back: the stored memo is shown again.
  if (m_bMemoDataLoaded && m_pTree != nullptr && m_pEdit != nullptr && m_pTree->GetSelectedItem() != 0)
    ShowMemoOf(m_pTree->GetSelectedItem());
  RedrawSelectionCount();
}

void CMemoView::OnLeaveMemoView(UINT) {
  SaveShownMemo();
  ShowWindow(SW_HIDE);
}

void CMemoView::OnFileSave(UINT) {
  SaveShownMemo();
  if (m_bMemoDataLoaded) SaveMemoTreeOrder(m_load);
}
