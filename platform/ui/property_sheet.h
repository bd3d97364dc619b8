// Property sheets: a modal dialog that shows one of several pages, each a child dialog made
// from its own template when it is first shown. As a sheet the pages lie behind tabs with OK,
// Cancel, Apply and Help below them; as a wizard the pages follow one another with Back, Next
// or Finish, Cancel and Help. The sheet tells its pages by WM_NOTIFY (PSN_, from the sheet's
// window), and the pages answer in DWLP_MSGRESULT; pages drive the sheet with PSM_ messages.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

// A page not yet in a sheet, or in one: a 32-bit handle like every handle of the system.
using HPROPSHEETPAGE = HANDLE;

// The sheet's buttons.
inline constexpr int ID_APPLY_NOW = 0x3021;
inline constexpr int ID_WIZBACK = 0x3023;
inline constexpr int ID_WIZNEXT = 0x3024;
inline constexpr int ID_WIZFINISH = 0x3025;
// The sheet's tab control.
inline constexpr int IDC_PROPSHEET_TABCONTROL = 0x3020;

// Page flags (PROPSHEETPAGEA::dwFlags).
inline constexpr DWORD PSP_DEFAULT = 0x0000;
inline constexpr DWORD PSP_DLGINDIRECT = 0x0001;  // pResource holds the template
inline constexpr DWORD PSP_USETITLE = 0x0008;     // pszTitle instead of the template's caption
inline constexpr DWORD PSP_HASHELP = 0x0020;      // Help is enabled while the page is shown

// Sheet flags (PROPSHEETHEADERA::dwFlags).
inline constexpr DWORD PSH_DEFAULT = 0x0000;
inline constexpr DWORD PSH_PROPSHEETPAGE = 0x0008;  // ppsp holds the pages, else phpage
inline constexpr DWORD PSH_WIZARD = 0x0020;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
inline constexpr DWORD PSH_HASHELP = 0x0200;

struct PROPSHEETPAGEA {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  LPCSTR pszTemplate;               // a template of hInstance by number or name
  const DialogTemplate* pResource;  // with PSP_DLGINDIRECT
  LPCSTR pszTitle;                  // code page 932
  DLGPROC pfnDlgProc;
  // The page's WM_INITDIALOG carries the address of the sheet's own copy of this structure.
  LPARAM lParam;
};
using LPPROPSHEETPAGEA = PROPSHEETPAGEA*;
using PROPSHEETPAGE = PROPSHEETPAGEA;

struct PROPSHEETHEADERA {
  DWORD dwSize;
  DWORD dwFlags;
  HWND hwndParent;  // the owner, disabled while the sheet runs
  HINSTANCE hInstance;
  LPCSTR pszCaption;  // code page 932
  UINT nPages;
  UINT nStartPage;  // the index of the page shown first
  const PROPSHEETPAGEA* ppsp;  // with PSH_PROPSHEETPAGE: nPages pages
  const HPROPSHEETPAGE* phpage;  // otherwise: nPages pages made by CreatePropertySheetPageA
};
using LPPROPSHEETHEADERA = PROPSHEETHEADERA*;
using PROPSHEETHEADER = PROPSHEETHEADERA;

// Messages to the sheet's window.
inline constexpr UINT PSM_SETCURSEL = WM_USER + 101;  // wParam index or lParam page; TRUE when shown
inline constexpr UINT PSM_REMOVEPAGE = WM_USER + 102;  // wParam index or lParam page
inline constexpr UINT PSM_ADDPAGE = WM_USER + 103;  // lParam page, which the sheet then owns
inline constexpr UINT PSM_CHANGED = WM_USER + 104;  // wParam the page's window: Apply is enabled
inline constexpr UINT PSM_UNCHANGED = WM_USER + 109;
inline constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;  // lParam PSWIZB_ flags
inline constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;

// PSM_SETWIZBUTTONS: Finish takes the place of Next.
inline constexpr DWORD PSWIZB_BACK = 0x0001;
inline constexpr DWORD PSWIZB_NEXT = 0x0002;
inline constexpr DWORD PSWIZB_FINISH = 0x0004;
inline constexpr DWORD PSWIZB_DISABLEDFINISH = 0x0008;

// Notifications to the pages (NMHDR::code).
inline constexpr UINT PSN_FIRST = 0u - 200u;
inline constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;  // 0 shows the page, -1 passes it over
inline constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;  // nonzero keeps the page shown
inline constexpr UINT PSN_APPLY = PSN_FIRST - 2;  // PSNRET_; lParam TRUE for OK, FALSE for Apply
inline constexpr UINT PSN_RESET = PSN_FIRST - 3;  // the sheet was cancelled
inline constexpr UINT PSN_HELP = PSN_FIRST - 5;
inline constexpr UINT PSN_WIZBACK = PSN_FIRST - 6;  // 0 goes back, -1 stays, else a template id
inline constexpr UINT PSN_WIZNEXT = PSN_FIRST - 7;  // likewise forward
inline constexpr UINT PSN_WIZFINISH = PSN_FIRST - 8;  // nonzero keeps the wizard open
inline constexpr UINT PSN_QUERYCANCEL = PSN_FIRST - 9;  // nonzero keeps the sheet open

inline constexpr LRESULT PSNRET_NOERROR = 0;
inline constexpr LRESULT PSNRET_INVALID = 1;  // the page is shown and the sheet stays open
inline constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;  // the sheet stays open as it is

struct PSHNOTIFY {
  NMHDR hdr;
  LPARAM lParam;
};
using LPPSHNOTIFY = PSHNOTIFY*;

// A page for a sheet; 0 when `page` is null or names no template.
VRN_API HPROPSHEETPAGE CreatePropertySheetPageA(const PROPSHEETPAGEA* page);
// Frees a page that no sheet took.
VRN_API BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page);
// Runs a sheet modally; returns 1 when it ended with OK or Finish, 0 when it was cancelled,
// -1 when it could not be made. The sheet owns the pages given by handle.
VRN_API INT_PTR PropertySheetA(const PROPSHEETHEADERA* header);
