/*
 * Runs four pages behind one tab control: three category pages and the person page. All four
 * windows exist from the start, and ShowTab shows one, hides the others and remembers it in
 * m_shown, which OnCommand uses to pass button commands on. Edits stay in the pages until OK,
 * which first checks the three category pages and then writes all four. Help is answered for the
 * tab that is current.
 */
#include "schedule/settings/category_settings_dlg.h"

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/format.h"
#include "platform/base/message_box.h"
#include "platform/ui/sounds.h"
#include "platform/ui/tab_control.h"
#include "schedule/settings/category_ids.h"
#include "schedule/view/tab_pages.h"

namespace {

// A tab index, while the next constant is a value of the preferences' activeFunction; that both
// are 2 does not tie them together.
constexpr int kToDoTab = 2;
constexpr int kToDoFunction = 2;
const DWORD kHelpContexts[] = {5180, 5190, 5630, 5640};
// What the pages answer themselves when it reaches the dialog (a mnemonic, the default button).
constexpr UINT kPageCommands[] = {IDC_CATEGORY_ADD, IDC_CATEGORY_CHANGE, IDC_CATEGORY_DELETE, IDC_CATEGORY_TEST};

}  // namespace

BEGIN_MESSAGE_MAP(CCategorySettingsDlg, CBaseDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_CATEGORY_TABS, OnTabChange)
END_MESSAGE_MAP()

CCategorySettingsDlg::CCategorySettingsDlg(const char* caption, CWnd* parent)
    : CBaseDialog(IDD_CATEGORY_SETTINGS, parent), m_caption(caption) {}

// Any index other than 0 to 2 gives the person page, so -1 does too.
CWnd* CCategorySettingsDlg::Page(int tab) {
  switch (tab) {
    case 0: return &m_schedulePage;
    case 1: return &m_periodPage;
    case kToDoTab: return &m_toDoPage;
    default: return &m_personPage;
  }
}

BOOL CCategorySettingsDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_tabs.SubclassDlgItem(IDC_CATEGORY_TABS, this);
  m_tabs.InsertItem(0, "ｽｹｼﾞｭｰﾙの分類");
  m_tabs.InsertItem(1, "期間ｽｹｼﾞｭｰﾙの分類");
  m_tabs.InsertItem(2, "To-Doの分類");
  m_tabs.InsertItem(3, "To-Doの担当者");
  CCategoryPage* pages[] = {&m_schedulePage, &m_periodPage, &m_toDoPage};
  for (CCategoryPage* page : pages) {
    page->Create(this);
    // A colour made on one page is offered by all three.
    page->m_colourMade = [pages](COLORREF colour) {
      // The array is captured by value, since the local one is gone when the callback runs. The
      // copied pointers stay good because the pages are members of the dialog.
      for (CCategoryPage* each : pages) each->AddColour(colour);
    };
  }
  m_personPage.Create(this);
  for (int tab = 0; tab < 4; ++tab) CentrePageInTab(m_tabs, *Page(tab));
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const int tab = prefs != nullptr && prefs->activeFunction == kToDoFunction ? kToDoTab : 0;
  // Selecting a tab from code sends no TCN_SELCHANGE, so ShowTab has to be called as well.
  m_tabs.SetCurSel(tab);
  ShowTab(tab);
  if (m_caption != nullptr) SetWindowText(m_caption);
  return TRUE;
}

void CCategorySettingsDlg::ShowTab(int tab) {
  for (int each = 0; each < 4; ++each) Page(each)->ShowWindow(each == tab ? SW_SHOW : SW_HIDE);
  m_shown = Page(tab);
}

void CCategorySettingsDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowTab(m_tabs.GetCurSel());
  m_tabs.SetFocus();
  *result = 0;
}

BOOL CCategorySettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  for (UINT command : kPageCommands) {
    if (LOWORD(wParam) == command && m_shown != nullptr) {
      // Passed on unchanged, so the page's own message map handles the click as if it had arrived
      // there.
      m_shown->SendMessage(WM_COMMAND, wParam, lParam);
      return TRUE;
    }
  }
  return CBaseDialog::OnCommand(wParam, lParam);
}

void CCategorySettingsDlg::OnOK() {
  // Nothing is written while one page holds what cannot be stored: the data library would ask
  // to keep it locally, where a server's category has no id of its own.
  CCategoryPage* pages[] = {&m_schedulePage, &m_periodPage, &m_toDoPage};
  // All three pages are checked before the first is written, so a refusal leaves every table
  // untouched. The page at fault is brought to the front.
  for (int tab = 0; tab < 3; ++tab) {
    const CategoryEntry* entry = pages[tab]->UnsendableEntry();
    if (entry == nullptr) continue;
    m_tabs.SetCurSel(tab);
    ShowTab(tab);
    MessageBeep(MB_ICONEXCLAMATION);
    char text[256];
    wsprintfA(text, "ｻｰﾊﾞｰに接続されていないため、分類「%.32s」は登録できません。\nｻｰﾊﾞｰに接続してから登録するか、分類を削除して下さい。",
              entry->name);
    MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The dialog takes no input while the tables are written.
  EnableWindow(FALSE);
  m_schedulePage.WriteTable();
  m_periodPage.WriteTable();
  m_toDoPage.WriteTable();
  m_personPage.WriteTable();
  SetFileDirty(kAllTypes, TRUE);
  EnableWindow(TRUE);
  EndDialog(IDOK);
}

DWORD CCategorySettingsDlg::HelpContext() const {
  // Before the tab control exists, help falls back to the first tab; the range check below does
  // the same for -1.
  const int tab = m_tabs.m_hWnd != 0 ? m_tabs.GetCurSel() : 0;
  return kHelpContexts[tab >= 0 && tab < 4 ? tab : 0];
}

const DWORD* CCategorySettingsDlg::HelpPairs() const {
  const int tab = m_tabs.m_hWnd != 0 ? m_tabs.GetCurSel() : 0;
  switch (tab) {
    case 1: return m_periodPage.Topics();
    case kToDoTab: return m_toDoPage.Topics();
    case 3: return m_personPage.Topics();
    default: return m_schedulePage.Topics();
  }
}
