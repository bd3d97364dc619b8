/*
 * Keeps the items of one tree in a hash map keyed by handle and links them by handle into sibling
 * lists, so changing a place in the tree touches only its neighbours and the ends of its parent's
 * list. The top level has no node of its own: parent 0 stands for it, and first_ and last_ hold
 * its ends. While Remove tells its callback, removing_ makes Insert, Remove and Clear do nothing.
 */
#include "platform/ui/tree_view_items.h"

#include <atomic>
#include <vector>

namespace {

// Handles are counted across every tree of the process and skip the TVI_ values and 0.
HTREEITEM NewHandle() {
  static std::atomic<HTREEITEM> next{0x100};
  HTREEITEM handle;
  do {
    // Reading and counting up are one atomic step, so two threads never get the same value from
    // it.
    handle = next++;
  } while (handle == 0 || handle >= TVI_ROOT);
  return handle;
}

}  // namespace

HTREEITEM TreeItems::FirstChild(HTREEITEM parent) const {
  if (parent == 0) return first_;
  auto it = nodes_.find(parent);
  return it != nodes_.end() ? it->second.first : 0;
}

HTREEITEM TreeItems::LastChild(HTREEITEM parent) const {
  if (parent == 0) return last_;
  auto it = nodes_.find(parent);
  return it != nodes_.end() ? it->second.last : 0;
}

HTREEITEM TreeItems::Insert(HTREEITEM parent, HTREEITEM after, TreeNode node) {
  if (parent == TVI_ROOT) parent = 0;
  if (removing_ || (parent != 0 && !valid(parent))) return 0;
  HTREEITEM previous = 0;
  if (after == TVI_LAST) {
    previous = LastChild(parent);
  } else if (after != TVI_FIRST) {
    // Both ends must agree: linking after an item of another parent would join two sibling lists.
    if (!valid(after) || nodes_.at(after).parent != parent) return 0;
    previous = after;
  }
  HTREEITEM handle = NewHandle();
  HTREEITEM next = previous != 0 ? nodes_.at(previous).next : FirstChild(parent);
  node.parent = parent;
  node.previous = previous;
  node.next = next;
  node.first = node.last = 0;
  nodes_.emplace(handle, std::move(node));
  // With A, B as children, inserting X after A sets A.next and B.previous to X and leaves both
  // slots alone. Under a childless parent both slots become X.
  HTREEITEM& firstSlot = parent != 0 ? nodes_.at(parent).first : first_;
  HTREEITEM& lastSlot = parent != 0 ? nodes_.at(parent).last : last_;
  if (previous != 0) nodes_.at(previous).next = handle;
  else firstSlot = handle;
  if (next != 0) nodes_.at(next).previous = handle;
  else lastSlot = handle;
  return handle;
}

void TreeItems::Remove(HTREEITEM item, const std::function<void(HTREEITEM)>& removed) {
  if (removing_ || !valid(item)) return;
  // Depth first without recursion, so that a deep tree cannot exhaust the stack.
  std::vector<HTREEITEM> order;
  for (HTREEITEM at = item; at != 0;) {
    order.push_back(at);
    const TreeNode& node = nodes_.at(at);
    if (node.first != 0) {
      at = node.first;
      continue;
    }
    while (at != item && nodes_.at(at).next == 0) at = nodes_.at(at).parent;
    // The climb halts at `item`, so its own siblings are not taken. For A holding B (with child C)
    // and D, the order is A, B, C, D, and the callback hears D, C, B, A.
    at = at == item ? 0 : nodes_.at(at).next;
  }
  removing_ = true;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (removed) removed(*it);
  }
  removing_ = false;
  // Only the top of the branch needs unlinking, since everything below it goes too.
  TreeNode& node = nodes_.at(item);
  HTREEITEM& firstSlot = node.parent != 0 ? nodes_.at(node.parent).first : first_;
  HTREEITEM& lastSlot = node.parent != 0 ? nodes_.at(node.parent).last : last_;
  if (node.previous != 0) nodes_.at(node.previous).next = node.next;
  else firstSlot = node.next;
  if (node.next != 0) nodes_.at(node.next).previous = node.previous;
  else lastSlot = node.previous;
  for (HTREEITEM gone : order) nodes_.erase(gone);
}

void TreeItems::Clear(const std::function<void(HTREEITEM)>& removed) {
  // Without this the loop would never end, because Remove leaves first_ as it is while removing_
  // is set.
  if (removing_) return;
  while (first_ != 0) Remove(first_, removed);
}

bool TreeItems::ShowsChildren(HTREEITEM item) const {
  auto it = nodes_.find(item);
  if (it == nodes_.end()) return false;
  return it->second.childrenFlag >= 0 ? it->second.childrenFlag != 0 : it->second.first != 0;
}

bool TreeItems::IsAncestor(HTREEITEM ancestor, HTREEITEM item) const {
  if (!valid(item)) return false;
  for (HTREEITEM at = nodes_.at(item).parent; at != 0; at = nodes_.at(at).parent) {
    if (at == ancestor) return true;
  }
  return false;
}

void TreeItems::ForgetLabelWidths() {
  for (auto& [handle, node] : nodes_) node.labelWidth = -1;
}
