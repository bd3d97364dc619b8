#include "main/dialogs/jump_dlg.h"

#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/era_conversion.h"
#include "main/dialogs/program_help.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"

namespace {

constexpr int kTargets[] = {IDC_JUMP_SCHEDULE, IDC_JUMP_TODO, IDC_JUMP_ADDRESS, IDC_JUMP_MEMO};
constexpr int kInputs[] = {IDC_JUMP_DATE, IDC_JUMP_CATEGORY, IDC_JUMP_NAME, IDC_JUMP_TITLE};
const char* const kLabels[] = {"日付(&I):", "分類(&I):", "氏名(&I):", "ﾀｲﾄﾙ(&I):"};
constexpr DWORD kContexts[] = {8500, 8510, 8520, 8530};
constexpr DWORD kLabelTopics[] = {3801, 3802, 3803, 3804};
constexpr int kFirstYear = 1988;

std::string Text(CWnd* dialog, int control) {
  char text[256] = "";
  ::GetDlgItemTextA(dialog->m_hWnd, control, text, sizeof text);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CJumpDlg, CHelpDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_JUMP_SCHEDULE, IDC_JUMP_MEMO, OnChooseTarget)
  ON_BN_CLICKED(IDC_JUMP_GO, OnJump)
  ON_EN_CHANGE(IDC_JUMP_NAME, OnInputChanged)
  ON_EN_CHANGE(IDC_JUMP_TITLE, OnInputChanged)
  ON_CONTROL(CBN_EDITCHANGE, IDC_JUMP_DATE, OnInputChanged)
  ON_CONTROL(CBN_SELCHANGE, IDC_JUMP_DATE, OnInputChanged)
END_MESSAGE_MAP()

CJumpDlg::CJumpDlg() : CHelpDialog(IDD_JUMP, nullptr, ShowProgramHelp) {}

void CJumpDlg::Open(CMainWnd* frame) {
  m_frame = frame;
  if (m_hWnd == 0 && !Create(IDD_JUMP, frame)) return;
  ShowWindow(SW_SHOW);
  SetActiveWindow();
}

DWORD CJumpDlg::HelpContext() const { return kContexts[m_target - 1]; }

const DWORD* CJumpDlg::HelpPairs() const {
  const DWORD pairs[] = {1031, 3809, 1032, 3810, 1033, 3811, 1034, 3812, 2702, kLabelTopics[m_target - 1],
                         2700, 3807, 2705, 3801, 2703, 3802, 2704, 3803, 2706, 3804, 0, 0};
  std::memcpy(m_helpPairs, pairs, sizeof pairs);
  return m_helpPairs;
}

BOOL CJumpDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  m_date.SubclassDlgItem(IDC_JUMP_DATE, this);
  m_categories.SubclassDlgItem(IDC_JUMP_CATEGORY, this);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  int view = prefs != nullptr ? prefs->activeFunction : 1;
  m_target = view >= 1 && view <= 4 ? view : 1;
  ::CheckRadioButton(m_hWnd, IDC_JUMP_SCHEDULE, IDC_JUMP_MEMO, kTargets[m_target - 1]);
  ShowInput();
  int all = m_categories.InsertString(0, "全て");
  m_categories.SetItemData(all, 0);
  m_categories.SetCurSel(0);
  ::SendDlgItemMessageA(m_hWnd, IDC_JUMP_NAME, EM_LIMITTEXT, 31, 0);
  ::SendDlgItemMessageA(m_hWnd, IDC_JUMP_TITLE, EM_LIMITTEXT, 127, 0);
  return TRUE;
}

void CJumpDlg::OnChooseTarget(UINT id) {
  for (int i = 0; i < 4; ++i) {
    if (kTargets[i] == int(id)) m_target = i + 1;
  }
  ::CheckRadioButton(m_hWnd, IDC_JUMP_SCHEDULE, IDC_JUMP_MEMO, int(id));
  ShowInput();
}

void CJumpDlg::ShowInput() {
  for (int i = 0; i < 4; ++i) GetDlgItem(kInputs[i])->ShowWindow(i == m_target - 1 ? SW_SHOW : SW_HIDE);
  SetDlgItemText(IDC_JUMP_LABEL, kLabels[m_target - 1]);
  if (m_target == kScheduleModule) {
    // The date the schedule shows, or none while it is not loaded.
    CWnd* main = AfxGetMainWnd();
    LONG shown = main != nullptr ? LONG(main->SendMessage(WM_MODULE_GETDATEKEY)) : 0;
    if (shown != 0) {
      m_date = shown;
    } else {
      m_date.SetWindowText("");
    }
  }
  OnInputChanged();
}

void CJumpDlg::OnInputChanged() {
  bool enable = true;
  if (m_target == kScheduleModule) enable = !Text(this, IDC_JUMP_DATE).empty();
  if (m_target == kAddressModule) enable = !Text(this, IDC_JUMP_NAME).empty();
  if (m_target == kMemoModule) enable = !Text(this, IDC_JUMP_TITLE).empty();
  GetDlgItem(IDOK)->EnableWindow(enable);
  GetDlgItem(IDC_JUMP_GO)->EnableWindow(enable);
}

bool CJumpDlg::Validate() {
  if (m_target != kScheduleModule) return true;
  // The box itself would move a date before 1988 into the range: the text is read as typed.
  CalendarDate date{}, start{};
  int kind = ParseDateText(Text(this, IDC_JUMP_DATE), EraTable(), false, &date, &start);
  if (kind != kNoDate && date.year >= kFirstYear) return true;
  ::MessageBoxA(m_hWnd, "日付の設定に矛盾があります。\n日付を修正してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CJumpDlg::Jump() {
  CMainWnd* frame = m_frame != nullptr ? m_frame : dynamic_cast<CMainWnd*>(AfxGetMainWnd());
  if (frame == nullptr || frame->LoadModule(m_target, 0) == 0) return;
  std::string text;
  LPARAM value = 0;
  switch (m_target) {
    case kScheduleModule:
      value = LPARAM(LONG(m_date));
      break;
    case kToDoModule: {
      int row = m_categories.GetCurSel();
      if (row < 0) return;
      value = row == 0 ? LPARAM(-1) : LPARAM(m_categories.KeyAt(row - 1));
      break;
    }
    default:
      text = Text(this, m_target == kAddressModule ? IDC_JUMP_NAME : IDC_JUMP_TITLE);
      value = LPARAM(text.c_str());
      break;
  }
  // Sent, not posted: the text lives only as long as this call.
  frame->SendMessage(WM_MODULE_FINDBYNAME, WPARAM(m_target), value);
}

void CJumpDlg::OnJump() {
  if (Validate()) Jump();
}

void CJumpDlg::OnOK() {
  if (!Validate()) return;
  Jump();
  DestroyWindow();
}
