#include "address/settings/display_options_dlg.h"

#include <iterator>

#include "address/entry/address_help.h"
#include "address/entry/entry_page.h"
#include "address/settings/display_options_ids.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/wait_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 262, 214, "表示ｵﾌﾟｼｮﾝの設定",
    {
        {kDisplayOptionsTabs, WC_TABCONTROLA, "", WS_TABSTOP, 6, 6, 250, 182},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 94, 194, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 150, 194, 50, 14},
        {kDisplayOptionsHelp, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 206, 194, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

struct Tab {
  const char* text;
  DWORD topic;  // the help button's
  DWORD popup;  // the tab control's pop-up help
};
constexpr Tab kTabs[] = {{"一覧", 6060, 1240},
                         {"ＴＡＢ移動", 6070, 1260},
                         {"表示の優先順位", 6080, 1280},
                         {"明細", 6090, 1300},
                         {"表示ﾌｫﾝﾄ", 6100, 1320}};
constexpr int kTabCount = int(std::size(kTabs));

// Control and pop-up help pairs; the tab control's pop-up follows the tab on show.
DWORD g_helpTable[] = {kDisplayOptionsTabs, 1240, 20227, 1241, 20228, 1242, 20229, 1243, 20231, 1249, 20215, 1244,
                       20217, 1245, 20208, 1246, 20209, 1247, 20210, 1248, 20709, 1250, 20710, 1251,
                       20211, 1261, 20212, 1262, 20213, 1263, 20216, 1249, 20220, 1264, 20219, 1281,
                       20230, 1301, 20232, 1302, 20218, 1303, 2548, 1321, 2551, 1322, 2550, 1323,
                       2552, 1324, 0, 0};

}  // namespace

CDisplayOptionsDlg::CDisplayOptionsDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

CDisplayOptionsPage* CDisplayOptionsDlg::Page(int tab) {
  CDisplayOptionsPage* pages[kTabCount] = {&m_columnsPage, &m_inputPage, &m_priorityPage, &m_detailPage, &m_fontPage};
  return tab >= 0 && tab < kTabCount ? pages[tab] : nullptr;
}

BOOL CDisplayOptionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabs.SubclassDlgItem(kDisplayOptionsTabs, this);
  for (int tab = 0; tab < kTabCount; ++tab) m_tabs.InsertItem(tab, kTabs[tab].text);
  // The pages sit 7, 20 dialog units into the tab control.
  RECT place = {7, 20, 0, 0};
  MapDialogRect(m_hWnd, &place);
  RECT tabs;
  m_tabs.GetWindowRect(&tabs);
  ScreenToClient(&tabs);
  for (int tab = 0; tab < kTabCount; ++tab) {
    CDisplayOptionsPage* page = Page(tab);
    if (!page->Make(this)) continue;
    page->SetWindowPos(nullptr, tabs.left + place.left, tabs.top + place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  m_fontPage.Load();
  ShowTab(0);
  ::SetWindowPos(m_tabs.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  if (m_columnsPage.m_hWnd != 0) ::SetFocus(::GetDlgItem(m_columnsPage.m_hWnd, 20227));
  return FALSE;
}

void CDisplayOptionsDlg::ShowTab(int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  m_shownTab = tab;
  m_tabs.SetCurSel(tab);
  for (int i = 0; i < kTabCount; ++i)
    if (Page(i)->m_hWnd != 0) Page(i)->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

HWND CDisplayOptionsDlg::PageWindow(int tab) {
  CDisplayOptionsPage* page = Page(tab);
  return page != nullptr ? page->m_hWnd : 0;
}

void CDisplayOptionsDlg::OnOK() {
  CWaitCursor wait;
  EnableWindow(FALSE);
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    for (int tab = 0; tab < kTabCount; ++tab) Page(tab)->Apply(*prefs);
    SetFileDirty(99, TRUE);
  }
  EndDialog(IDOK);
}

BOOL CDisplayOptionsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kDisplayOptionsHelp && HIWORD(wParam) == BN_CLICKED) {
    ShowAddressHelp(m_hWnd, HELP_CONTEXT, kTabs[m_shownTab].topic);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CDisplayOptionsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == UINT_PTR(kDisplayOptionsTabs) && header->code == TCN_SELCHANGE) {
    m_tabs.SetFocus();
    ShowTab(m_tabs.GetCurSel());
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDisplayOptionsDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_HELP || message == WM_CONTEXTMENU) {
    g_helpTable[1] = kTabs[m_shownTab].popup;
    if (message == WM_HELP) {
      const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
      if (info != nullptr) ShowAddressHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(g_helpTable));
      *result = TRUE;
    } else {
      ShowAddressHelp(HWND(wParam), HELP_CONTEXTMENU, ULONG_PTR(g_helpTable));
      *result = 0;
    }
    return TRUE;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}
