// A person's choice in the next popup menu that opens, for tests of menu code, with what the
// menu showed at that moment.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

enum class MenuPick { Enter, Click, Close };

struct ShownMenuItem {
  std::string text;  // code page 932, shortcut text after a tab
  bool separator = false;
  bool enabled = false;
  bool checked = false;
  bool subMenu = false;
  int width = 0, height = 0;
  POINT onScreen{0, 0};  // the item's top left corner on the screen
  COLORREF centre = 0;  // the colour at the item's centre as the menu is drawn
};

// Once the next popup menu is open, records its items (`shown` may be null), makes the item
// at `position` current and picks it with Enter or a click; or closes the menu. A menu still
// open after the pick (the item did nothing) is closed.
void PickInNextPopupMenu(int position, MenuPick how, std::vector<ShownMenuItem>* shown);
// The same in a sub-menu: each position but the last opens the sub-menu of that item, as the
// Right key does; the items recorded are those of the last menu. With a snapshot name, the last
// menu is also saved as `<name>.png` in the folder VRN_SNAPSHOT_DIR names, as it is shown.
void PickInNextPopupMenu(const std::vector<int>& path, MenuPick how, std::vector<ShownMenuItem>* shown,
                         const std::string& snapshot = {});

// Runs `act` once the next popup menu is open (or one is open already), as a person acts on the
// menu in front of them.
void OnNextPopupMenu(std::function<void()> act);

// Runs `act` (once) as the first work the event loop hands to the next popup menu once it is open
// is delivered, before the menu handles it: keys a person presses on a menu that has only just
// appeared, before anything it asked of the loop has been done.
void OnNextPopupMenuFirstWork(std::function<void()> act);

// What the screen must show before a step's keys are pressed: a popup menu open, or none.
enum class Shows { Menu, NoMenu };

struct KeyStep {
  Shows shows;
  std::function<void()> press;  // presses keys as a person does (PressKeyAsUser and the like)
};

// Presses the steps' keys one after another while the caller's message loop runs, each once
// the screen shows what it asks for and the thread waits with nothing left to do. `done` is set,
// and a WM_NULL posted to the thread to wake its loop, once the last step's keys are handled
// and no menu is open; `stuck` too when a step waited in vain for about ten seconds (whatever
// menu is open is closed then, and Escape pressed).
void PressKeySteps(std::vector<KeyStep> steps, bool* done, bool* stuck);
