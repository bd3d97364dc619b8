// The colour dialog. The question goes to a pluggable chooser: the Qt colour dialog by default,
// a scripted one in tests.
#pragma once

#include <functional>

#include "platform/ui/common_dialog_error.h"
#include "platform/ui/ui_types.h"

inline constexpr DWORD CC_RGBINIT = 0x0001;
inline constexpr DWORD CC_FULLOPEN = 0x0002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x0004;
inline constexpr DWORD CC_SHOWHELP = 0x0008;
inline constexpr DWORD CC_ENABLEHOOK = 0x0010;
inline constexpr DWORD CC_SOLIDCOLOR = 0x0080;
inline constexpr DWORD CC_ANYCOLOR = 0x0100;

using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLORA {
  DWORD lStructSize;
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;        // in with CC_RGBINIT: the colour to start from; out: the choice
  COLORREF* lpCustColors;    // 16 custom colours, kept by the caller between dialogs
  DWORD Flags;
  LPARAM lCustData;
  LPCCHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
};
using LPCHOOSECOLORA = CHOOSECOLORA*;

inline constexpr int kCustomColorCount = 16;

// Shows the dialog. TRUE with the colour in rgbResult and the custom colours as the user left
// them; FALSE when cancelled (CommDlgExtendedError 0), or CDERR_STRUCTSIZE, or
// CDERR_INITIALIZATION without custom colours.
VRN_API BOOL ChooseColorA(LPCHOOSECOLORA dialog);

struct ColorDialogRequest {
  HWND owner = 0;
  COLORREF initial = 0;
  COLORREF custom[kCustomColorCount] = {};  // the chooser may change them
  DWORD flags = 0;
};

// Answers a colour dialog: true with the colour, false for Cancel.
using ColorDialogChooser = std::function<bool(ColorDialogRequest&, COLORREF*)>;
// Installs the chooser for every later colour dialog; an empty one restores the Qt dialog.
// Returns the one it replaces.
ColorDialogChooser SetColorDialogChooser(ColorDialogChooser chooser);
