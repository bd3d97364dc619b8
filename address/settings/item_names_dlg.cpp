#include "address/settings/item_names_dlg.h"

#include "address/data/prefs_tables.h"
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
#include "util/vrnutl.h"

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
constexpr Tab kTabs[] = {{"役職", 6120}, {"発行履歴の項目名称", 6140}, {"会社名", 6150}};
constexpr int kTabCount = int(std::size(kTabs));

}  // namespace

CItemNamesDlg::CItemNamesDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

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
  CSettingsPage* pages[kTabCount] = {&m_titlesPage, &m_historyPage, &m_companyPage};
  for (CSettingsPage* page : pages) {
    if (!page->Make(this)) continue;
    page->SetWindowPos(nullptr, tabs.left + place.left, tabs.top + place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ShowTab(0);
  ::SetWindowPos(m_tabs.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  if (CWnd* list = m_titlesPage.GetDlgItem(kTitleList)) list->SetFocus();
  return FALSE;
}

void CItemNamesDlg::ShowTab(int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  m_shownTab = tab;
  m_tabs.SetCurSel(tab);
  CSettingsPage* pages[kTabCount] = {&m_titlesPage, &m_historyPage, &m_companyPage};
  for (int i = 0; i < kTabCount; ++i)
    if (pages[i]->m_hWnd != 0) pages[i]->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

HWND CItemNamesDlg::PageWindow(int tab) const {
  const CSettingsPage* pages[kTabCount] = {&m_titlesPage, &m_historyPage, &m_companyPage};
  return tab >= 0 && tab < kTabCount ? pages[tab]->m_hWnd : 0;
}

void CItemNamesDlg::OnOK() {
  CWaitCursor wait;
  EnableWindow(FALSE);
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    m_titlesPage.SaveToPrefs(*prefs);
    m_historyPage.SaveToPrefs(*prefs);
    m_companyPage.SaveToPrefs(*prefs);
    RepairListColumns(*prefs);
    SetFileDirty(99, TRUE);
  }
  EndDialog(IDOK);
}

BOOL CItemNamesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kHelpButton && HIWORD(wParam) == BN_CLICKED) {
    WinHelp(m_hWnd, EntryHelpFile(), 1, kTabs[m_shownTab].helpContext);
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
