#include "address/settings/item_names_dlg.h"

#include <algorithm>

#include "address/entry/address_help.h"
#include "address/entry/entry_page.h"
#include "address/settings/list_column_repair.h"
#include "address/settings/settings_ids.h"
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

constexpr int kHelpButton = 9;

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 320, 222, "役職・項目名称の設定",
    {
        {kItemNamesTabs, WC_TABCONTROLA, "", WS_TABSTOP, 4, 4, 312, 190},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 152, 202, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 208, 202, 50, 14},
        {kHelpButton, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 264, 202, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

struct Tab {
  const char* text;
  DWORD helpContext;
};
constexpr Tab kTabs[] = {
    {"分類", 6110}, {"役職", 6120}, {"電話番号の項目名称", 6130}, {"発行履歴の項目名称", 6140}, {"会社名", 6150}};
constexpr int kTabCount = int(std::size(kTabs));

// Pairs of control and pop-up topic for F1 and the context menu; the tab control's topic follows
// the chosen tab.
DWORD g_helpTable[] = {
    kItemNamesTabs, 1360,
    kClassList, 1361, kClassTarget, 1372, kClassEdit, 1364, kClassColour, 1365, kClassAdd, 1366,
    kClassChange, 1367, kClassDelete, 1368, kClassUp, 1369, kClassDown, 1370, kClassMakeColour, 1371,
    kTitleList, 1381, kTitleEdit, 1382, kTitleAdd, 1383, kTitleChange, 1384, kTitleDelete, 1385,
    kTitleUp, 1386, kTitleDown, 1387,
    kPhoneList, 1401, kPhoneTarget, 1411, kPhoneEdit, 1404, kPhoneKind, 1405, kPhoneAdd, 1406,
    kPhoneChange, 1407, kPhoneDelete, 1408, kPhoneUp, 1409, kPhoneDown, 1410,
    kHistoryNameEdits[0], 1421, kHistoryNameEdits[1], 1422, kHistoryNameEdits[2], 1423, kHistoryNameEdits[3], 1424,
    kHistoryNameEdits[4], 1425, kHistoryNameEdits[5], 1426, kHistoryNameEdits[6], 1427, kHistoryNameEdits[7], 1428,
    kCompanyList, 1441, kCompanyDelete, 1442,
    0, 0};

}  // namespace

BEGIN_MESSAGE_MAP(CItemNamesDlg, CDialog)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CItemNamesDlg::CItemNamesDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

CSettingsPage* CItemNamesDlg::Page(int tab) {
  CSettingsPage* pages[kTabCount] = {&m_classPage, &m_titlesPage, &m_phonePage, &m_historyPage, &m_companyPage};
  return tab >= 0 && tab < kTabCount ? pages[tab] : nullptr;
}

BOOL CItemNamesDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabs.SubclassDlgItem(kItemNamesTabs, this);
  for (int tab = 0; tab < kTabCount; ++tab) m_tabs.InsertItem(tab, kTabs[tab].text);
  // The pages sit 10, 25 dialog units into the tab control.
  RECT place = {10, 25, 0, 0};
  MapDialogRect(m_hWnd, &place);
  RECT tabs;
  m_tabs.GetWindowRect(&tabs);
  ScreenToClient(&tabs);
  for (int tab = 0; tab < kTabCount; ++tab) {
    CSettingsPage* page = Page(tab);
    if (!page->Make(this)) continue;
    page->SetWindowPos(nullptr, tabs.left + place.left, tabs.top + place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ShowTab(0);
  ::SetWindowPos(m_tabs.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  if (CWnd* list = m_classPage.GetDlgItem(kClassList)) list->SetFocus();
  return FALSE;
}

void CItemNamesDlg::ShowTab(int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  m_shownTab = tab;
  m_tabs.SetCurSel(tab);
  for (int i = 0; i < kTabCount; ++i)
    if (Page(i)->m_hWnd != 0) Page(i)->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

HWND CItemNamesDlg::PageWindow(int tab) const {
  CSettingsPage* page = const_cast<CItemNamesDlg*>(this)->Page(tab);
  return page != nullptr ? page->m_hWnd : 0;
}

void CItemNamesDlg::OnOK() {
  CWaitCursor wait;
  EnableWindow(FALSE);
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    m_classPage.SaveToPrefs(*prefs);
    m_titlesPage.SaveToPrefs(*prefs);
    m_phonePage.SaveToPrefs(*prefs);
    m_historyPage.SaveToPrefs(*prefs);
    m_companyPage.SaveToPrefs(*prefs);
    RepairListColumns(*prefs);
    SetFileDirty(99, TRUE);
  }
  EndDialog(IDOK);
}

BOOL CItemNamesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kHelpButton && HIWORD(wParam) == BN_CLICKED) {
    ShowAddressHelp(m_hWnd, HELP_CONTEXT, kTabs[m_shownTab].helpContext);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CItemNamesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == UINT_PTR(kItemNamesTabs) && header->code == TCN_SELCHANGE) {
    m_tabs.SetFocus();
    ShowTab(m_tabs.GetCurSel());
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CItemNamesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
  // Coming back to the dialog shows the page of the tab chosen last.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && m_tabs.m_hWnd != 0) ShowTab(m_shownTab);
  return result;
}

BOOL CItemNamesDlg::OnHelpInfo(HELPINFO* info) {
  g_helpTable[1] = DWORD(1360 + 20 * std::max(0, m_tabs.GetCurSel()));
  if (info != nullptr) ShowAddressHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(g_helpTable));
  return TRUE;
}

void CItemNamesDlg::OnContextMenu(CWnd* window, CPoint) {
  OnHelpInfo(nullptr);
  if (window != nullptr) ShowAddressHelp(window->m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(g_helpTable));
}
