// Qt input events delivered to a window's widget, as a person's clicks and key presses arrive,
// for tests of window code. These go through Qt, so the layer's translation into messages is
// what gets tested.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

enum class MouseButton { Left, Right, Middle };

// Presses and releases a mouse button at a client point of the window.
void ClickWindow(HWND window, int x, int y, MouseButton button = MouseButton::Left);
// A double click at a client point (press, release, double-click press, release).
void DoubleClickWindow(HWND window, int x, int y);
// Moves the mouse over a client point with no button down.
void MoveMouseOver(HWND window, int x, int y);
// Presses a button at one client point, moves the mouse with it held in a few steps to
// another and lets go there, as a person drags.
void DragWindow(HWND window, POINT from, POINT to, MouseButton button = MouseButton::Left);
// Presses and releases a key on the window: `key` is a virtual key (VK_...) or an upper-case
// letter or digit; `text` (UTF-8) the characters it types.
void PressKey(HWND window, UINT key, const std::string& text = {}, bool shift = false,
              bool control = false, bool alt = false);
// Commits text from the input method (UTF-8), as a Japanese conversion does; `remaining` is
// what the input method still composes after it.
void CommitInputText(HWND window, const std::string& text, const std::string& remaining = {});
// Shows a composition (UTF-8) as the input method's preedit, with the caret at its end: what
// the user typed (やまだ) and then its conversion (山田), before the result is committed.
// An empty text ends the composition without a result.
void ComposeInputText(HWND window, const std::string& composition);
// What the window's widget answers the desktop's input method: whether it takes composed
// input, and whether it asks for Latin input.
bool InputMethodAcceptsInput(HWND window);
bool InputMethodPrefersLatin(HWND window);
// Asks the window to close, as the title bar's close button does.
void CloseFromTitleBar(HWND window);
// Clicks an arrow of the window's vertical or horizontal scroll bar (towards the end when
// `forward`), or drags its thumb to `position`. For a scroll-bar control, its own bar.
void ClickScrollBar(HWND window, bool vertical, bool forward);
void DragScrollThumb(HWND window, bool vertical, int position);
// Arranges for the next popup menu to choose the item with a command id (0 closes it without
// a choice), recording the texts of its items (code page 932). Call before the menu opens.
void ChooseNextPopupMenuItem(UINT id, std::vector<std::string>* texts);
// Handles the Qt events that are waiting.
void ProcessQtEvents();
