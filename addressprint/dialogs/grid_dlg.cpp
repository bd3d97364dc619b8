/*
 * Lets the user set two grid steps, each shown in an edit paired with an up-down. Opening loads
 * the current steps into the up-downs, each change to an edit is checked as it happens, and OK
 * reads both steps and hands them on in one call. The up-down's position serves as the memory of
 * the last valid step, which is used when an edit holds no usable number.
 */
#include "addressprint/dialogs/grid_dlg.h"

#include "addressprint/dialogs/library_help.h"
#include "addressprint/dialogs/number_edit.h"
#include "addressprint/papers/editor_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 150, 48, "ｸﾞﾘｯﾄﾞの設定",
    {
        {kStatic, "Static", "縦：", SS_RIGHT, 8, 12, 20, 10},
        {kGridXEdit, "Edit", "", kNumberStyle, 30, 10, 30, 12},
        {kGridXUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kStatic, "Static", "ｍｍ", SS_LEFT, 62, 12, 16, 10},
        {kStatic, "Static", "横：", SS_RIGHT, 8, 28, 20, 10},
        {kGridYEdit, "Edit", "", kNumberStyle, 30, 26, 30, 12},
        {kGridYUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kStatic, "Static", "ｍｍ", SS_LEFT, 62, 28, 16, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 92, 8, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 92, 26, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// An edit and its up-down share one help number, so either gives the same help; 0, 0 ends the
// list.
constexpr DWORD kHelpPairs[] = {kGridXEdit, 1880, kGridXUpDown, 1880, kGridYEdit, 1881, kGridYUpDown, 1881, 0, 0};

}  // namespace

const DWORD* CGridDlg::HelpPairs() const { return kHelpPairs; }

CGridDlg::CGridDlg(CWnd* parent) : CHelpDialog(&kTemplate, parent, ShowLibraryHelp) {}

BOOL CGridDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  const GridSteps grid = CurrentGridSteps();
  // These arrays and `steps` run in parallel: index 0 is X and index 1 is Y.
  const int edits[] = {kGridXEdit, kGridYEdit}, upDowns[] = {kGridXUpDown, kGridYUpDown};
  const int steps[] = {grid.stepXMm, grid.stepYMm};
  // Two characters are enough for the largest step, 50. UDM_SETRANGE takes the maximum in the low
  // word and the minimum in the high word, so the range is 1 to 50 and 0 is left out.
  for (int i = 0; i < 2; ++i) {
    ::SendDlgItemMessageA(m_hWnd, edits[i], EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, upDowns[i], UDM_SETRANGE, 0, MAKELONG(kLargestGridStep, 1));
    // The up-down keeps a stored step outside its range at the nearer end.
    ::SendDlgItemMessageA(m_hWnd, upDowns[i], UDM_SETPOS, 0, MAKELONG(steps[i], 0));
  }
  return TRUE;
}

BOOL CGridDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == kGridXEdit || id == kGridYEdit) && HIWORD(wParam) == EN_CHANGE) {
    const int upDown = id == kGridXEdit ? kGridXUpDown : kGridYUpDown;
    // This comes before UDM_GETPOS, so that the up-down reads the edit as this call leaves it.
    KeepNumberInRange(m_hWnd, id, upDown, kLargestGridStep);
    ::SendDlgItemMessageA(m_hWnd, upDown, UDM_GETPOS, 0, 0);  // the up-down takes a valid step typed
    return TRUE;
  }
  return CHelpDialog::OnCommand(wParam, lParam);
}

// Prefers the number in the edit and falls back on the up-down's position. LOWORD there drops the
// error flag that UDM_GETPOS puts in the high word when the edit holds no valid number.
int CGridDlg::Step(int edit, int upDown) const {
  BOOL read = FALSE;
  const UINT typed = ::GetDlgItemInt(m_hWnd, edit, &read, FALSE);
  // A typed 12 is returned as it is; 0, 51 or unreadable text goes on to the fallback.
  if (read != FALSE && typed >= 1 && typed <= UINT(kLargestGridStep)) return int(typed);
  // An edit left empty keeps the last step it showed.
  return LOWORD(::SendDlgItemMessageA(m_hWnd, upDown, UDM_GETPOS, 0, 0));
}

void CGridDlg::OnOK() {
  SetGridSpacing(Step(kGridXEdit, kGridXUpDown), Step(kGridYEdit, kGridYUpDown));
  EndDialog(IDOK);
}
