#include "platform/ui/page_setup_dialog.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_choice.h"
#include "platform/ui/printer_settings.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"

namespace {

constexpr int kMarginGroup = 1072;
constexpr int kMarginEdits[4] = {kPageSetupLeft, kPageSetupTop, kPageSetupRight, kPageSetupBottom};
// Margins start at an inch, or 25 mm, unless the caller gives them.
constexpr LONG kDefaultMarginMm = 2500;
constexpr LONG kDefaultMarginInches = 1000;
constexpr int kMarginTextLimit = 8;
constexpr LONG kLargestMargin = 100000;  // whole millimetres or inches: far past any paper

const DialogTemplate& PageSetupTemplate() {
  static const DialogTemplate dialog = [] {
    DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    DWORD edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    DialogTemplate t{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 260, 138, DialogText("ページ設定"), {}};
    t.items = {
        {1073, "Button", DialogText("用紙"), BS_GROUPBOX, 7, 4, 246, 48},
        {1089, "Static", DialogText("サイズ(&Z):"), 0, 14, 18, 52, 9},
        {kSetupPaperList, "ComboBox", "", list, 70, 16, 176, 120},
        {1090, "Static", DialogText("給紙方法(&S):"), 0, 14, 34, 52, 9},
        {kSetupSourceList, "ComboBox", "", list, 70, 32, 176, 60},
        {1074, "Button", DialogText("印刷の向き"), BS_GROUPBOX, 7, 56, 70, 52},
        {kSetupPortrait, "Button", DialogText("縦(&O)"), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 70, 56, 10},
        {kSetupLandscape, "Button", DialogText("横(&A)"), BS_AUTORADIOBUTTON, 14, 88, 56, 10},
        {kMarginGroup, "Button", DialogText("余白 (mm)"), BS_GROUPBOX, 83, 56, 170, 52},
        {1091, "Static", DialogText("左(&L):"), 0, 90, 70, 26, 9},
        {kPageSetupLeft, "Edit", "", edit, 118, 68, 40, 12},
        {1092, "Static", DialogText("右(&R):"), 0, 170, 70, 26, 9},
        {kPageSetupRight, "Edit", "", edit, 198, 68, 40, 12},
        {1093, "Static", DialogText("上(&T):"), 0, 90, 88, 26, 9},
        {kPageSetupTop, "Edit", "", edit, 118, 86, 40, 12},
        {1094, "Static", DialogText("下(&B):"), 0, 170, 88, 26, 9},
        {kPageSetupBottom, "Edit", "", edit, 198, 86, 40, 12},
        {kPrintHelp, "Button", DialogText("ヘルプ(&H)"), WS_TABSTOP, 7, 116, 50, 14, 0, true},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 95, 116, 50, 14},
        {IDCANCEL, "Button", DialogText("キャンセル"), WS_TABSTOP, 149, 116, 50, 14},
        {kPageSetupPrinter, "Button", DialogText("プリンタ(&P)..."), WS_TABSTOP, 203, 116, 50, 14},
    };
    return t;
  }();
  return dialog;
}

// What the dialog shows and the caller gets back; margins and sizes in the caller's units.
struct PageSetupState : PrinterChoice {
  PAGESETUPDLGA* dialog = nullptr;
  bool inches = false;
  LONG margins[4] = {};  // left, top, right, bottom
};

std::map<HWND, PageSetupState*>& States() {
  static std::map<HWND, PageSetupState*> states;
  return states;
}

PageSetupState* StateOf(HWND dialog) {
  auto it = States().find(dialog);
  return it != States().end() ? it->second : nullptr;
}

// A length in tenths of a millimetre in the caller's units; `up` for a minimum, which must not
// come out below what the printer needs.
LONG InUnits(int tenthsMm, bool inches, bool up = false) {
  if (!inches) return LONG(tenthsMm) * 10;
  int64_t thousandths = int64_t(tenthsMm) * 1000;
  return LONG(up ? (thousandths + 253) / 254 : (thousandths + 127) / 254);
}

POINT PaperAsItLies(const PageSetupState& s) {
  LONG width = InUnits(s.settings.width, s.inches), length = InUnits(s.settings.length, s.inches);
  return s.settings.landscape ? POINT{length, width} : POINT{width, length};
}

// The smallest margins allowed: the caller's with PSD_MINMARGINS, else where the printer
// cannot print on the paper as it lies (turned to the left in landscape).
void MinimumMargins(const PageSetupState& s, LONG minimum[4]) {
  const PAGESETUPDLGA& psd = *s.dialog;
  if (psd.Flags & PSD_MINMARGINS) {
    RECT given = psd.rtMinMargin;
    LONG values[4] = {given.left, given.top, given.right, given.bottom};
    for (int i = 0; i < 4; ++i) minimum[i] = std::max<LONG>(values[i], 0);
    return;
  }
  const int* m = s.Shown().margins;
  int turned[4] = {m[1], m[2], m[3], m[0]};
  const int* edges = s.settings.landscape ? turned : m;
  for (int i = 0; i < 4; ++i) minimum[i] = InUnits(edges[i], s.inches, true);
}

void RaiseToMinimum(PageSetupState& s) {
  LONG minimum[4];
  MinimumMargins(s, minimum);
  for (int i = 0; i < 4; ++i) s.margins[i] = std::max(s.margins[i], minimum[i]);
}

// Whether the margins leave some of the paper, as it lies, to print on.
bool MarginsFitThePaper(const PageSetupState& s) {
  POINT paper = PaperAsItLies(s);
  return int64_t(s.margins[0]) + s.margins[2] < paper.x && int64_t(s.margins[1]) + s.margins[3] < paper.y;
}

// A margin as the edit shows it: millimetres or inches, with the decimals it needs.
std::string MarginText(LONG value, bool inches) {
  LONG scale = inches ? 1000 : 100;
  std::string text = std::to_string(value / scale);
  std::string fraction = std::to_string(scale + value % scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + "." + fraction;
}

// The margin an edit holds; what is not a number reads as 0, which the minimum then raises.
LONG ReadMargin(HWND dialog, int id, bool inches) {
  char text[kMarginTextLimit + 2] = "";
  GetDlgItemTextA(dialog, id, text, int(sizeof text));
  LONG scale = inches ? 1000 : 100;
  LONG whole = 0, fraction = 0, step = scale / 10;
  bool point = false, digits = false;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '.' && !point) {
      point = true;
    } else if (*c >= '0' && *c <= '9') {
      digits = true;
      if (!point) {
        whole = std::min<LONG>(whole * 10 + (*c - '0'), kLargestMargin);
      } else if (step > 0) {
        fraction += (*c - '0') * step;
        step /= 10;
      }
    } else {
      return 0;
    }
  }
  return digits ? whole * scale + fraction : 0;
}

void ShowMargins(HWND dialog, const PageSetupState& s) {
  for (int i = 0; i < 4; ++i) SetDlgItemTextA(dialog, kMarginEdits[i], MarginText(s.margins[i], s.inches).c_str());
}

// Reads the edits, raises what is below the minimum and shows the result.
void TakeMargins(HWND dialog, PageSetupState& s) {
  for (int i = 0; i < 4; ++i) s.margins[i] = ReadMargin(dialog, kMarginEdits[i], s.inches);
  RaiseToMinimum(s);
  ShowMargins(dialog, s);
}

void Enable(HWND dialog, int id, bool enable) {
  if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, enable ? TRUE : FALSE);
}

void FillDialog(HWND dialog, const PageSetupState& s) {
  FillPaperLists(dialog, kSetupPaperList, kSetupSourceList, s.Shown(), s.settings);
  CheckRadioButton(dialog, kSetupPortrait, kSetupLandscape, s.settings.landscape ? kSetupLandscape : kSetupPortrait);
  ShowMargins(dialog, s);
}

void Initialize(HWND dialog, const PageSetupState& s) {
  DWORD flags = s.dialog->Flags;
  if (s.inches) SetDlgItemTextA(dialog, kMarginGroup, DialogText("余白 (インチ)"));
  for (int id : kMarginEdits) {
    SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, kMarginTextLimit, 0);
    Enable(dialog, id, !(flags & PSD_DISABLEMARGINS));
  }
  for (int id : {kSetupPaperList, kSetupSourceList}) Enable(dialog, id, !(flags & PSD_DISABLEPAPER));
  for (int id : {kSetupPortrait, kSetupLandscape}) Enable(dialog, id, !(flags & PSD_DISABLEORIENTATION));
  Enable(dialog, kPageSetupPrinter, !(flags & PSD_DISABLEPRINTER));
  if (HWND help = GetDlgItem(dialog, kPrintHelp)) ShowWindow(help, (flags & PSD_SHOWHELP) ? SW_SHOW : SW_HIDE);
  FillDialog(dialog, s);
}

// The print setup dialog for another printer or its settings, started from what is shown.
void ChooseAnotherPrinter(HWND dialog, PageSetupState& s) {
  SettingsBlocks shown = WriteSettingsBlocks(0, 0, s.Shown(), s.settings);
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = dialog;
  pd.hDevMode = shown.devMode;
  pd.hDevNames = shown.devNames;
  pd.Flags = PD_PRINTSETUP;
  if (shown.devMode != 0 && shown.devNames != 0 && PrintDlgA(&pd)) {
    s.TakeNamedBy(pd.hDevNames, pd.hDevMode);
    RaiseToMinimum(s);
    FillDialog(dialog, s);
  }
  GlobalFree(pd.hDevMode);
  GlobalFree(pd.hDevNames);
}

UINT_PTR CallHook(const PageSetupState& s, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const PAGESETUPDLGA& psd = *s.dialog;
  if ((psd.Flags & PSD_ENABLEPAGESETUPHOOK) && psd.lpfnPageSetupHook != nullptr) {
    return psd.lpfnPageSetupHook(dialog, message, wParam, lParam);
  }
  return 0;
}

INT_PTR PageSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* s = reinterpret_cast<PageSetupState*>(lParam);
    States()[dialog] = s;
    Initialize(dialog, *s);
    CallHook(*s, dialog, message, wParam, LPARAM(s->dialog));
    return TRUE;
  }
  if (message == WM_NCDESTROY) States().erase(dialog);
  PageSetupState* state = StateOf(dialog);
  if (state == nullptr) return FALSE;
  if (CallHook(*state, dialog, message, wParam, lParam) != 0) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  PageSetupState& s = *state;
  int id = LOWORD(wParam);
  switch (id) {
    case kSetupPaperList:
      if (HIWORD(wParam) == CBN_SELCHANGE) TakeChosenPaper(dialog, kSetupPaperList, &s.settings);
      return TRUE;
    case kSetupPortrait:
    case kSetupLandscape:
      s.settings.landscape = IsDlgButtonChecked(dialog, kSetupLandscape) == BST_CHECKED;
      TakeMargins(dialog, s);  // the printer's edges turn with the paper
      return TRUE;
    case kPageSetupPrinter:
      ChooseAnotherPrinter(dialog, s);
      return TRUE;
    case IDOK:
      TakeMargins(dialog, s);
      if (!MarginsFitThePaper(s)) {
        // Margins that meet or cross leave no page: the dialog stays for them to be mended.
        MessageBoxA(dialog, DialogText("余白が用紙からはみ出しています。\n余白を小さくしてください。"),
                    DialogText("ページ設定"), MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, kPageSetupLeft));
        return TRUE;
      }
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

// Tells the caller which units its sizes are in.
void SetUnitFlag(const PageSetupState& s) {
  DWORD flags = s.dialog->Flags & ~(PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS);
  s.dialog->Flags = flags | (s.inches ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS);
}

// Hands the printer, its settings, the paper size and the margins to the caller.
bool Deliver(PageSetupState& s) {
  PAGESETUPDLGA& psd = *s.dialog;
  // The structure is packed: its members are read and written whole, never through pointers.
  SettingsBlocks blocks = WriteSettingsBlocks(psd.hDevMode, psd.hDevNames, s.Shown(), s.settings);
  psd.hDevMode = blocks.devMode;
  psd.hDevNames = blocks.devNames;
  if (blocks.devMode == 0 || blocks.devNames == 0) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return false;
  }
  psd.ptPaperSize = PaperAsItLies(s);
  psd.rtMargin = RECT{s.margins[0], s.margins[1], s.margins[2], s.margins[3]};
  SetUnitFlag(s);
  return true;
}

}  // namespace

BOOL PageSetupDlgA(LPPAGESETUPDLGA dialog) {
  SetCommonDialogError(0);
  if (dialog == nullptr || dialog->lStructSize != sizeof(PAGESETUPDLGA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  PageSetupState state;
  state.dialog = dialog;
  DWORD flags = dialog->Flags;
  // Both units asked for at once is no choice: the desktop's, millimetres.
  state.inches = (flags & PSD_INTHOUSANDTHSOFINCHES) && !(flags & PSD_INHUNDREDTHSOFMILLIMETERS);
  if (flags & PSD_RETURNDEFAULT) {
    if (dialog->hDevMode != 0 || dialog->hDevNames != 0) {
      SetCommonDialogError(PDERR_RETDEFFAILURE);
      return FALSE;
    }
    state.TakeDefault();
    SettingsBlocks blocks = WriteSettingsBlocks(0, 0, state.Shown(), state.settings);
    dialog->hDevMode = blocks.devMode;
    dialog->hDevNames = blocks.devNames;
    if (blocks.devMode == 0 || blocks.devNames == 0) {
      SetCommonDialogError(CDERR_INITIALIZATION);
      return FALSE;
    }
    dialog->ptPaperSize = PaperAsItLies(state);
    SetUnitFlag(state);
    return TRUE;
  }
  if ((flags & PSD_ENABLEPAGESETUPHOOK) && dialog->lpfnPageSetupHook == nullptr) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  RefreshPrinters();
  state.TakeNamedBy(dialog->hDevNames, dialog->hDevMode);
  if (flags & PSD_MARGINS) {
    RECT m = dialog->rtMargin;
    LONG values[4] = {m.left, m.top, m.right, m.bottom};
    std::copy(values, values + 4, state.margins);
  } else {
    std::fill(state.margins, state.margins + 4, state.inches ? kDefaultMarginInches : kDefaultMarginMm);
  }
  RaiseToMinimum(state);
  INT_PTR result;
  if (flags & PSD_ENABLEPAGESETUPTEMPLATE) {
    result = DialogBoxParamA(dialog->hInstance, dialog->lpPageSetupTemplateName, dialog->hwndOwner, PageSetupProc,
                             LPARAM(&state));
  } else {
    result = DialogBoxIndirectParamA(0, &PageSetupTemplate(), dialog->hwndOwner, PageSetupProc, LPARAM(&state));
  }
  if (result == -1) {
    SetCommonDialogError(CDERR_FINDRESFAILURE);
    return FALSE;
  }
  if (result != IDOK) return FALSE;
  return Deliver(state) ? TRUE : FALSE;
}
