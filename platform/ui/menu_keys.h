// The keyboard's way into a frame's menu bar, as the default window procedure gives it: Alt
// and a title's access key open that title's menu, F10 or Alt pressed and released alone
// select the bar; then Left and Right move between the titles (also while a menu is open),
// Down, Up and Enter open the selected title, a letter opens the title it is the access key
// of, Enter chooses an item, Escape closes a menu and then the bar. Alt+F4 closes the
// top-level window, as the system menu's Close does.
#pragma once

#include "platform/ui/ui_types.h"

// Whether DefMenuKeyProc answers the message: WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR and
// WM_SYSCOMMAND with SC_KEYMENU.
bool IsMenuKeyMessage(UINT message, WPARAM wParam);
// The default handling of those messages. A child passes them to its top-level window as
// WM_SYSCOMMAND; the top-level window runs its bar's menus there, in a loop of their own that
// takes the keys until a command is chosen or the menus are left.
LRESULT DefMenuKeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the frame's title at `position` as a click on it does, in the same loop: the keys work
// the bar from there as they do after Alt and an access key. A disabled title opens nothing.
void OpenMenuBarTitleByPointer(HWND frame, int position);
