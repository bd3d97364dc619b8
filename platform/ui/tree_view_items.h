// The items of one tree view: each knows its parent, its neighbours and its first and last
// child, so that inserting and moving through the tree cost the same at any size.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/ui/tree_view.h"

struct TreeNode {
  HTREEITEM parent = 0;  // 0 for an item at the top level
  HTREEITEM first = 0;
  HTREEITEM last = 0;
  HTREEITEM next = 0;
  HTREEITEM previous = 0;
  std::string text;
  int image = 0;
  int selectedImage = 0;
  UINT state = 0;
  int childrenFlag = -1;  // cChildren as the caller set it; -1: whether it has children
  LPARAM data = 0;
  int labelWidth = -1;  // the text's width in the tree's font, -1 until measured
};

class TreeItems {
 public:
  bool valid(HTREEITEM item) const { return nodes_.count(item) != 0; }
  TreeNode& operator[](HTREEITEM item) { return nodes_.at(item); }
  const TreeNode& operator[](HTREEITEM item) const { return nodes_.at(item); }
  int size() const { return int(nodes_.size()); }

  // Adds `node` under `parent` (0 or TVI_ROOT: the top level) after `after` (TVI_FIRST,
  // TVI_LAST or a child of `parent`); returns its new handle, 0 when the parent is no item of
  // this tree or `after` is no child of it.
  HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, TreeNode node);
  // Takes out an item with everything under it, telling `removed` of each item, the children
  // before their parent, while the item is still whole. Items are neither added nor taken out
  // while `removed` is being told.
  void Remove(HTREEITEM item, const std::function<void(HTREEITEM)>& removed);
  void Clear(const std::function<void(HTREEITEM)>& removed);

  // The first or last child of an item, 0 naming the top level.
  HTREEITEM FirstChild(HTREEITEM parent) const;
  HTREEITEM LastChild(HTREEITEM parent) const;
  // Whether the item shows a button: its cChildren when set, else whether it has children.
  bool ShowsChildren(HTREEITEM item) const;
  // Whether `ancestor` lies above `item` (an item is not its own ancestor).
  bool IsAncestor(HTREEITEM ancestor, HTREEITEM item) const;
  // Makes every text be measured again, after the font changed.
  void ForgetLabelWidths();

 private:
  std::unordered_map<HTREEITEM, TreeNode> nodes_;
  HTREEITEM first_ = 0;
  HTREEITEM last_ = 0;
  bool removing_ = false;
};
