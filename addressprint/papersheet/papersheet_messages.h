// How the pages of the paper settings sheet "印刷用紙の設定" talk to it: each page sends these
// to its parent sheet (the sheet sends only WM_PAPERSHEET_HELP, to the page shown). Some share
// their numbers with the PSM_ messages of property sheets (WM_PAPERSHEET_FILL is PSM_SETCURSEL):
// the paper sheet answers them itself, so pages change only by their tabs.
#pragma once

#include "platform/ui/ui_types.h"

// wParam page kind, lParam form page type: the sheet takes the page's values; returns the
// working form's category index.
inline constexpr UINT WM_PAPERSHEET_COLLECT = 0x464;
// wParam page kind, lParam form page type: returns the sheet's values for the page (a
// PaperSheetValues pointer).
inline constexpr UINT WM_PAPERSHEET_FILL = 0x465;
// wParam category index: asks whether to save a changed form; -1 when the user cancels, else
// 0; the sheet then holds no form.
inline constexpr UINT WM_PAPERSHEET_ASKSAVE = 0x46E;
// wParam the form kind written (kFormSaved...): the page's form is the saved form now.
inline constexpr UINT WM_PAPERSHEET_FORMSAVED = 0x46F;
// Stores everything (the paper page sends it when the sheet ends with OK); -1 when the user
// keeps moves of the image window on the stored form, and nothing is stored, else 0.
inline constexpr UINT WM_PAPERSHEET_APPLY = 0x470;
// wParam category index, lParam paper index: the shifts into or out of the paper's record.
inline constexpr UINT WM_PAPERSHEET_STOREOFFSETS = 0x473;
inline constexpr UINT WM_PAPERSHEET_LOADOFFSETS = 0x474;
// To the page shown: open its help.
inline constexpr UINT WM_PAPERSHEET_HELP = 0x475;
// Returns 1 while OK is being clicked with the mouse.
inline constexpr UINT WM_PAPERSHEET_OKCLICKED = 0x478;

// Page kinds.
inline constexpr int kPaperPageKind = 0;
inline constexpr int kPositionPageKind = 1;
inline constexpr int kLayoutPageKind = 2;
inline constexpr int kFormPageKind = 3;

// Form page types, by the category they serve.
inline constexpr int kItemFormPageType = 0;   // postcards, envelopes, courier slips
inline constexpr int kLabelFormPageType = 1;  // label sheets
inline constexpr int kListFormPageType = 2;   // lists
inline constexpr int kBookFormPageType = 3;   // check lists and address-book refills

// wParam of WM_PAPERSHEET_FORMSAVED by form page type: 1, 2, 3 and 5.
inline int FormSavedKind(int pageType) { return pageType == kBookFormPageType ? 5 : pageType + 1; }

// The form page type of a category index (0-6).
inline int FormPageTypeOf(int categoryIndex) {
  switch (categoryIndex) {
    case 2: return kLabelFormPageType;
    case 4: return kListFormPageType;
    case 5:
    case 6: return kBookFormPageType;
    default: return kItemFormPageType;
  }
}

// What the sheet holds for its pages: the selection (0-based), the shifts and the layout
// switches.
struct PaperSheetValues {
  int category = 0, paper = 0, form = 0;
  int order = 1, indexPageBreak = 1, indexPrinting = 1;
  int shiftUp = 0, shiftLeft = 0;
  // Kanji numerals, hyphen to "の", line breaking, full to half width, half to full width.
  int switches[5] = {1, 1, 1, 1, 0};
};
