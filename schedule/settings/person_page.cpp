/*
 * Edits a list of names in which the list box itself is the working copy. The buttons change its
 * lines, and WriteTable passes them on in their order; until then the person table is untouched.
 * The handlers find their line through the list helpers, and after a change they select the
 * resulting line and call UpdateControls, which sets the name field and the buttons to match.
 */
#include "schedule/settings/person_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/message_box.h"
#include "schedule/settings/category_ids.h"
#include "schedule/settings/list_lines.h"
#include "schedule/view/category_table.h"

namespace {

const DWORD kTopics[] = {IDC_CATEGORY_TABS,   700, IDC_CATEGORY_LIST,   701, IDC_CATEGORY_NAME, 702,
                         IDC_CATEGORY_ADD,    703, IDC_CATEGORY_CHANGE, 704, IDC_CATEGORY_DELETE, 705,
                         IDC_CATEGORY_UP,     706, IDC_CATEGORY_DOWN,   707, 0,                 0};
constexpr int kPersonList = -1;

}  // namespace

BEGIN_MESSAGE_MAP(CPersonPage, CTabPage)
  ON_LBN_SELCHANGE(IDC_CATEGORY_LIST, OnSelect)
  ON_BN_CLICKED(IDC_CATEGORY_ADD, OnAdd)
  ON_BN_CLICKED(IDC_CATEGORY_CHANGE, OnChange)
  ON_BN_CLICKED(IDC_CATEGORY_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_CATEGORY_UP, OnUp)
  ON_BN_CLICKED(IDC_CATEGORY_DOWN, OnDown)
END_MESSAGE_MAP()

CPersonPage::CPersonPage() { m_list.m_listKind = kPersonList; }

BOOL CPersonPage::Create(CWnd* parent) { return CTabPage::Create(IDD_PERSON_PAGE, parent); }

const DWORD* CPersonPage::HelpPairs() const { return kTopics; }

void CPersonPage::Refuse(const char* text) {
  MessageBeep(MB_OK);
  MessageBoxA(m_hWnd, text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CPersonPage::OnInitDialog() {
  CTabPage::OnInitDialog();
  m_list.SubclassDlgItem(IDC_CATEGORY_LIST, this);
  m_name.SubclassDlgItem(IDC_CATEGORY_NAME, this);
  // Limits what the user types, not what SetWindowText puts in, so a longer name from the list
  // still shows in full.
  m_name.LimitText(31);
  UpdateControls();
  return TRUE;
}

void CPersonPage::UpdateControls() {
  const int current = CurrentLine(m_list);
  const int selected = m_list.GetSelCount();
  const int count = m_list.GetCount();
  // With nothing selected the field keeps its text, so a name typed for Add is not wiped.
  if (current >= 0) {
    CString name;
    m_list.GetText(current, name);
    m_name.SetWindowText(name);
  }
  // True for exactly one selected line. With three of five lines selected, Delete alone stays
  // enabled of the five buttons.
  const bool one = current >= 0 && selected <= 1;
  GetDlgItem(IDC_CATEGORY_ADD)->EnableWindow(current < 0 || selected <= 1);
  GetDlgItem(IDC_CATEGORY_CHANGE)->EnableWindow(one);
  GetDlgItem(IDC_CATEGORY_DELETE)->EnableWindow(current >= 0);
  GetDlgItem(IDC_CATEGORY_UP)->EnableWindow(one && current > 0);
  GetDlgItem(IDC_CATEGORY_DOWN)->EnableWindow(one && current < count - 1);
}

void CPersonPage::OnSelect() { UpdateControls(); }

void CPersonPage::OnAdd() {
  CString name;
  m_name.GetWindowText(name);
  if (name.IsEmpty()) {
    Refuse("追加する文字列を入力してください。");
    return;
  }
  // InsertString does not sort, so the name stays at the top. An equal name in the list does not
  // prevent it.
  m_list.InsertString(0, name);
  SelectOnlyLine(m_list, 0);
  UpdateControls();
}

void CPersonPage::OnChange() {
  const int current = CurrentLine(m_list);
  if (current < 0) {
    Refuse("変更する項目を選択してください。");
    return;
  }
  CString name;
  m_name.GetWindowText(name);
  if (name.IsEmpty()) {
    Refuse("変更する文字列を入力してください。");
    return;
  }
  // A list box can't change a line's text, so the line is deleted and inserted again at its old
  // place. The selection goes with the deleted line and is set anew.
  m_list.DeleteString(UINT(current));
  m_list.InsertString(current, name);
  SelectOnlyLine(m_list, current);
  UpdateControls();
}

void CPersonPage::OnDelete() {
  int last = -1;
  for (int line = FirstSelectedLine(m_list); line >= 0; line = FirstSelectedLine(m_list)) {
    last = line;
    m_list.DeleteString(UINT(line));
  }
  // Selects the line that moved up into the gap, or the new last line. For an emptied list the
  // minimum is -1, which selects nothing.
  if (last >= 0) SelectOnlyLine(m_list, std::min(last, m_list.GetCount() - 1));
  UpdateControls();
}

void CPersonPage::Move(int by) {
  const int line = CurrentLine(m_list);
  const int to = line + by;
  // `line` needs its own test: with nothing selected it is -1, and moving down would give a
  // valid-looking target of 0.
  if (line < 0 || m_list.GetSelCount() != 1 || to < 0 || to >= m_list.GetCount()) return;
  CString name;
  m_list.GetText(line, name);
  m_list.DeleteString(UINT(line));
  m_list.InsertString(to, name);
  SelectOnlyLine(m_list, to);
  UpdateControls();
}

void CPersonPage::OnUp() { Move(-1); }
void CPersonPage::OnDown() { Move(1); }

// Reads the control, so it has to run while the page's window still exists.
void CPersonPage::WriteTable() {
  std::vector<std::string> names;
  for (int i = 0; i < m_list.GetCount(); ++i) {
    CString name;
    m_list.GetText(i, name);
    names.emplace_back(static_cast<const char*>(name));
  }
  StorePersonTable(names);
}
