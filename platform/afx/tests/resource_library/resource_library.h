// The exports of the resource tests' library, and the ids it and the test program share.
#pragma once

#include <string>

#include "platform/base/types.h"

class CWinApp;

inline constexpr int kResourceDialog = 100;
inline constexpr int kResourceBitmap = 166;
inline constexpr int kResourceIcon = 128;
inline constexpr int kResourceMenu = 128;
inline constexpr int kResourceAccelerators = 128;
inline constexpr int kResourceString = 203;

// What the library sees inside one of its exports.
struct ResourceLibraryView {
  HINSTANCE resourceHandle = 0;
  HINSTANCE instanceHandle = 0;
  CWinApp* application = nullptr;
  std::string text;  // its string kResourceString, loaded through CString
};

ResourceLibraryView ResourceLibraryLook();
// Runs the library's dialog; `whileShown` is called once it is up.
INT_PTR ResourceLibraryShowDialog(HWND owner, void (*whileShown)(HWND dialog));
