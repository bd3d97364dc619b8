// Qt input events for tests of window code, as a person's clicks and key presses arrive. These
// go through Qt, so the layer's translation into messages is what gets tested.
//
// The ...AsUser helpers deliver input as the window system does: to a top-level window, whose
// Qt window hands it to the widget under the pointer or the one with the keyboard focus. So a
// disabled window, one behind a modal window or one without the focus gets nothing, as on the
// desktop. The others send events straight to one window's widget, past those checks.
#pragma once

#include <functional>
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
// Presses and releases a key on the window: `key` is a virtual key (VK_...) or an upper-case
// letter or digit; `text` (UTF-8) the characters it types.
void PressKey(HWND window, UINT key, const std::string& text = {}, bool shift = false,
              bool control = false);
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
// Presses and releases a mouse button at a point given in the window's client coordinates,
// delivered to its top-level window (a point outside the client area lands on whatever is there,
// the non-client area included).
void ClickAsUser(HWND window, int x, int y, MouseButton button = MouseButton::Left);
void DoubleClickAsUser(HWND window, int x, int y);
// Clicks the middle of the window's client area, as a person clicks a button.
void ClickMiddleAsUser(HWND window, MouseButton button = MouseButton::Left);
void MoveMouseAsUser(HWND window, int x, int y);
// Presses a button at `from`, moves to `to` with it held and releases it there.
void DragAsUser(HWND window, POINT from, POINT to);
// The two halves of a drag, for a test that acts while the button is held: the press and the
// move, and the release.
void PressAndMoveAsUser(HWND window, POINT from, POINT to);
void ReleaseAsUser(HWND window, POINT at);
// Moves the mouse on to a client point with the left button still held after
// PressAndMoveAsUser, as a drag goes on.
void MoveHeldMouseAsUser(HWND window, POINT to);
// Presses and releases a key in the active top-level window, as the keyboard does: it reaches
// the widget that has the focus there. Arguments as for PressKey.
void PressKeyAsUser(UINT key, const std::string& text = {}, bool shift = false,
                    bool control = false, bool alt = false);
// Presses (`down`) or releases Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) in the active
// top-level window; the mouse input between the two comes with the key held.
void HoldKeyAsUser(UINT key, bool down);
// Commits input-method text (UTF-8) to the widget that has the focus.
void CommitInputTextAsUser(const std::string& text);
// Runs `act` once the thread waits in a message loop with nothing left to do, as a person acts
// on what the screen shows by then (a modal loop's dialog shown and active). Call it before the
// loop starts, for example from WM_INITDIALOG.
void OnceIdle(std::function<void()> act);
// Handles the Qt events that are waiting.
void ProcessQtEvents();
