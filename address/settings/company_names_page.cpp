/*
 * Lists the registered company names and lets the user delete them one at a time. The constructor
 * copies the table into m_companies, OnDelete removes the entry from the list box and the copy
 * alike, and SaveToPrefs writes the copy back, so until then the preferences are unchanged.
 */
#include "address/settings/company_names_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "address/settings/settings_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

// The list box has no LBS_SORT: its line n must be m_companies[n], or OnDelete would remove the
// wrong company.
const DialogTemplate kTemplate = {
    kPage, 0, 0, 300, 160, "",
    {
        {kStatic, "Static", "会社名", SS_LEFT, 6, 6, 100, 8},
        {kCompanyList, "ListBox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 16, 200, 136},
        {kCompanyDelete, "Button", "削除(&D)", kPush, 214, 16, 76, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

}  // namespace

CCompanyNamesPage::CCompanyNamesPage() : CSettingsPage(&kTemplate) {
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const CompanyEntry> table(prefs->companies, prefs->companyCount);
    m_companies.assign(table.begin(), table.end());
  }
}

BOOL CCompanyNamesPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(kCompanyList, this);
  // A name that fills its field has no terminator, hence the bounded length.
  for (const CompanyEntry& company : m_companies)
    m_list.AddString(std::string(company.name, strnlen(company.name, sizeof company.name)).c_str());
  GetDlgItem(kCompanyDelete)->EnableWindow(m_list.GetCount() > 0);
  return TRUE;
}

void CCompanyNamesPage::OnDelete() {
  const int line = m_list.GetCurSel();
  if (line < 0 || line >= int(m_companies.size())) return;
  m_list.DeleteString(UINT(line));
  m_companies.erase(m_companies.begin() + line);
  if (!m_companies.empty()) m_list.SetCurSel(std::min(line, int(m_companies.size()) - 1));
  GetDlgItem(kCompanyDelete)->EnableWindow(!m_companies.empty());
}

BOOL CCompanyNamesPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kCompanyDelete && HIWORD(wParam) == BN_CLICKED) {
    OnDelete();
    return TRUE;
  }
  return CSettingsPage::OnCommand(wParam, lParam);
}

void CCompanyNamesPage::SaveToPrefs(DataPrefs& prefs) {
  const PrefsTable table =
      ReplaceTable({prefs.companyCount, prefs.companies}, m_companies.data(), m_companies.size(), sizeof(CompanyEntry));
  prefs.companyCount = table.count;
  prefs.companies = table.block;
}
