/*
 * Edits the job titles in m_titles, a private copy that runs parallel to the list: row i shows
 * m_titles[i]. OnInitDialog fills both from the current preferences, and SaveToPrefs writes the
 * copy back. Adding, changing, deleting and moving alter the vector and the list together, then
 * set the selection and end in UpdateButtons. A selection change comes back through OnNotify,
 * which puts the row's title into the edit.
 */
#include "address/settings/title_names_page.h"

#include <cstring>

#include "address/settings/settings_ids.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

// Without LVS_SINGLESEL several rows can be selected, which deletion uses; LVS_SHOWSELALWAYS keeps
// the selection visible while the edit or a button has the focus.
const DialogTemplate kTemplate = {
    kPage, 0, 0, 300, 160, "",
    {
        {kTitleList, WC_LISTVIEWA, "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 6, 6, 200,
         126},
        {20041, "Static", "役職名(&P)：", SS_LEFT, 6, 140, 50, 8},
        {kTitleEdit, "Edit", "", kEdit, 58, 138, 148, 12},
        {kTitleAdd, "Button", "追加(&A)", kPush, 214, 6, 76, 14},
        {kTitleChange, "Button", "変更(&C)", kPush, 214, 24, 76, 14},
        {kTitleDelete, "Button", "削除(&D)", kPush, 214, 42, 76, 14},
        {kTitleUp, "Button", "１つ上に(&U)", kPush, 214, 70, 76, 14},
        {kTitleDown, "Button", "１つ下に(&W)", kPush, 214, 88, 76, 14},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

}  // namespace

// A count without a block is set to 0, so that OnInitDialog does not look for titles in a table
// that isn't there.
CTitleNamesPage::CTitleNamesPage() : CSettingsPage(&kTemplate) {
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr && prefs->jobTitles == 0) prefs->jobTitleCount = 0;
}

BOOL CTitleNamesPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(kTitleList, this);
  m_edit.SubclassDlgItem(kTitleEdit, this);
  // One byte of the 64-byte slot stays free for the terminator.
  m_edit.LimitText(kTitleBytes - 1);
  m_edit.SetInputMode(1);
  RECT area;
  m_list.GetClientRect(&area);
  m_list.InsertColumn(0, "役職名", LVCFMT_LEFT, area.right - 5);
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const char[kTitleBytes]> titles(prefs->jobTitles, prefs->jobTitleCount);
    for (const auto& title : titles) {
      // The length stops at 63 bytes, so a slot without a terminator is not read into the next
      // one.
      m_titles.emplace_back(title, strnlen(title, kTitleBytes - 1));
      m_list.InsertItem(m_list.GetItemCount(), m_titles.back().c_str());
    }
  }
  if (!m_titles.empty()) {
    m_edit.SetWindowText(m_titles[0].c_str());
    SelectOnly(0);
  }
  UpdateButtons();
  return TRUE;
}

std::string CTitleNamesPage::EditText() {
  CString text;
  m_edit.GetWindowText(text);
  return std::string(static_cast<const char*>(text));
}

void CTitleNamesPage::SelectOnly(int row) {
  // Index -1 addresses all rows: the old selection and focus are cleared first, so that exactly
  // one row is left selected.
  m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(row, FALSE);
}

// With nothing selected, first is -1 and both move buttons are off. With three rows and row 2
// selected, 2 > 0 enables up, and 2 < 3 - 1 fails, which disables down.
void CTitleNamesPage::UpdateButtons() {
  const int rows = m_list.GetItemCount();
  const int selected = int(m_list.GetSelectedCount());
  const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
  GetDlgItem(kTitleAdd)->EnableWindow(rows == 0 || (rows < kSettingsListLimit && selected < 2));
  GetDlgItem(kTitleChange)->EnableWindow(rows > 0 && selected == 1);
  GetDlgItem(kTitleDelete)->EnableWindow(rows > 0 && selected > 0);
  GetDlgItem(kTitleUp)->EnableWindow(selected < 2 && first > 0);
  GetDlgItem(kTitleDown)->EnableWindow(selected < 2 && first >= 0 && first < rows - 1);
}

// Compares byte for byte. OnAdd passes -1, which no index equals; OnChange passes its own row, so
// a title may be changed to itself.
bool CTitleNamesPage::Unique(const std::string& text, int except) {
  for (size_t i = 0; i < m_titles.size(); ++i) {
    if (int(i) == except || m_titles[i] != text) continue;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox("入力された役職は既に登録されています。", "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

void CTitleNamesPage::OnAdd() {
  // The button may be disabled while Enter or a message still reaches it.
  if (!GetDlgItem(kTitleAdd)->IsWindowEnabled()) return;
  const std::string text = EditText();
  if (text.empty() || !Unique(text, -1)) return;
  // The new title goes above the selected row, or to the top when none is selected: X added at B
  // in A, B, C gives A, X, B, C.
  int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) row = 0;
  m_titles.insert(m_titles.begin() + row, text);
  m_list.InsertItem(row, text.c_str());
  SelectOnly(row);
  UpdateButtons();
}

void CTitleNamesPage::OnChange() {
  const std::string text = EditText();
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (text.empty() || row < 0 || !Unique(text, row)) return;
  m_titles[size_t(row)] = text;
  m_list.SetItemText(row, 0, text.c_str());
  SelectOnly(row);
  UpdateButtons();
}

// Goes from the last row up, so that a deletion does not shift rows still to be checked, and
// leaves smallest at the topmost deleted row. Deleting rows 1 and 3 of five selects the new row 1,
// formerly row 2; when the tail was deleted, the last remaining row is taken.
void CTitleNamesPage::OnDelete() {
  int smallest = -1;
  for (int row = m_list.GetItemCount() - 1; row >= 0; --row) {
    if ((m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == 0) continue;
    m_list.DeleteItem(row);
    m_titles.erase(m_titles.begin() + row);
    smallest = row;
  }
  if (smallest < 0) return;
  if (m_titles.empty()) {
    m_edit.SetWindowText("");
  } else {
    const int row = std::min(smallest, int(m_titles.size()) - 1);
    SelectOnly(row);
    m_edit.SetWindowText(m_titles[size_t(row)].c_str());
  }
  UpdateButtons();
}

// The step is -1 for up and 1 for down. Without a selection row is -1, and a step down would give
// the valid index 0 as other, so row is checked as well.
void CTitleNamesPage::OnMove(int step) {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  const int other = row + step;
  if (row < 0 || m_list.GetSelectedCount() > 1 || other < 0 || other >= int(m_titles.size())) return;
  std::swap(m_titles[size_t(row)], m_titles[size_t(other)]);
  m_list.SetItemText(row, 0, m_titles[size_t(row)].c_str());
  m_list.SetItemText(other, 0, m_titles[size_t(other)].c_str());
  SelectOnly(other);
  UpdateButtons();
}

BOOL CTitleNamesPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED is 0, so this lets button clicks and plain commands through and leaves
  // notifications such as the edit's EN_CHANGE to the base class.
  if (HIWORD(wParam) != BN_CLICKED) return CSettingsPage::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kTitleAdd: OnAdd(); return TRUE;
    case kTitleChange: OnChange(); return TRUE;
    case kTitleDelete: OnDelete(); return TRUE;
    case kTitleUp: OnMove(-1); return TRUE;
    case kTitleDown: OnMove(1); return TRUE;
    default: return CSettingsPage::OnCommand(wParam, lParam);
  }
}

BOOL CTitleNamesPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == UINT_PTR(kTitleList) && header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Only a row that gains the selection fills the edit; a row that loses it leaves the text
    // alone. The index is checked because -1 can stand for all rows and because the list and
    // m_titles change one after the other.
    if ((change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_SELECTED) != 0 && change->iItem >= 0 &&
        change->iItem < int(m_titles.size()))
      m_edit.SetWindowText(m_titles[size_t(change->iItem)].c_str());
    UpdateButtons();
    return TRUE;
  }
  return CSettingsPage::OnNotify(wParam, lParam, result);
}

void CTitleNamesPage::SaveToPrefs(DataPrefs& prefs) {
  // Zero-filled slots of 64 bytes each: title 2 starts at byte 128, and copying at most 63 bytes
  // leaves a zero at the end of each slot.
  std::vector<char> slots(m_titles.size() * kTitleBytes, 0);
  for (size_t i = 0; i < m_titles.size(); ++i)
    std::memcpy(&slots[i * kTitleBytes], m_titles[i].data(), std::min<size_t>(m_titles[i].size(), kTitleBytes - 1));
  // Count and block are taken over as a pair, so that they still match when ReplaceTable hands
  // back the old table.
  const PrefsTable table = ReplaceTable({prefs.jobTitleCount, prefs.jobTitles}, slots.data(), m_titles.size(), kTitleBytes);
  prefs.jobTitleCount = table.count;
  prefs.jobTitles = table.block;
}
