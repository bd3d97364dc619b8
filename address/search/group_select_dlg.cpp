#include "address/search/group_select_dlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "address/entry/address_help.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

// Pop-up help: pairs of control and topic.
const DWORD kHelpPairs[] = {1032, 4040, 1034, 4043, 1035, 4044, 0, 0};

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 200, 130, "ｸﾞﾙｰﾌﾟの指定",
    {
        {-1, "Static", "ｸﾞﾙｰﾌﾟ名称", SS_LEFT, 8, 6, 120, 8},
        {kGroupList, "ListBox", "", LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 8, 16, 130, 106},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 144, 16, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 144, 34, 50, 14},
        {kSelectAllGroups, "Button", "全選択", BS_PUSHBUTTON | WS_TABSTOP, 144, 58, 50, 14},
        {kClearAllGroups, "Button", "全解除", BS_PUSHBUTTON | WS_TABSTOP, 144, 76, 50, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 144, 108, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

const DWORD* CGroupSelectDlg::HelpPairs() const { return kHelpPairs; }

CGroupSelectDlg::CGroupSelectDlg(CWnd* parent) : CHelpDialog(&kTemplate, parent, ShowAddressHelp) {}

BOOL CGroupSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(kGroupList, this);
  std::vector<int32_t> chosen;
  if (m_keys != 0 && m_count > 0) {
    LockedBlock<const int32_t> keys(m_keys, std::min<size_t>(size_t(m_count), GlobalSize(m_keys) / sizeof(int32_t)));
    chosen.assign(keys.begin(), keys.end());
  }
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    LockedBlock<const DivisionInf> groups(prefs->divisions, prefs->divisionCount);
    for (const DivisionInf& group : groups) {
      if (group.state != 0) continue;
      int row = m_list.AddString(std::string(group.name, strnlen(group.name, sizeof group.name)).c_str());
      m_list.SetItemData(row, group.key);
      bool selected = (m_keys == 0 && m_count == -1) ||
                      std::find(chosen.begin(), chosen.end(), int32_t(group.key)) != chosen.end();
      if (selected) m_list.SetSel(row, TRUE);
    }
  }
  EnableOk();
  return TRUE;
}

void CGroupSelectDlg::EnableOk() { GetDlgItem(IDOK)->EnableWindow(m_list.GetSelCount() > 0); }

void CGroupSelectDlg::OnOK() {
  int rows = m_list.GetCount();
  std::vector<int32_t> keys;
  for (int row = 0; row < rows; ++row)
    if (m_list.GetSel(row) > 0) keys.push_back(int32_t(m_list.GetItemData(row)));
  if (m_keys != 0) GlobalFree(m_keys);
  m_keys = 0;
  m_count = -1;
  if (rows > 0 && !keys.empty()) {
    if (HGLOBAL block = NewBlockOf(keys.data(), keys.size() * sizeof(int32_t)); block != 0) {
      m_keys = block;
      m_count = int(keys.size());
    }
  }
  EndDialog(IDOK);
}

BOOL CGroupSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kSelectAllGroups:
    case kClearAllGroups:
      if (m_list.GetCount() > 0) m_list.SetSel(-1, LOWORD(wParam) == kSelectAllGroups);
      EnableOk();
      return TRUE;
    case kGroupList:
      if (HIWORD(wParam) == LBN_SELCHANGE) EnableOk();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}
