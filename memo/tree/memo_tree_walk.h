// Walking a tree control in display order, children included whether their parent is open or
// closed: the order of the marks, of the drag list and of the tree-order record.
#pragma once

#include "platform/afx/afx.h"

inline HTREEITEM NextInOrder(const CTreeCtrl& tree, HTREEITEM item) {
  if (HTREEITEM child = tree.GetChildItem(item)) return child;
  for (; item != 0; item = tree.GetParentItem(item))
    if (HTREEITEM next = tree.GetNextSiblingItem(item)) return next;
  return 0;
}
