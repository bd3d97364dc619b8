/*
 * Runs the choices common to the print dialogs and keeps them in members until they are stored.
 * StartPrinter comes first, since it attaches the paper list and records the printer's settings;
 * TakeSettings then fills the controls, and StoreSettings writes the result back. Paper changes go
 * into the printer's settings at once through UpdatePaper, which is why OnCancel has to restore
 * the recorded state. The paper table is edited as a copy and written back by StoreSettings.
 */
#include "schedule/print/print_options_dlg.h"

#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/control_classes.h"
#include "platform/ui/up_down.h"
#include "schedule/print/print_dialog_ids.h"
#include "util/print/paper_dlg.h"
#include "util/print/paper_forms.h"

namespace {

// The host's printer set-up command.
constexpr UINT kPrinterSetupCommand = 32890;

}  // namespace

// Both orientation buttons share the paper list's handler, because turning the paper means taking
// its sizes again. The font buttons are a range, so their ids must stay together.
BEGIN_MESSAGE_MAP(CPrintOptionsDlg, CBaseDialog)
  ON_CBN_SELCHANGE(IDC_PRINT_PAPER, OnPaperChoice)
  ON_BN_CLICKED(IDC_UPRIGHT, OnPaperChoice)
  ON_BN_CLICKED(IDC_SIDEWAYS, OnPaperChoice)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_DATE_FONT, IDC_CALENDAR_FONT, OnFont)
  ON_BN_CLICKED(IDC_PRINTER_SETUP, OnPrinterSetup)
  ON_BN_CLICKED(IDC_PAPER_SETTINGS, OnPaperSettings)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
  ON_BN_CLICKED(IDC_PRINT_PREVIEW, OnPreview)
END_MESSAGE_MAP()

CPrintOptionsDlg::CPrintOptionsDlg(UINT templateId, CWnd* host)
    : CBaseDialog(templateId, host), m_host(host), m_defaults(HostPrintDefaults(host != nullptr ? host->m_hWnd : 0)),
      m_table(CopyPaperTable(static_cast<const AppPrefs*>(GetAppPrefsPtr()))) {}

void CPrintOptionsDlg::ShowOptions() {
  SetCheck(IDC_FILL_HOLIDAYS, m_fillHolidays);
  SetCheck(IDC_PRINT_IN_BLACK, m_printInBlack);
  SetCheck(IDC_FILL_BANNERS, m_fillBanners);
  SetCheck(IDC_FORM_MARKS, m_formMarks);
}

// Ending the dialog here does not pass through OnCancel, so the printer's settings, not yet
// recorded, are not restored.
BOOL CPrintOptionsDlg::StartPrinter() {
  m_papers.SubclassDlgItem(IDC_PRINT_PAPER, this);
  if (!NamesPrinter(m_defaults) || GetDataPrefsPtr() == nullptr) {
    ShowNoPrinterMessage(m_hWnd, MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
    return FALSE;
  }
  m_keptSettings = KeepPrinterSettings(m_defaults);
  // The low word is the upper limit: 1 to 30 copies.
  SendDlgItemMessage(IDC_COPIES_SPIN, UDM_SETRANGE, 0, MAKELPARAM(30, 1));
  SendDlgItemMessage(IDC_COPIES, EM_LIMITTEXT, 2);
  SetDlgItemText(IDC_PRINTER_NAME, PrinterName(m_defaults));
  return TRUE;
}

// The sizes are taken as stored, which for a sideways paper means already turned.
void CPrintOptionsDlg::TakeSettings(const PrintSettings& settings, bool withoutRefillForms) {
  std::memcpy(m_fonts, settings.fonts, sizeof m_fonts);
  const PrintPaperEntry& paper = settings.paper;
  // The stored name may fill its array without a NUL, so its length is bounded.
  m_paperName = CString(paper.name, int(strnlen(paper.name, sizeof paper.name)));
  m_width = paper.width;
  m_height = paper.height;
  std::memcpy(m_margins, paper.margins, sizeof m_margins);
  CComboBox* papers = &m_papers;
  for (const PrintPaperEntry& entry : m_table)
    if (!withoutRefillForms || !IsSystemNotebookForm(entry.name)) papers->AddString(entry.name);
  // A name that is not in the list, such as a refill form left out above, gives -1 and clears the
  // selection, while m_paperName keeps it.
  papers->SetCurSel(papers->FindStringExact(-1, m_paperName));
  CheckDlgButton(IDC_UPRIGHT, settings.value == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SIDEWAYS, settings.value == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CPrintOptionsDlg::StoreSettings(PrintSettings& settings) {
  std::memcpy(settings.fonts, m_fonts, sizeof m_fonts);
  PrintPaperEntry& paper = settings.paper;
  CString name;
  GetDlgItemText(IDC_PRINT_PAPER, name);
  // Clearing first and copying one byte less than the array leaves the name ended by a NUL, cut if
  // it is too long.
  std::memset(paper.name, 0, sizeof paper.name);
  std::strncpy(paper.name, name, sizeof paper.name - 1);
  settings.value = IsDlgButtonChecked(IDC_SIDEWAYS) == BST_CHECKED ? 1 : 0;
  paper.width = m_width;
  paper.height = m_height;
  std::memcpy(paper.margins, m_margins, sizeof paper.margins);
  WritePaperTable(static_cast<AppPrefs*>(GetAppPrefsPtr()), m_table);
}

bool CPrintOptionsDlg::Upright() const { return IsDlgButtonChecked(IDC_UPRIGHT) == BST_CHECKED; }

// A tick stays visible when its box is disabled, for instance the binder holes after a change to
// another paper, but must not count.
int CPrintOptionsDlg::CheckedIfEnabled(int id) const {
  return GetDlgItem(id)->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

void CPrintOptionsDlg::SetCheck(int id, int value) { CheckDlgButton(id, value != 0 ? BST_CHECKED : BST_UNCHECKED); }

void CPrintOptionsDlg::UpdatePaper() {
  GetDlgItem(IDC_FORM_MARKS)->EnableWindow(IsBoundRefillForm(m_paperName));
  PutPaperIntoSettings(m_defaults, m_paperName, Upright());
}

// Sizes are kept as the paper lies: an entry of 210 by 297 gives width 210 upright and 297
// sideways. Without a selection or a matching entry the earlier paper stays.
void CPrintOptionsDlg::OnPaperChoice() {
  CComboBox* papers = &m_papers;
  int selected = papers->GetCurSel();
  if (selected < 0) return;
  CString name;
  papers->GetLBText(selected, name);
  const PrintPaperEntry* entry = FindPaperEntry(m_table, name);
  if (entry == nullptr) return;
  m_paperName = name;
  m_height = Upright() ? entry->height : entry->width;
  m_width = Upright() ? entry->width : entry->height;
  std::memcpy(m_margins, entry->margins, sizeof m_margins);
  UpdatePaper();
}

// The index follows the order of the settings' fonts: date 0, content 1, calendar 2.
void CPrintOptionsDlg::OnFont(UINT id) {
  ChooseBlockFont(this, m_defaults, m_fonts[id == IDC_DATE_FONT ? 0 : id == IDC_CONTENT_FONT ? 1 : 2]);
}

void CPrintOptionsDlg::OnPrinterSetup() {
  if (m_host != nullptr) SendToProgram(m_host->m_hWnd, WM_COMMAND, kPrinterSetupCommand, 0);
  // The set-up may have changed the printer, so its name is read again.
  SetDlgItemText(IDC_PRINTER_NAME, PrinterName(m_defaults));
}

// The paper dialog works on this dialog's own table and paper name through pointers, so only the
// sizes and margins are copied here.
void CPrintOptionsDlg::OnPaperSettings() {
  CPaperDlg paper(&m_table, &m_paperName, Upright() ? 0 : 1, this);
  if (paper.DoModal() != IDOK) return;
  m_height = paper.m_height;
  m_width = paper.m_width;
  m_margins[0] = paper.m_left;
  m_margins[1] = paper.m_top;
  m_margins[2] = paper.m_right;
  m_margins[3] = paper.m_bottom;
  CComboBox* papers = &m_papers;
  papers->SetCurSel(papers->FindStringExact(-1, m_paperName));
  UpdatePaper();
}

void CPrintOptionsDlg::OnCancel() {
  // Undoes what UpdatePaper put into the printer's settings while the dialog was open.
  RestorePrinterSettings(m_defaults, m_keptSettings);
  CBaseDialog::OnCancel();
}
