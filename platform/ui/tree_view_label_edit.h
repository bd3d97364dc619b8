// Editing an item's label in place: an edit control over the label that Enter or the loss of
// the focus ends with the new text and Escape ends without it. The parent decides, in
// TVN_BEGINLABELEDIT, whether editing starts and, in TVN_ENDLABELEDIT, whether the label takes
// the text.
#pragma once

#include "platform/ui/tree_view_layout.h"

// Starts editing the item's label; returns the edit control, 0 when the parent refused or the
// item is no item of the tree. A label already being edited is ended first, keeping its text.
HWND BeginLabelEdit(HWND tree, TreeViewState& s, HTREEITEM item);
// Ends editing (nothing when no label is being edited), keeping the text unless `cancel`.
void EndLabelEdit(HWND tree, TreeViewState& s, bool cancel);
