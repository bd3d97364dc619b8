/*
 * Lets the user edit one entry of a private copy of the paper table and hands the result over on
 * OK. The constructor used decides where it goes: m_callerTable is null for the paper command,
 * which writes the preferences, and set for a print dialog, which gets its table and name back.
 * ShowEntry moves the numbers from the copy to the edits and OnOK moves them back, both through
 * m_current. That pointer leads into m_table, so the table must not be resized or replaced while
 * the dialog is open.
 */
#include "util/print/paper_dlg.h"

#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/control_classes.h"
#include "platform/ui/up_down.h"
#include "util/print/paper_dialog_ids.h"
#include "util/print/paper_forms.h"

namespace {

constexpr int kScheduleGroup = 1;
constexpr int kToDoGroup = 2;

// Pairs of a control id and its help topic, closed by the pair 0, 0. The to-do table lists the
// same controls with its own topics (the paper name has 920 here and 1000 there), so a control
// added to one needs a pair in the other.
const DWORD kScheduleTopics[] = {IDC_PAPER_NAME, 920, IDC_PAPER_HEIGHT, 922, IDC_PAPER_WIDTH, 923, IDC_PAPER_TOP, 926,
                                 IDC_PAPER_BOTTOM, 927, IDC_PAPER_LEFT, 928, IDC_PAPER_RIGHT, 929, IDC_PAPER_MARGINS,
                                 DWORD(-1), 613, DWORD(-1), 1014, DWORD(-1), 0, 0};
const DWORD kToDoTopics[] = {IDC_PAPER_NAME, 1000, IDC_PAPER_HEIGHT, 1001, IDC_PAPER_WIDTH, 1002, IDC_PAPER_TOP, 1005,
                             IDC_PAPER_BOTTOM, 1006, IDC_PAPER_LEFT, 1007, IDC_PAPER_RIGHT, 1008, IDC_PAPER_MARGINS,
                             DWORD(-1), 613, DWORD(-1), 1014, DWORD(-1), 0, 0};

// Each number edit with its spin's range and the characters it takes.
struct NumberField {
  int edit;
  int spin;
  // The highest value allowed, itself included; the lowest is 0 for every field.
  int upper;
  // Limits the length only: three digits still let 999 into the height, which OnNumberLeft then
  // lowers to 420.
  int digits;
};
constexpr NumberField kFields[] = {
    {IDC_PAPER_HEIGHT, IDC_PAPER_HEIGHT_SPIN, 420, 3}, {IDC_PAPER_WIDTH, IDC_PAPER_WIDTH_SPIN, 297, 3},
    {IDC_PAPER_TOP, IDC_PAPER_TOP_SPIN, 50, 2},        {IDC_PAPER_BOTTOM, IDC_PAPER_BOTTOM_SPIN, 50, 2},
    {IDC_PAPER_LEFT, IDC_PAPER_LEFT_SPIN, 50, 2},      {IDC_PAPER_RIGHT, IDC_PAPER_RIGHT_SPIN, 50, 2},
};

int ScreenGroup() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  return prefs != nullptr ? prefs->activeFunction : kScheduleGroup;
}

// The print paper the paper command edits.
PrintPaperEntry* CommandPaper() {
  // The result points into the preferences themselves, so whatever OnOK writes through it changes
  // the stored print settings.
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return nullptr;
  return ScreenGroup() == kScheduleGroup ? &prefs->schedulePrint.paper : &prefs->todoPrint.paper;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPaperDlg, CBaseDialog)
  ON_CBN_SELCHANGE(IDC_PAPER_NAME, OnSelectPaper)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PAPER_HEIGHT, IDC_PAPER_RIGHT, OnNumberLeft)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CPaperDlg::CPaperDlg(CWnd* parent) : CBaseDialog(IDD_PAPER, parent) {
  // The stored name may fill its field without a NUL, so its length is bounded by the field.
  if (const PrintPaperEntry* paper = CommandPaper(); paper != nullptr)
    m_paperName = CString(paper->name, int(strnlen(paper->name, sizeof paper->name)));
  m_table = CopyPaperTable(static_cast<const AppPrefs*>(GetAppPrefsPtr()));
}

// Works on copies but keeps both pointers for OnOK, so neither may be null and the caller's table
// and name must outlive the dialog.
CPaperDlg::CPaperDlg(std::vector<PrintPaperEntry>* table, CString* name, int sideways, CWnd* parent)
    : CBaseDialog(IDD_PAPER, parent), m_paperName(*name), m_sideways(sideways), m_table(*table),
      m_callerTable(table), m_callerName(name) {}

bool CPaperDlg::ToDoGroup() const { return ScreenGroup() == kToDoGroup; }

BOOL CPaperDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_names.SubclassDlgItem(IDC_PAPER_NAME, this);
  CComboBox* names = &m_names;
  for (size_t i = 0; i < m_table.size(); ++i) {
    // The to-do screen prints on no refill form.
    if (ToDoGroup() && IsSystemNotebookForm(m_table[i].name)) continue;
    int item = names->AddString(m_table[i].name);
    // The table index is kept with the item because skipped forms shift the positions: of A4, a
    // refill form and B5, the to-do list shows B5 as item 1 while its index is 2.
    names->SetItemData(item, DWORD_PTR(i));
  }
  // When no name matches, SetCurSel gets -1 and clears the selection. ShowEntry then returns at
  // once and m_current stays null, which OnOK allows for.
  names->SetCurSel(names->FindString(0, m_paperName));
  ShowEntry();
  for (const NumberField& field : kFields) {
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word.
    SendDlgItemMessage(field.spin, UDM_SETRANGE, 0, MAKELPARAM(field.upper, 0));
    SendDlgItemMessage(field.edit, EM_LIMITTEXT, WPARAM(field.digits));
  }
  if (m_table.empty()) GetDlgItem(IDOK)->EnableWindow(FALSE);
  return TRUE;
}

void CPaperDlg::ShowEntry() {
  CComboBox* names = &m_names;
  int item = names->GetCurSel();
  if (item < 0) return;
  size_t index = size_t(names->GetItemData(item));
  if (index >= m_table.size()) return;
  m_current = &m_table[index];
  m_paperName = m_current->name;
  // The table holds sizes upright. An entry 210 wide and 297 high is shown sideways with height
  // 210 and width 297, and OnOK swaps the two back.
  m_height = m_sideways ? m_current->width : m_current->height;
  m_width = m_sideways ? m_current->height : m_current->width;
  // The margins are stored in the order left, top, right, bottom; OnOK writes them by the same
  // indexes.
  m_left = m_current->margins[0];
  m_top = m_current->margins[1];
  m_right = m_current->margins[2];
  m_bottom = m_current->margins[3];
  SetDlgItemInt(IDC_PAPER_HEIGHT, UINT(m_height), FALSE);
  SetDlgItemInt(IDC_PAPER_WIDTH, UINT(m_width), FALSE);
  SetDlgItemInt(IDC_PAPER_TOP, UINT(m_top), FALSE);
  SetDlgItemInt(IDC_PAPER_BOTTOM, UINT(m_bottom), FALSE);
  SetDlgItemInt(IDC_PAPER_LEFT, UINT(m_left), FALSE);
  SetDlgItemInt(IDC_PAPER_RIGHT, UINT(m_right), FALSE);
}

void CPaperDlg::OnSelectPaper() { ShowEntry(); }

// An empty or unreadable edit gives 0. The signed reading lets a negative number reach the test in
// OnNumberLeft instead of turning into a huge positive one.
int CPaperDlg::ReadNumber(int id) const { return int(GetDlgItemInt(id, nullptr, TRUE)); }

void CPaperDlg::OnNumberLeft(UINT id) {
  // The map entry covers a range of ids, so an id without a row in kFields is passed over here.
  for (const NumberField& field : kFields) {
    if (field.edit != int(id)) continue;
    int value = ReadNumber(field.edit);
    if (value < 0) SetDlgItemInt(field.edit, 0, FALSE);
    else if (value > field.upper) SetDlgItemInt(field.edit, UINT(field.upper), FALSE);
  }
}

void CPaperDlg::OnOK() {
  CString name;
  GetDlgItemText(IDC_PAPER_NAME, name);
  m_paperName = name;
  m_height = short(ReadNumber(IDC_PAPER_HEIGHT));
  m_width = short(ReadNumber(IDC_PAPER_WIDTH));
  m_top = ReadNumber(IDC_PAPER_TOP);
  m_bottom = ReadNumber(IDC_PAPER_BOTTOM);
  m_left = ReadNumber(IDC_PAPER_LEFT);
  m_right = ReadNumber(IDC_PAPER_RIGHT);
  if (m_current != nullptr) {
    m_current->width = m_sideways ? m_height : m_width;
    m_current->height = m_sideways ? m_width : m_height;
    m_current->margins[0] = m_left;
    m_current->margins[1] = m_top;
    m_current->margins[2] = m_right;
    m_current->margins[3] = m_bottom;
  }
  if (m_callerTable != nullptr) {
    *m_callerName = m_paperName;
    *m_callerTable = m_table;
  } else {
    // Without a selected entry the print paper keeps its old name and sizes.
    if (PrintPaperEntry* paper = CommandPaper(); paper != nullptr && m_current != nullptr) {
      // Clearing the field first and copying one byte less than it holds keeps the name terminated
      // and leaves no remains of a longer old name.
      std::memset(paper->name, 0, sizeof paper->name);
      std::strncpy(paper->name, m_paperName, sizeof paper->name - 1);
      paper->width = m_current->width;
      paper->height = m_current->height;
      std::memcpy(paper->margins, m_current->margins, sizeof paper->margins);
    }
    WritePaperTable(static_cast<AppPrefs*>(GetAppPrefsPtr()), m_table);
  }
  EndDialog(IDOK);
}

DWORD CPaperDlg::HelpContext() const { return ToDoGroup() ? 5690 : 5270; }

const DWORD* CPaperDlg::HelpPairs() const { return ToDoGroup() ? kToDoTopics : kScheduleTopics; }
