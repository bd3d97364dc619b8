#include "addressprint/dialogs/grid_dlg.h"

#include <cstdlib>

#include "addressprint/papers/editor_settings.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr int kSmallest = 1, kLargest = 50;
constexpr DWORD kUpDownStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 132, 66, "ｸﾞﾘｯﾄﾞの設定",
    {
        {-1, "Static", "縦：", SS_LEFT, 10, 12, 18, 10},
        {kGridVerticalEdit, "Edit", "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 30, 10, 30, 13},
        {kGridVerticalUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 60, 10, 10, 13},
        {-1, "Static", "ｍｍ", SS_LEFT, 64, 12, 20, 10},
        {-1, "Static", "横：", SS_LEFT, 10, 30, 18, 10},
        {kGridHorizontalEdit, "Edit", "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 30, 28, 30, 13},
        {kGridHorizontalUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 60, 28, 10, 13},
        {-1, "Static", "ｍｍ", SS_LEFT, 64, 30, 20, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 88, 8, 38, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 88, 26, 38, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
ON_EN_CHANGE(kGridVerticalEdit, OnVerticalChanged)
ON_EN_CHANGE(kGridHorizontalEdit, OnHorizontalChanged)
END_MESSAGE_MAP()

CGridDlg::CGridDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

BOOL CGridDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const GridSteps grid = CurrentGridSteps();
  const struct {
    int edit, upDown, value;
  } rows[] = {{kGridVerticalEdit, kGridVerticalUpDown, grid.stepXMm}, {kGridHorizontalEdit, kGridHorizontalUpDown, grid.stepYMm}};
  for (const auto& row : rows) {
    ::SendDlgItemMessageA(m_hWnd, row.edit, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, row.upDown, UDM_SETRANGE, 0, MAKELONG(kLargest, kSmallest));
    ::SendDlgItemMessageA(m_hWnd, row.upDown, UDM_SETPOS, 0, MAKELONG(row.value, 0));
  }
  return TRUE;
}

void CGridDlg::Correct(int edit, int upDown) {
  if (correcting_) return;
  char text[16] = {};
  ::GetDlgItemTextA(m_hWnd, edit, text, sizeof text);
  if (text[0] == '\0') return;  // still being typed
  const long value = std::strtol(text, nullptr, 10);
  int corrected = 0;
  if (value > kLargest) corrected = kLargest;
  if (value < kSmallest) corrected = kSmallest;
  if (corrected == 0) return;
  correcting_ = true;
  ::SendDlgItemMessageA(m_hWnd, upDown, UDM_SETPOS, 0, MAKELONG(corrected, 0));
  ::SetDlgItemInt(m_hWnd, edit, UINT(corrected), FALSE);
  correcting_ = false;
}

void CGridDlg::OnOK() {
  if (GetDataPrefsPtr() != nullptr) {
    BOOL okX = FALSE, okY = FALSE;
    const UINT x = ::GetDlgItemInt(m_hWnd, kGridVerticalEdit, &okX, FALSE);
    const UINT y = ::GetDlgItemInt(m_hWnd, kGridHorizontalEdit, &okY, FALSE);
    // An emptied edit keeps its spacing as it was.
    const GridSteps grid = CurrentGridSteps();
    SetGridSpacing(okX ? int(std::clamp<UINT>(x, kSmallest, kLargest)) : grid.stepXMm,
                   okY ? int(std::clamp<UINT>(y, kSmallest, kLargest)) : grid.stepYMm);
  }
  EndDialog(IDOK);
}
