// The memo chain's repairs and checks that the commands call on the memo window: orphans
// adopted by the current division, and whether a memo may be changed now.
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_tree_order.h"
#include "memo/records/orphan_memos.h"
#include "memo/view/memo_view.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

int CMemoView::AdoptOrphanMemos() {
  if (m_pTree == nullptr || m_pDataPrefs == nullptr || !m_bMemoDataLoaded) return 0;
  if (SaveShownMemo() != 1) return 0;
  MemoLoadTree tree;
  VisitedKeys reached;
  if (!LoadMemoChain(m_divisions, tree, reached)) {
    ::MessageBoxA(m_hWnd, "ﾒﾓ帳保存用ﾂﾘｰの作成でｴﾗｰが発生しました", "ﾒﾓ帳", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  // Only the division the user works in takes memos in: another division's orphans, shown or
  // hidden, wait for their own.
  const int32_t division = int32_t(m_pDataPrefs->word98);
  bool rooted = false;
  for (int child : tree.item(MemoLoadTree::kTop).children) rooted = rooted || tree.item(child).division == division;
  if (!rooted) return 0;
  int adopted = 0;
  ::AdoptOrphanMemos(division, reached, tree, &adopted);
  if (adopted > 0) {
    // The order with the memos taken in, then both trees from it.
    SaveTreeOrder(tree, m_load.kept, false);
    ReloadMemoData(FALSE, FALSE);
  }
  return 1;
}

int CMemoView::LockMemoForEdit(const MemoRecord& head) {
  // One lock at a time: the shown memo's is given back first.
  if (m_pEdit != nullptr && m_pEdit->HoldsServerLock()) m_pEdit->ReleaseServerLock();
  HWND host = ::GetParent(m_hWnd);
  return m_changeLock.Take(head, [host](int32_t division) {
    return host != 0 && ::SendMessageA(host, WM_MAIN_CONFIRMGROUP, WPARAM(uint32_t(division)), 0) != 0;
  });
}
