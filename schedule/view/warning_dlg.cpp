/*
 * Shows a text in a dialog with a read-only edit and OK and Cancel buttons. The template and icon
 * are registered by a static object, before any dialog is created. On opening, the base class runs
 * the data exchange, which attaches the edit and fills it, and only then are the scroll bars that
 * are not needed hidden.
 */
#include "schedule/view/warning_dlg.h"

#include "platform/afx/data_exchange.h"
#include "platform/base/resources.h"
#include "platform/ui/dialog.h"

extern const unsigned char kWarningMarkPng[];
extern const unsigned int kWarningMarkPng_size;

namespace {

// The text "#384" names the icon by the number of IDI_WARNING_MARK, so the two must change
// together.
const DialogTemplate kWarningTemplate = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 250, 118, "警告",
    {
        {-1, "Static", "#384", SS_ICON, 7, 7, 21, 20},
        {int(IDC_WARNING_TEXT), "Edit", "",
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER |
             WS_TABSTOP,
         36, 7, 207, 84},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 97, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 193, 97, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kWarningResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_WARNING)), &kWarningTemplate, DWORD(sizeof kWarningTemplate)},
    {RT_GROUP_ICON, MAKEINTRESOURCEA(int(IDI_WARNING_MARK)), kWarningMarkPng, DWORD(kWarningMarkPng_size)},
});

// Hides a bar of the edit whose content fits: its range ends before one page.
void HideBarThatFits(HWND edit, int bar) {
  // The range's maximum is inclusive: ten lines run from 0 to 9, and with a page of 10 the test 9
  // < 10 hides the bar.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  if (GetScrollInfo(edit, bar, &info) && UINT(info.nMax) < info.nPage) ShowScrollBar(edit, bar, FALSE);
}

}  // namespace

CWarningDlg::CWarningDlg(const char* text, CWnd* parent) : CDialog(IDD_WARNING, parent), m_text(text) {}

void CWarningDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, int(IDC_WARNING_TEXT), m_edit);
  DDX_Text(dx, int(IDC_WARNING_TEXT), m_text);
}

BOOL CWarningDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  HideBarThatFits(m_edit.m_hWnd, SB_HORZ);
  HideBarThatFits(m_edit.m_hWnd, SB_VERT);
  return TRUE;
}
