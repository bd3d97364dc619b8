// What the memo window asks of its folder tree about memos: the caret item's record key, an
// item by key, a memo by its title, the selection's size.
#include <cstring>

#include "memo/view/memo_view.h"
#include "platform/ui/ui.h"

bool CMemoView::CaretItemKey(RecKey* key) const {
  *key = RecKey{};
  if (m_pTree == nullptr) return false;
  HTREEITEM caret = m_pTree->GetSelectedItem();
  if (caret == 0 || caret == m_pTree->GetRootItem()) return false;
  *key = m_pTree->GetItemKey(caret);
  return HasKey(*key);
}

bool CMemoView::SelectItemByKey(const RecKey& key) {
  if (m_pTree == nullptr) return false;
  HTREEITEM item = HasKey(key) ? m_pTree->FindItem(key) : 0;
  // No such item: the tree's first root item becomes the caret item.
  m_pTree->SelectItem(item != 0 ? item : m_pTree->GetRootItem());
  if (item != 0) m_pTree->EnsureVisible(item);
  return item != 0 && m_pTree->GetSelectedItem() == item;
}

bool CMemoView::FindMemoByTitle(const char* title) const {
  if (m_pTree == nullptr || title == nullptr) return false;
  MemoDragList found;
  m_pTree->FindItemsByTitle(&found, title, false);
  for (const MemoDragEntry& entry : found)
    if (m_pTree->GetItemTitle(entry.item) == title) return true;
  return false;
}

int CMemoView::SelectedItemCount() const {
  if (m_pTree == nullptr) return 0;
  const int marked = int(m_pTree->MarkedItems().size());
  if (marked > 0) return marked;
  return m_pTree->GetSelectedItem() != 0 ? 1 : 0;
}
