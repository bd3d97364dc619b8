// What the tree view's messages and its user's input do to its items: each operation tells
// the parent as Win32 does, and copes with the parent changing or destroying the tree while
// it answers.
#pragma once

#include "platform/ui/tree_view_layout.h"

// The rows or what they show changed: the scroll bars follow and the tree is drawn again.
void TreeChanged(HWND hwnd, TreeViewState& s);
// Draws one item again.
void InvalidateTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item);

// The item as notifications describe it: handle, state and value; empty for 0.
TVITEMA DescribeItem(const TreeViewState& s, HTREEITEM item);
// Sends an NMTREEVIEWA notification; returns the parent's answer.
LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, const TVITEMA& oldItem, const TVITEMA& newItem,
                   POINT drag = POINT{0, 0});

HTREEITEM InsertTreeItem(HWND hwnd, TreeViewState& s, const TVINSERTSTRUCTA* insert);
// TVM_DELETEITEM: one item with everything under it, or every item for TVI_ROOT or 0.
BOOL DeleteTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item);
BOOL GetTreeItem(const TreeViewState& s, TVITEMA* item);
BOOL SetTreeItem(HWND hwnd, TreeViewState& s, const TVITEMA* item);
// TVM_GETNEXTITEM.
HTREEITEM NextTreeItem(HWND hwnd, TreeViewState& s, WPARAM code, HTREEITEM item);

// Makes an item the caret (0: none), asking the parent first; FALSE when it refused or the
// item is no item of the tree. The new caret is scrolled into view.
BOOL SelectCaret(HWND hwnd, TreeViewState& s, HTREEITEM item, UINT action);
// Moves the drop highlight to an item (0: none).
void SetDropHilite(HWND hwnd, TreeViewState& s, HTREEITEM item);
// Opens, closes or toggles an item (TVE_). A user's action always tells the parent; a
// message tells it only until the item has once been opened. A caret inside a closed item
// moves up to it.
BOOL ExpandTreeItem(HWND hwnd, TreeViewState& s, HTREEITEM item, WPARAM code, bool byUser);
// Opens the item's parents and scrolls it into view.
BOOL EnsureTreeItemVisible(HWND hwnd, TreeViewState& s, HTREEITEM item);
// Scrolls so that `row` is the first row shown.
void ScrollTreeTo(HWND hwnd, TreeViewState& s, int row);
