// What every part of the library reads during one FileImportExport call: set anew by each
// call, valid only until it returns.
#pragma once

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "platform/base/types.h"

struct ImpExpState {
  // The main frame: owner of every box and dialog, and the window asked for the modules' keys.
  HWND owner = 0;
  HINSTANCE instance = 0;
  const AppPrefs* appPrefs = nullptr;
  DataPrefs* dataPrefs = nullptr;
};

ImpExpState& LibraryState();
