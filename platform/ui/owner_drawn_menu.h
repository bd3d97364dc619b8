// Owner-drawn items of the Qt menus behind menu handles: the owner window sizes each item with
// WM_MEASUREITEM and draws it with WM_DRAWITEM (ODT_MENU), as the selection moves.
#pragma once

#include "platform/ui/ui_types.h"

class QAction;
class QMenu;

// Adds an item of the menu handle `handle` to its Qt menu, its look coming from `owner`;
// WM_MEASUREITEM is sent at once. WM_DRAWITEM carries the menu handle as its hwndItem, and the
// action's enabled and checked states as ODS_GRAYED | ODS_DISABLED and ODS_CHECKED.
QAction* AddOwnerDrawnItem(QMenu& menu, HMENU handle, HWND owner, UINT id, ULONG_PTR data);
