// Owner-drawn items of the Qt menus behind menu handles: the owner window sizes each item with
// WM_MEASUREITEM and draws it with WM_DRAWITEM (ODT_MENU), as the selection moves.
#pragma once

#include "platform/ui/ui_types.h"

class QAction;
class QMenu;

// Adds an item to `menu` whose look comes from `owner`; WM_MEASUREITEM is sent at once. The
// action's enabled and checked states reach the owner as ODS_GRAYED | ODS_DISABLED and
// ODS_CHECKED.
QAction* AddOwnerDrawnItem(QMenu& menu, HWND owner, UINT id, ULONG_PTR data);
