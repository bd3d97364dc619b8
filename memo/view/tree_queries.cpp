// What the memo window asks of its folder tree about memos: the caret item's record key, an
// item by key, a memo by its title, the selection's size. The tree stand-in holds no memos;
// the folder tree answers these when it takes the stand-in's place.
#include <cstring>

#include "memo/view/memo_view.h"
#include "platform/ui/ui.h"

bool CMemoView::CaretItemKey(RecKey* key) const {
  *key = RecKey{};
  return false;
}

bool CMemoView::SelectItemByKey(const RecKey&) {
  if (m_pTree == nullptr) return false;
  // No such item: the tree's first root item becomes the caret item.
  auto root = LPARAM(::SendMessageA(m_pTree->m_hWnd, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  if (root != 0) ::SendMessageA(m_pTree->m_hWnd, TVM_SELECTITEM, TVGN_CARET, root);
  return false;
}

bool CMemoView::FindMemoByTitle(const char*) const { return false; }

int CMemoView::SelectedItemCount() const {
  if (m_pTree == nullptr) return 0;
  return ::SendMessageA(m_pTree->m_hWnd, TVM_GETNEXTITEM, TVGN_CARET, 0) != 0 ? 1 : 0;
}
