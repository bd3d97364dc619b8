#include "address/settings/name_set_page.h"

#include <algorithm>
#include <cstdio>

#include "address/settings/settings_ids.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/wait_cursor.h"
#include "platform/ui/controls.h"
#include "util/module_messages.h"

namespace {

// The network choice of the application preferences when no server connection is set up.
constexpr int16_t kNoServerConnection = -1;

}  // namespace

template <class Entry>
CNameSetPage<Entry>::CNameSetPage(const DialogTemplate* page, const NameSetControls& ids, int nameLimit)
    : CSettingsPage(page), m_ids(ids), m_nameLimit(nameLimit) {}

template <class Entry>
BOOL CNameSetPage<Entry>::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(m_ids.list, this);
  m_target.SubclassDlgItem(m_ids.target, this);
  m_edit.SubclassDlgItem(m_ids.edit, this);
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0)
    m_target.m_serverId = int(::SendMessageA(main->m_hWnd, WM_MAIN_GETSERVERID, 0, 0));
  m_target.Fill();
  GetDlgItem(m_ids.targetLabel)->EnableWindow(m_target.IsWindowEnabled());
  m_edit.LimitText(UINT(m_nameLimit));
  m_edit.SetInputMode(1);
  StartSecond();
  RECT area;
  m_list.GetClientRect(&area);
  AddColumns(area.right);
  ShowSet();
  return TRUE;
}

template <class Entry>
std::string CNameSetPage<Entry>::EditText() {
  CString text;
  m_edit.GetWindowText(text);
  return std::string(static_cast<const char*>(text));
}

template <class Entry>
std::vector<int> CNameSetPage<Entry>::SelectedRows() const {
  std::vector<int> rows;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    rows.push_back(row);
  return rows;
}

template <class Entry>
void CNameSetPage<Entry>::SelectOnly(int row) {
  m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(row, FALSE);
}

template <class Entry>
void CNameSetPage<Entry>::InsertRow(int row, const Entry& entry) {
  m_list.InsertItem(row, NameOf(entry).c_str());
  FillRow(row, entry);
}

template <class Entry>
bool CNameSetPage<Entry>::MayChangeShownSet() const {
  const int set = m_sets.ShownSet();
  return set == 0 || set == m_target.m_serverId;
}

template <class Entry>
void CNameSetPage<Entry>::ShowSet() {
  CWaitCursor wait;
  m_list.SetRedraw(FALSE);
  m_sets.ShowSet(m_target.GetSelectedGroup());
  m_list.DeleteAllItems();
  const std::vector<Entry>& shown = m_sets.Shown();
  for (size_t i = 0; i < shown.size(); ++i) InsertRow(int(i), shown[i]);
  UpdateButtons();
  if (!shown.empty()) {
    m_edit.SetWindowText(NameOf(shown[0]).c_str());
    ShowSecond(&shown[0]);
    SelectOnly(0);
  } else {
    m_edit.SetWindowText("");
    ShowSecond(nullptr);
    m_list.SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  m_list.EnsureVisible(0, FALSE);
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
}

template <class Entry>
void CNameSetPage<Entry>::UpdateButtons() {
  const int rows = m_list.GetItemCount();
  const int selected = int(m_list.GetSelectedCount());
  const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
  GetDlgItem(m_ids.up)->EnableWindow(selected < 2 && first > 0);
  GetDlgItem(m_ids.down)->EnableWindow(selected < 2 && first >= 0 && first < rows - 1);
  if (!MayChangeShownSet()) {
    GetDlgItem(m_ids.add)->EnableWindow(FALSE);
    GetDlgItem(m_ids.change)->EnableWindow(FALSE);
    GetDlgItem(m_ids.remove)->EnableWindow(FALSE);
    return;
  }
  GetDlgItem(m_ids.add)->EnableWindow(rows < kSettingsListLimit && selected < 2);
  GetDlgItem(m_ids.change)->EnableWindow(rows > 0 && selected == 1);
  GetDlgItem(m_ids.remove)->EnableWindow(rows > 0 && selected > 0);
}

template <class Entry>
void CNameSetPage<Entry>::OnSelectionChange() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row >= 0 && row < int(m_sets.Shown().size())) {
    const Entry& entry = m_sets.Shown()[size_t(row)];
    ShowSecond(&entry);
    m_edit.SetWindowText(NameOf(entry).c_str());
  }
  UpdateButtons();
}

template <class Entry>
bool CNameSetPage<Entry>::CheckDuplicate(const std::string& name, int set, DWORD id) {
  if (!m_sets.NameTaken(name, set, id)) return true;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBox("入力された名称は既に登録されています。", "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

template <class Entry>
bool CNameSetPage<Entry>::CheckLimit() {
  const int set = m_sets.ShownSet();
  if (m_sets.CountOfSet(set) < size_t(kSettingsListLimit)) return RoomInTable();
  const char* format = "ｻｰﾊﾞｰには既に%d件登録済みです。";
  if (set == 0) {
    const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
    format = app != nullptr && app->protocol == kNoServerConnection ? "既に%d件登録済みです。"
                                                                     : "ﾛｰｶﾙには既に%d件登録済みです。";
  }
  char text[80];
  std::snprintf(text, sizeof text, format, kSettingsListLimit);
  MessageBox(text, "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

template <class Entry>
void CNameSetPage<Entry>::OnAdd() {
  // The button may be disabled while Enter or a message still reaches it.
  if (!MayChangeShownSet() || m_list.GetSelectedCount() > 1 || !CheckLimit()) return;
  const std::string text = EditText();
  if (text.empty() && !m_emptyNameAdds) return;
  const int set = m_sets.ShownSet();
  if (!CheckDuplicate(text, set, 0)) return;
  int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) row = 0;
  DWORD value = 0;
  if (!SecondValue(&value)) return;
  const DWORD id = m_sets.NewId();
  if (id == 0) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  Entry entry{};
  SetIdOf(entry, id);
  SetNameOf(entry, text);
  SetAttributeOf(entry, value);
  m_sets.Add(entry, row);
  ShowSet();
  m_list.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
  SelectOnly(row);
  UpdateButtons();
}

template <class Entry>
void CNameSetPage<Entry>::OnChange() {
  if (!GetDlgItem(m_ids.change)->IsWindowEnabled()) return;
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || row >= int(m_sets.Shown().size())) return;
  Entry entry = m_sets.Shown()[size_t(row)];
  const std::string text = EditText();
  DWORD value = AttributeOf(entry);
  if (!SecondValue(&value)) value = AttributeOf(entry);
  if (!m_changeAlwaysStores && text == NameOf(entry) && value == AttributeOf(entry)) return;
  if (!CheckDuplicate(text, SetOfId(IdOf(entry)), IdOf(entry))) return;
  SetNameOf(entry, text);
  SetAttributeOf(entry, value);
  m_sets.Change(row, entry);
  m_list.SetItemText(row, 0, NameOf(entry).c_str());
  FillRow(row, entry);
  SelectOnly(row);
  ShowSecond(&entry);
  UpdateButtons();
}

template <class Entry>
void CNameSetPage<Entry>::OnDelete() {
  if (!GetDlgItem(m_ids.remove)->IsWindowEnabled()) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  m_list.SetRedraw(FALSE);
  m_sets.Remove(rows);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_list.DeleteItem(*row);
  const int count = m_list.GetItemCount();
  if (count > 0) {
    const int row = std::min(rows.front(), count - 1);
    SelectOnly(row);
    m_edit.SetWindowText(NameOf(m_sets.Shown()[size_t(row)]).c_str());
  } else {
    m_edit.SetWindowText("");
  }
  m_list.SetRedraw(TRUE);
  m_list.Invalidate();
  UpdateButtons();
}

template <class Entry>
void CNameSetPage<Entry>::OnMove(int step) {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  const int other = row + step;
  if (row < 0 || m_list.GetSelectedCount() > 1 || other < 0 || other >= int(m_sets.Shown().size())) return;
  m_sets.Exchange(row, other);
  for (int r : {row, other}) {
    const Entry& entry = m_sets.Shown()[size_t(r)];
    m_list.SetItemText(r, 0, NameOf(entry).c_str());
    FillRow(r, entry);
  }
  SelectOnly(other);
  m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
  UpdateButtons();
}

template <class Entry>
BOOL CNameSetPage<Entry>::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int control = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (control == m_ids.target && code == CBN_SELCHANGE) {
    ShowSet();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    if (control == m_ids.add) OnAdd();
    else if (control == m_ids.change) OnChange();
    else if (control == m_ids.remove) OnDelete();
    else if (control == m_ids.up) OnMove(-1);
    else if (control == m_ids.down) OnMove(1);
    else if (!OnOwnCommand(control)) return CSettingsPage::OnCommand(wParam, lParam);
    return TRUE;
  }
  return CSettingsPage::OnCommand(wParam, lParam);
}

template <class Entry>
BOOL CNameSetPage<Entry>::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == UINT_PTR(m_ids.list) && header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    if ((change->uChanged & LVIF_STATE) != 0) OnSelectionChange();
    return TRUE;
  }
  return CSettingsPage::OnNotify(wParam, lParam, result);
}

template <class Entry>
void CNameSetPage<Entry>::SaveToPrefs(DataPrefs& prefs) {
  const std::vector<Entry> table = m_sets.Save(m_loadedTable);
  WriteTable(prefs, table, m_sets.Counter());
}

template class CNameSetPage<ClassNameRecord>;
template class CNameSetPage<TelTypeItem>;
