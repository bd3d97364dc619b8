/*
 * Runs the tabbed dialog from opening to OK. At the start every page is created over the tab area
 * and loaded from the preferences, and afterwards switching tabs only shows and hides windows, so
 * entries survive a switch. OK first checks the pages that can hold bad input and then lets each
 * page in use save into the same preferences. The tab index links the names, help contexts and
 * pages, so their orders must agree.
 */
#include "schedule/options/schedule_options_dlg.h"

#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/format.h"
#include "platform/ui/tab_control.h"
#include "schedule/options/options_ids.h"

namespace {

constexpr const char* kTabNames[] = {"時間・日付の表示形式", "画面表示項目", "表示ｶﾗｰ", "表示ﾌｫﾝﾄ", "To-Doの表示",
                                     "画面ﾚｲｱｳﾄ"};
// The help contexts of the tabs, and of the first five while the to-do list is the active
// function.
constexpr DWORD kTabContexts[] = {5120, 5130, 5140, 5150, 5160, 5170};
constexpr DWORD kToDoTabContexts[] = {5580, 5590, 5600, 5610, 5620};
constexpr int kToDoFunction = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CScheduleOptionsDlg, CBaseDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_OPTIONS_TABS, OnTabChanged)
END_MESSAGE_MAP()

CScheduleOptionsDlg::CScheduleOptionsDlg(bool toDoMode, CWnd* parent)
    : CBaseDialog(IDD_SCHEDULE_OPTIONS, parent),
      m_format(this),
      m_items(this),
      m_colors(this),
      m_fonts(this),
      m_toDoOrder(this),
      m_dayLayout(this),
      m_toDoMode(toDoMode) {}

// Gives null for -1, which the tab control reports when nothing is selected, and for the layout
// tab in to-do mode.
COptionsPage* CScheduleOptionsDlg::Page(int tab) {
  COptionsPage* pages[] = {&m_format, &m_items, &m_colors, &m_fonts, &m_toDoOrder, &m_dayLayout};
  return tab >= 0 && tab < PageCount() ? pages[tab] : nullptr;
}

BOOL CScheduleOptionsDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_tabs.SubclassDlgItem(IDC_OPTIONS_TABS, this);
  for (int tab = 0; tab < PageCount(); ++tab) m_tabs.InsertItem(tab, kTabNames[tab]);
  RECT area;
  m_tabs.GetWindowRect(&area);
  ScreenToClient(&area);
  // Turns the control's outer rectangle into the part below its tabs, already in dialog
  // coordinates because the pages are children of the dialog.
  m_tabs.AdjustRect(FALSE, &area);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  for (int tab = 0; tab < PageCount(); ++tab) {
    COptionsPage* page = Page(tab);
    if (!page->Make(this, area)) continue;
    // Above the tab control, which comes first in the dialog's order.
    ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (prefs != nullptr) page->Load(*prefs);
  }
  m_tabs.SetCurSel(0);
  ShowTab(0);
  return TRUE;
}

void CScheduleOptionsDlg::ShowTab(int tab) {
  // SetCurSel sends no TCN_SELCHANGE, so this does not call back into OnTabChanged.
  if (m_tabs.GetCurSel() != tab) m_tabs.SetCurSel(tab);
  for (int i = 0; i < PageCount(); ++i) {
    COptionsPage* page = Page(i);
    if (::IsWindow(page->m_hWnd)) page->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
  }
  m_tabs.SetFocus();
}

void CScheduleOptionsDlg::OnTabChanged(NMHDR*, LRESULT* result) {
  ShowTab(m_tabs.GetCurSel());
  *result = 0;
}

DWORD CScheduleOptionsDlg::HelpContext() const {
  const int tab = CurrentTab();
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (tab < 0 || tab > 5) return 0;
  // Depends on the active function, not on the dialog's mode. Tab 2 gives 5600 for the to-do
  // function and 5140 otherwise; the layout tab gives 5170 in both cases.
  if (tab < 5 && prefs != nullptr && prefs->activeFunction == kToDoFunction) return kToDoTabContexts[tab];
  return kTabContexts[tab];
}

const DWORD* CScheduleOptionsDlg::HelpPairs() const {
  COptionsPage* page = const_cast<CScheduleOptionsDlg*>(this)->Page(CurrentTab());
  return page != nullptr ? page->Topics() : nullptr;
}

void CScheduleOptionsDlg::OnOK() {
  // To-do mode skips the month-day check. In schedule mode the focus is set after ShowTab and the
  // message, since ShowTab moves it to the tabs.
  if (!m_toDoMode && m_format.MonthDay() == 0) {
    char text[64];
    wsprintfA(text, "%d～%dの整数を入力してください。", 1, 31);
    ShowTab(0);
    MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
    m_format.FocusMonthDay();
    return;
  }
  if (const char* missing = m_items.MissingItems()) {
    ShowTab(1);
    MessageBoxA(m_hWnd, missing, "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Reached only when all checks have passed, so a refused OK leaves the preferences untouched.
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs != nullptr) {
    for (int tab = 0; tab < PageCount(); ++tab) Page(tab)->Save(*prefs);
    SetFileDirty(99, TRUE);
  }
  EndDialog(IDOK);
}
