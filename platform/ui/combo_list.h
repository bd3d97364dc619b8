// The list a drop-down combo box drops below its field (class "ComboLBox"). It shows the box's
// own items in the box's font and item height (owner-drawn ones through the box's parent, as
// items of the box), highlights the item under the pointer, and holds the mouse while it is
// open: a click on an item chooses it, a click anywhere else cancels. It tells the box by
// WM_COMMAND: LBN_SELCHANGE for a choice (the item is the list's highlight), LBN_SELCANCEL for
// a click beside the list. Keys stay with the box, which moves the highlight.
#pragma once

#include "platform/ui/item_list.h"
#include "platform/ui/ui_types.h"

// The list shows this many items before it scrolls, however low its box was made.
inline constexpr int kMostDroppedItems = 30;

// Opens the list of `combo` at the screen rectangle `place` (its border included), showing
// `items`, which belong to the box and outlive the list, `itemHeight` pixels a row, with
// `highlight` highlighted and scrolled into view.
HWND OpenComboList(HWND combo, const ItemList* items, int itemHeight, int highlight, const RECT& place);
// The highlighted item, -1 for none.
int ComboListHighlight(HWND list);
// Highlights an item (clamped to the items) and scrolls it into view.
void SetComboListHighlight(HWND list, int index);
// How many rows the list shows at once.
int ComboListRows(HWND list);

void RegisterComboListClass();
