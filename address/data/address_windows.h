// What the address records need of the program's windows while a long search or commit runs:
// the windows served between records, the search progress shown with the user's stop, and the
// module's frame asked whether a group may be worked on. The screens know these windows and
// install them (address/frame/address_window_services.cpp); a program without windows reads and
// writes addresses all the same: nothing is shown, nothing stops a search and no frame is asked.
#pragma once

#include "platform/base/types.h"

struct AddressWindows {
  // Serves the windows between the records of a long commit.
  void (*pumpCommitMessages)();
  // A long search begins: its text shown and its bar at 0; false when no progress is shown
  // (the search then runs to its end unserved).
  bool (*beginSearchProgress)(const char* text);
  // Serves the windows and moves the bar to `percent`; true when the user stopped the search.
  bool (*searchStopped)(int percent);
  // The module's frame above the main window, 0 for none.
  HWND (*moduleFrame)();
  // The frame's answer whether the user may work on the group of `division`; `previous` is the
  // division the record leaves, 0 for none.
  bool (*confirmGroup)(HWND frame, DWORD division, DWORD previous);
};

// Installs the screens' services (null removes them); the records keep the pointer.
void SetAddressWindows(const AddressWindows* windows);
const AddressWindows* InstalledAddressWindows();
