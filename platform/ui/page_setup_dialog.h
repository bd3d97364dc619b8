// The page setup dialog: paper, source, orientation and margins of a printer, with a button to
// the print setup dialog for another printer. Paper and orientation come and go in DEVMODEA
// and DEVNAMES blocks as the print dialog hands them; the paper size and the margins in the
// structure's own units.
#pragma once

#include <cstddef>

#include "platform/ui/common_dialog_error.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/ui_types.h"

inline constexpr DWORD PSD_DEFAULTMINMARGINS = 0x00000000;  // the printer's own minimum margins
inline constexpr DWORD PSD_INWININIINTLMEASURE = 0x00000000;  // the desktop's units: millimetres here
inline constexpr DWORD PSD_MINMARGINS = 0x00000001;
inline constexpr DWORD PSD_MARGINS = 0x00000002;
inline constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x00000004;
inline constexpr DWORD PSD_INHUNDREDTHSOFMILLIMETERS = 0x00000008;
inline constexpr DWORD PSD_DISABLEMARGINS = 0x00000010;
inline constexpr DWORD PSD_DISABLEPRINTER = 0x00000020;
inline constexpr DWORD PSD_NOWARNING = 0x00000080;
inline constexpr DWORD PSD_DISABLEORIENTATION = 0x00000100;
inline constexpr DWORD PSD_DISABLEPAPER = 0x00000200;
inline constexpr DWORD PSD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PSD_SHOWHELP = 0x00000800;
inline constexpr DWORD PSD_ENABLEPAGESETUPHOOK = 0x00002000;
inline constexpr DWORD PSD_ENABLEPAGESETUPTEMPLATE = 0x00008000;

// Control ids of the page setup dialog, for hooks and templates (the paper, source and
// orientation ones are those of the print setup dialog).
inline constexpr int kPageSetupLeft = 1155;
inline constexpr int kPageSetupTop = 1156;
inline constexpr int kPageSetupRight = 1157;
inline constexpr int kPageSetupBottom = 1158;
inline constexpr int kPageSetupPrinter = 1026;

using LPPAGESETUPHOOK = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPPAGEPAINTHOOK = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

#pragma pack(push, 1)
// Laid out as the 32-bit original up to hInstance; its pointers take 8 bytes here.
struct PAGESETUPDLGA {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;    // in: the settings to start from (or 0); out: the chosen ones
  HGLOBAL hDevNames;   // in: the printer to start with (or 0); out: the chosen one
  DWORD Flags;
  POINT ptPaperSize;   // out: the paper as it lies (landscape turned), in the units
  RECT rtMinMargin;    // in with PSD_MINMARGINS: the smallest margins allowed
  RECT rtMargin;       // in with PSD_MARGINS: the margins to start with; out: the chosen ones
  HINSTANCE hInstance;
  LPARAM lCustData;    // for the hook
  LPPAGESETUPHOOK lpfnPageSetupHook;
  LPPAGEPAINTHOOK lpfnPagePaintHook;  // not called: the dialog draws no sample page
  LPCSTR lpPageSetupTemplateName;     // with PSD_ENABLEPAGESETUPTEMPLATE: a template with the same ids
  HGLOBAL hPageSetupTemplate;
};
#pragma pack(pop)
static_assert(offsetof(PAGESETUPDLGA, Flags) == 16 && offsetof(PAGESETUPDLGA, ptPaperSize) == 20);
static_assert(offsetof(PAGESETUPDLGA, rtMinMargin) == 28 && offsetof(PAGESETUPDLGA, rtMargin) == 44);
static_assert(offsetof(PAGESETUPDLGA, hInstance) == 60 && offsetof(PAGESETUPDLGA, lCustData) == 64);
static_assert(sizeof(PAGESETUPDLGA) == 100);
using LPPAGESETUPDLGA = PAGESETUPDLGA*;

// With PSD_RETURNDEFAULT: the default printer's settings in new hDevMode and hDevNames blocks
// (both must be 0 on entry, else PDERR_RETDEFFAILURE) and its paper size, without a dialog.
// Otherwise the dialog, modally. Margins are in thousandths of an inch with
// PSD_INTHOUSANDTHSOFINCHES, else in hundredths of a millimetre (the flag is set on return);
// none is allowed below the minimum (the caller's with PSD_MINMARGINS, else the printer's),
// and one asked below it is raised. TRUE after OK with the printer and settings in the blocks
// (those given are reused), ptPaperSize, rtMargin and the unit flag set; FALSE after Cancel
// (CommDlgExtendedError 0, the structure as it was) or with an error: CDERR_STRUCTSIZE,
// CDERR_INITIALIZATION, CDERR_FINDRESFAILURE for an unknown template.
VRN_API BOOL PageSetupDlgA(LPPAGESETUPDLGA dialog);
