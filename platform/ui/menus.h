// Menus as handles: items with ids, texts (code page 932, "&" marks the access key, "\t" starts
// the shortcut text), check marks, grayed items, owner-drawn items and sub-menus;
// TrackPopupMenu shows a popup menu as a Qt menu and sends the chosen command. Menu bars of
// frames are not drawn; menu_bar.h opens one of their titles.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_DEFAULT = 0x1000;

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

VRN_API HMENU CreateMenu();
VRN_API HMENU CreatePopupMenu();
// Destroys a menu and its sub-menus.
VRN_API BOOL DestroyMenu(HMENU menu);
VRN_API BOOL IsMenu(HMENU menu);
// Appends an item: with MF_POPUP `id` is the sub-menu's handle; with MF_SEPARATOR no text.
VRN_API BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
// Inserts before the item at `position` (MF_BYPOSITION) or with that id; -1 appends.
VRN_API BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text);
VRN_API BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text);
// Removes an item; DeleteMenu also destroys its sub-menu.
VRN_API BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
VRN_API BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
VRN_API int GetMenuItemCount(HMENU menu);
// The id of the item at a position; -1 for a sub-menu or no item.
VRN_API UINT GetMenuItemID(HMENU menu, int position);
VRN_API HMENU GetSubMenu(HMENU menu, int position);
// Returns the previous state (MF_GRAYED / MF_DISABLED bits), -1 for no such item.
VRN_API UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Returns the previous check state, -1 for no such item.
VRN_API DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
VRN_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
VRN_API int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// Shows a popup menu at a screen point: WM_INITMENUPOPUP goes to `owner` first (and for a
// sub-menu as it opens), and the chosen item's WM_COMMAND after (or, with TPM_RETURNCMD, its
// id is returned). 0 when nothing was chosen; a disabled item cannot be chosen.
VRN_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                            const RECT* ignored);
// A top-level window's menu bar handle (kept, not drawn).
VRN_API BOOL SetMenu(HWND window, HMENU menu);
VRN_API HMENU GetMenu(HWND window);
VRN_API BOOL DrawMenuBar(HWND window);
