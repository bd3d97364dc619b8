// The memo window's folder trees and editors: each made as a child of the view with the pane's
// control id and styles; null when it could not be made.
#pragma once

#include "memo/editor/memo_edit_view.h"
#include "memo/tree/memo_tree_ctrl.h"

// The folder tree (1001, shown) and the hidden load tree (1004), with their item pictures.
CMemoTreeCtrl* CreateMemoTree(CWnd* view, UINT id, BOOL visible);
// The editor (1002), the hidden second editor (1022) and the invisible print editor (1324).
// The editor deletes itself when its window goes.
CMemoEditView* CreateMemoEditor(CWnd* view, UINT id, BOOL visible, BOOL tabStop);
// Destroys an editor's window (its object goes with it) and clears the pointer.
void DestroyMemoEditor(CMemoEditView*& editor);
