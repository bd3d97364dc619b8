/*
 * Lets the user rearrange function buttons in a list box and, on OK, reorders the caller's module
 * table and the stored function records alike. Each row carries its original table index as item
 * data: Move takes it along, OnOK compares and permutes by it, and WriteDefinitions pairs entries
 * with records through it. The entry copies taken on opening keep that old numbering valid after
 * the table is overwritten, so they must stay unchanged until WriteDefinitions is done.
 */
#include "main/dialogs/button_order_dlg.h"

#include <algorithm>
#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "platform/base/global_memory.h"

namespace {

const DWORD kButtonOrderHelp[] = {1098, 4300, 1099, 4301, 1100, 4302, 0, 0};

bool Listed(const ModuleEntry& e) {
  return e.kind != kCardKind && e.kind >= kProgramKind && e.kind <= kRunProcedureKind && e.file[0] != '\0' &&
         e.order != kUnavailable;
}

// Whether the entry was made from the record.
bool MadeFrom(const ModuleEntry& e, const FunctionDefRecord& record) {
  return e.type == record.functionType && e.definitionId == int16_t(record.id) && e.kind == record.kind &&
         std::strncmp(e.file, record.fileName, sizeof record.fileName) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CButtonOrderDlg, CHelpDialog)
  ON_BN_CLICKED(IDC_BUTTON_UP, OnUp)
  ON_BN_CLICKED(IDC_BUTTON_DOWN, OnDown)
  ON_LBN_SELCHANGE(IDC_BUTTON_LIST, OnSelect)
END_MESSAGE_MAP()

CButtonOrderDlg::CButtonOrderDlg(CWnd* parent, ModuleEntry* table, int count)
    : CHelpDialog(IDD_BUTTON_ORDER, parent, ShowProgramHelp), m_table(table), m_count(count) {}

const DWORD* CButtonOrderDlg::HelpPairs() const { return kButtonOrderHelp; }

BOOL CButtonOrderDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  HWND list = ::GetDlgItem(m_hWnd, IDC_BUTTON_LIST);
  // Entry 0 is not copied, so table entry i is found at index i - 1.
  m_entries.assign(m_table + 1, m_table + m_count);
  for (int i = 1; i < m_count; ++i) {
    const ModuleEntry& e = m_table[i];
    if (!Listed(e)) continue;
    // The extra zero byte ends a caption that fills its whole field.
    char caption[sizeof e.buttonCaption + 1] = {};
    std::memcpy(caption, e.buttonCaption, sizeof e.buttonCaption);
    int row = int(::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(caption)));
    ::SendMessageA(list, LB_SETITEMDATA, WPARAM(row), LPARAM(i));
    m_opening.push_back(i);
  }
  ::SendMessageA(list, LB_SETCURSEL, 0, 0);
  UpdateButtons();
  return TRUE;
}

void CButtonOrderDlg::UpdateButtons() {
  HWND list = ::GetDlgItem(m_hWnd, IDC_BUTTON_LIST);
  int selected = int(::SendMessageA(list, LB_GETCURSEL, 0, 0));
  int count = int(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  GetDlgItem(IDC_BUTTON_UP)->EnableWindow(selected > 0);
  GetDlgItem(IDC_BUTTON_DOWN)->EnableWindow(count > 0 && selected >= 0 && selected < count - 1);
}

// Deleting a row loses its item data, so text and index are read first. With rows A, B, C, moving
// B down deletes it, leaving A, C, and inserts it at 2, giving A, C, B. A move past either end
// does nothing.
void CButtonOrderDlg::Move(int by) {
  HWND list = ::GetDlgItem(m_hWnd, IDC_BUTTON_LIST);
  int selected = int(::SendMessageA(list, LB_GETCURSEL, 0, 0));
  int other = selected + by;
  if (selected < 0 || other < 0 || other >= int(::SendMessageA(list, LB_GETCOUNT, 0, 0))) return;
  char text[64] = "";
  ::SendMessageA(list, LB_GETTEXT, WPARAM(selected), LPARAM(text));
  LPARAM data = ::SendMessageA(list, LB_GETITEMDATA, WPARAM(selected), 0);
  ::SendMessageA(list, LB_DELETESTRING, WPARAM(selected), 0);
  ::SendMessageA(list, LB_INSERTSTRING, WPARAM(other), LPARAM(text));
  ::SendMessageA(list, LB_SETITEMDATA, WPARAM(other), data);
  ::SendMessageA(list, LB_SETCURSEL, WPARAM(other), 0);
  UpdateButtons();
}

void CButtonOrderDlg::OnUp() { Move(-1); }
void CButtonOrderDlg::OnDown() { Move(1); }
void CButtonOrderDlg::OnSelect() { UpdateButtons(); }

void CButtonOrderDlg::OnOK() {
  HWND list = ::GetDlgItem(m_hWnd, IDC_BUTTON_LIST);
  std::vector<int> rows;
  for (int row = 0; row < int(::SendMessageA(list, LB_GETCOUNT, 0, 0)); ++row) {
    rows.push_back(int(::SendMessageA(list, LB_GETITEMDATA, WPARAM(row), 0)));
  }
  if (rows == m_opening) {
    EndDialog(IDCANCEL);
    return;
  }
  // The listed entries in their new order, each with its place; then the others in their old
  // order, each keeping what it had: a card library or an entry out of the order keeps its
  // button and its commands.
  std::vector<int> newOrder = rows;
  for (int i = 1; i < m_count; ++i) {
    if (std::find(rows.begin(), rows.end(), i) == rows.end()) newOrder.push_back(i);
  }
  for (size_t slot = 0; slot < newOrder.size(); ++slot) {
    ModuleEntry entry = m_entries[size_t(newOrder[slot] - 1)];
    // The first listed entry gets order 2. If entries 1, 2 and 4 are listed and 4 moves above 2,
    // newOrder is 1, 4, 2, 3: these fill table slots 1 to 4, the first three with orders 2, 3 and
    // 4, while entry 3 keeps its own.
    if (slot < rows.size()) entry.order = int16_t(slot + 2);
    m_table[slot + 1] = entry;
  }
  WriteDefinitions(newOrder);
  EndDialog(IDOK);
}

void CButtonOrderDlg::WriteDefinitions(const std::vector<int>& newOrder) {
  auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
  if (prefs == nullptr || prefs->functions == 0 || prefs->functionCount == 0) return;
  // The stored count is capped by what the memory block can hold, so the loops stay inside it.
  size_t count = std::min<size_t>(prefs->functionCount, GlobalSize(prefs->functions) / sizeof(FunctionDefRecord));
  auto* records = static_cast<FunctionDefRecord*>(GlobalLock(prefs->functions));
  if (records == nullptr) return;
  std::vector<FunctionDefRecord> old(records, records + count);
  // Which record each entry was made from: the entries follow their records in order, and a
  // record the frame made no entry of stays behind the others, whole.
  std::vector<int> recordOf(size_t(m_count), -1);
  std::vector<bool> used(count, false);
  // The search resumes after the last match, so identical records pair with identical entries in
  // turn and no record is used twice. An entry without a match leaves the position as it was.
  size_t next = 0;
  for (int i = 1; i < m_count; ++i) {
    for (size_t r = next; r < count; ++r) {
      if (MadeFrom(m_entries[size_t(i - 1)], old[r])) {
        recordOf[size_t(i)] = int(r);
        used[r] = true;
        next = r + 1;
        break;
      }
    }
  }
  // Each record is written once, here or among the unused ones below, so the total is again count.
  // Records A, X, B with entry 1 from A and entry 2 from B, in new order 2, 1, become B, A, X.
  size_t written = 0;
  for (int entry : newOrder) {
    if (int r = recordOf[size_t(entry)]; r >= 0) records[written++] = old[size_t(r)];
  }
  for (size_t r = 0; r < count; ++r) {
    if (!used[r]) records[written++] = old[r];
  }
  GlobalUnlock(prefs->functions);
}
