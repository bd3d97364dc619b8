// The font dialog: a dialog of the window layer whose face list (combo box 1136), style list
// (1137), size list (1138) and effect boxes (1040 strike-out, 1041 underline) answer the usual
// control messages, so that a hook procedure or a caller's own template can read and change
// them; the face list can be filtered before the user sees it. The faces are those the layer
// maps onto the installed fonts, each with its vertical-writing "@" form.
#pragma once

#include "platform/ui/common_dialog_error.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
inline constexpr DWORD CF_SHOWHELP = 0x00000004;
inline constexpr DWORD CF_ENABLEHOOK = 0x00000008;
inline constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_EFFECTS = 0x00000100;

// Asks the font dialog for the font it shows: lParam is a LOGFONTA to fill.
inline constexpr UINT WM_CHOOSEFONT_GETLOGFONT = WM_USER + 1;

// Control ids of the font dialog, for hooks and templates.
inline constexpr int kFontFaceList = 1136;
inline constexpr int kFontStyleList = 1137;
inline constexpr int kFontSizeList = 1138;
inline constexpr int kFontSizeLabel = 1090;
inline constexpr int kFontStrikeOut = 1040;
inline constexpr int kFontUnderline = 1041;

// Sees the dialog's messages before the dialog does; non-zero means it handled one.
using LPCFHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSEFONTA {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;                 // printer fonts: the printer's context (the same faces here)
  LPLOGFONTA lpLogFont;    // in with CF_INITTOLOGFONTSTRUCT; out: the chosen font
  INT iPointSize;          // out: tenths of a point
  DWORD Flags;
  COLORREF rgbColors;      // with CF_EFFECTS; kept as given
  LPARAM lCustData;        // for the hook
  LPCFHOOKPROC lpfnHook;   // with CF_ENABLEHOOK; gets WM_INITDIALOG with this block
  LPCSTR lpTemplateName;   // with CF_ENABLETEMPLATE: a template holding the same control ids
  HINSTANCE hInstance;
  LPSTR lpszStyle;
  WORD nFontType;
  WORD reserved;
  INT nSizeMin;
  INT nSizeMax;
};
using LPCHOOSEFONTA = CHOOSEFONTA*;

// Runs the font dialog modally. TRUE with the chosen font in lpLogFont and iPointSize; FALSE
// when cancelled (CommDlgExtendedError 0), or CDERR_STRUCTSIZE, CDERR_INITIALIZATION without a
// LOGFONTA, CDERR_FINDRESFAILURE when the template asked for is not known. OK is refused while
// no face is selected. Heights are those of a 96-dots-per-inch screen.
VRN_API BOOL ChooseFontA(LPCHOOSEFONTA font);
