#include "address/entry/log_entry_dlg.h"

#include <cctype>
#include <cstdio>

#include "address/data/display_items.h"
#include "address/data/era_dates.h"
#include "address/entry/address_help.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_page.h"
#include "platform/base/message_box.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

DWORD g_helpTable[] = {IDC_LOG_ITEM, 1180, IDC_LOG_CONTENT, 1181, IDC_LOG_DATE,   1182,
                       IDC_LOG_ADD,  1183, IDC_LOG_CHANGE,  1184, IDC_LOG_DELETE, 1185,
                       0,            0};

}  // namespace

BEGIN_MESSAGE_MAP(CLogEntryDlg, CDialog)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CLogEntryDlg::CLogEntryDlg(CWnd* parent) : CDialog(IDD_LOG_ENTRY, parent) {}

bool CLogEntryDlg::ParseLogDate(const std::string& text, AddressDate* date) {
  // A year of two digits has no century: "20" goes in front below "80", "19" from there. The
  // date reader takes any western year, so such a text is given its century first.
  const bool twoDigitYear = text.size() > 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
                            std::isdigit(static_cast<unsigned char>(text[1])) &&
                            !std::isdigit(static_cast<unsigned char>(text[2]));
  const std::string withCentury = (text.substr(0, 2) < "80" ? "20" : "19") + text;
  AddressDate parsed{};
  if (twoDigitYear ? !ParseDateTextForLog(withCentury.c_str(), &parsed)
                   : !ParseDateTextForLog(text.c_str(), &parsed) && !ParseDateTextForLog(withCentury.c_str(), &parsed))
    return false;
  *date = parsed;
  return true;
}

std::string CLogEntryDlg::Text(UINT id) const {
  CString text;
  GetDlgItemText(int(id), text);
  return std::string(LPCSTR(text));
}

BOOL CLogEntryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_item.SubclassDlgItem(IDC_LOG_ITEM, this);
  m_content.SubclassDlgItem(IDC_LOG_CONTENT, this);
  m_date.SubclassDlgItem(IDC_LOG_DATE, this);
  const int open = g_entryForm != 2 ? 1 : 0;
  m_item.SetInputMode(open, kHiraganaConversion, 1);
  m_content.SetInputMode(open, kHiraganaConversion, 1);
  m_date.SetInputMode(0);
  m_item.SetLimitText(15);
  m_content.SetLimitText(15);
  m_date.SetLimitText(UINT(GetItemMaxLength(56)));
  for (UINT id : {IDC_LOG_ADD, IDC_LOG_CHANGE, IDC_LOG_DELETE}) GetDlgItem(int(id))->EnableWindow(TRUE);
  if (m_entry.Filled()) {
    // A date is shown in western form; one before the first era of the table is shown too, so
    // that saving from here does not drop it.
    if (m_entry.date.year != 0) {
      char text[32];
      std::snprintf(text, sizeof text, "%04d.%02d.%02d", m_entry.date.year, m_entry.date.month, m_entry.date.day);
      SetDlgItemText(int(IDC_LOG_DATE), text);
    }
    SetDlgItemText(int(IDC_LOG_ITEM), m_entry.item.c_str());
    SetDlgItemText(int(IDC_LOG_CONTENT), m_entry.content.c_str());
  } else {
    for (UINT id : {IDC_LOG_CHANGE, IDC_LOG_DELETE}) GetDlgItem(int(id))->EnableWindow(FALSE);
  }
  return TRUE;
}

bool CLogEntryDlg::CollectEntry() {
  std::string date = Text(IDC_LOG_DATE);
  date.erase(0, date.find_first_not_of(' ') == std::string::npos ? date.size() : date.find_first_not_of(' '));
  LogEntry entry;
  if (!date.empty() && !ParseLogDate(date, &entry.date)) return false;
  entry.item = Text(IDC_LOG_ITEM);
  entry.content = Text(IDC_LOG_CONTENT);
  m_entry = entry;
  return true;
}

BOOL CLogEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED || id == IDOK) {
    switch (id) {
      case IDOK:
      case IDC_LOG_ADD:
      case IDC_LOG_CHANGE: {
        const UINT button = id == IDC_LOG_CHANGE ? IDC_LOG_CHANGE : IDC_LOG_ADD;
        if (!GetDlgItem(int(button))->IsWindowEnabled()) return TRUE;
        if (!CollectEntry()) {
          MessageBoxA(m_hWnd, "日付の指定が不正です", "エラー", MB_OK | MB_ICONEXCLAMATION);
          return TRUE;
        }
        EndDialog(int(button));
        return TRUE;
      }
      case IDC_LOG_DELETE: EndDialog(int(IDC_LOG_DELETE)); return TRUE;
      case IDC_LOG_CANCEL: EndDialog(IDCANCEL); return TRUE;
      default: break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CLogEntryDlg::OnHelpInfo(HELPINFO* info) {
  if (info != nullptr) ShowAddressHelp(HWND(info->hItemHandle), HELP_WM_HELP, ULONG_PTR(g_helpTable));
  return TRUE;
}

void CLogEntryDlg::OnContextMenu(CWnd* window, CPoint) {
  if (window != nullptr) ShowAddressHelp(window->m_hWnd, HELP_CONTEXTMENU, ULONG_PTR(g_helpTable));
}
