// The print dialog and the print setup dialog: a dialog of the window layer over the printer
// list (CUPS printers and the PDF printer) whose controls answer the usual control messages,
// so that a hook procedure or a caller's own template can read and change them. The chosen
// printer and its settings come back as DEVNAMES and DEVMODEA blocks.
#pragma once

#include <cstddef>

#include "platform/ui/common_dialog_error.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/ui_types.h"

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_NOWARNING = 0x00000080;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNIC = 0x00000200;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_SHOWHELP = 0x00000800;
inline constexpr DWORD PD_ENABLEPRINTHOOK = 0x00001000;
inline constexpr DWORD PD_ENABLESETUPHOOK = 0x00002000;
inline constexpr DWORD PD_ENABLEPRINTTEMPLATE = 0x00004000;
inline constexpr DWORD PD_ENABLESETUPTEMPLATE = 0x00008000;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
inline constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

inline constexpr DWORD PDERR_SETUPFAILURE = 0x1001;
inline constexpr DWORD PDERR_RETDEFFAILURE = 0x1009;
inline constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;
inline constexpr DWORD PDERR_PRINTERNOTFOUND = 0x100B;

// Control ids of the print dialog, for hooks and templates.
inline constexpr int kPrintPrinterList = 1139;
inline constexpr int kPrintProperties = 1025;
inline constexpr int kPrintAll = 1056;
inline constexpr int kPrintSelection = 1057;
inline constexpr int kPrintPages = 1058;
inline constexpr int kPrintFromPage = 1152;
inline constexpr int kPrintToPage = 1153;
inline constexpr int kPrintCopies = 1154;
inline constexpr int kPrintToFile = 1040;
inline constexpr int kPrintCollate = 1041;
inline constexpr int kPrintHelp = 1038;
// And of the print setup dialog.
inline constexpr int kSetupPrinterList = 1136;
inline constexpr int kSetupPaperList = 1137;
inline constexpr int kSetupSourceList = 1138;
inline constexpr int kSetupPortrait = 1056;
inline constexpr int kSetupLandscape = 1057;

using LPPRINTHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

#pragma pack(push, 1)
// Laid out as the 32-bit original up to hInstance; its pointers take 8 bytes here.
struct PRINTDLGA {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;   // in: the settings to start from (or 0); out: the chosen ones
  HGLOBAL hDevNames;  // in: the printer to start with (or 0); out: the chosen one
  HDC hDC;            // out with PD_RETURNDC or PD_RETURNIC
  DWORD Flags;
  WORD nFromPage;
  WORD nToPage;
  WORD nMinPage;
  WORD nMaxPage;
  WORD nCopies;       // copies the program makes (1 when the printer makes them)
  HINSTANCE hInstance;
  LPARAM lCustData;   // for the hooks
  LPPRINTHOOKPROC lpfnPrintHook;
  LPSETUPHOOKPROC lpfnSetupHook;
  LPCSTR lpPrintTemplateName;  // with PD_ENABLEPRINTTEMPLATE: a template with the same ids
  LPCSTR lpSetupTemplateName;
  HGLOBAL hPrintTemplate;
  HGLOBAL hSetupTemplate;
};
#pragma pack(pop)
static_assert(offsetof(PRINTDLGA, hDevMode) == 8 && offsetof(PRINTDLGA, hDevNames) == 12);
static_assert(offsetof(PRINTDLGA, nCopies) == 32 && offsetof(PRINTDLGA, hInstance) == 34);
static_assert(sizeof(PRINTDLGA) == 86);
using LPPRINTDLGA = PRINTDLGA*;

// With PD_RETURNDEFAULT: the default printer's settings in new hDevMode and hDevNames blocks
// (both must be 0 on entry, else PDERR_RETDEFFAILURE), without a dialog. Otherwise the print
// dialog, or with PD_PRINTSETUP the print setup dialog, modally. TRUE after OK with the
// printer and settings in the blocks (those given are reused), the pages, copies and flags set
// and, with PD_RETURNDC or PD_RETURNIC, a context in hDC; FALSE after Cancel
// (CommDlgExtendedError 0) or with an error: CDERR_STRUCTSIZE, CDERR_INITIALIZATION,
// CDERR_FINDRESFAILURE for an unknown template, PDERR_CREATEICFAILURE.
VRN_API BOOL PrintDlgA(LPPRINTDLGA dialog);
