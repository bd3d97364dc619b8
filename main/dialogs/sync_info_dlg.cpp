#include "main/dialogs/sync_info_dlg.h"

#include "data/store/pda_marks.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/program_help.h"
#include "main/dialogs/sync_progress_dlg.h"
#include "main/main_wnd.h"

namespace {

// The main window's redraw commands of the kinds.
constexpr UINT kRedrawMemos = 40160;
constexpr UINT kRedrawSchedules = 40162;
constexpr UINT kRedrawTodos = 40163;
constexpr UINT kRedrawAddresses = 40164;

}  // namespace

BEGIN_MESSAGE_MAP(CSyncInfoDlg, CHelpDialog)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_PDA_LIST, OnListChanged)
END_MESSAGE_MAP()

CSyncInfoDlg::CSyncInfoDlg(UINT templateId, CMainWnd* frame, PdaLinkFilter filter)
    : CHelpDialog(templateId, frame, ShowProgramHelp), m_frame(frame), m_filter(filter) {}

BOOL CSyncInfoDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  m_list.m_hWnd = ::GetDlgItem(m_hWnd, IDC_PDA_LIST);
  ::SendMessageA(m_list.m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  FillPdaLinkList(m_list.m_hWnd, m_frame, m_filter);
  m_pdaType = 0;
  UpdateControls();
  return TRUE;
}

BOOL CSyncInfoDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The list is drawn by its object, which the dialog hands the list's drawing and focus.
  if (m_list.m_hWnd != 0 && m_list.OnChildNotify(message, wParam, lParam, result)) return TRUE;
  return CHelpDialog::OnWndMsg(message, wParam, lParam, result);
}

void CSyncInfoDlg::OnListChanged(NMHDR*, LRESULT* result) {
  m_pdaType = SelectedPdaType(m_list.m_hWnd);
  UpdateControls();
  *result = 0;
}

void CSyncInfoDlg::UpdateControls() { GetDlgItem(IDOK)->EnableWindow(m_pdaType != 0); }

bool CSyncInfoDlg::RunOverRecords(SyncInfoRun::Mode mode, unsigned kinds, bool clearNumbers, const char* question,
                                  const char* caption, const char* doneText) {
  if (::MessageBoxA(m_hWnd, question, caption, MB_YESNO) != IDYES) return false;
  CSyncProgressDlg* progress = CSyncProgressDlg::Open(this, caption);
  if (progress != nullptr) {
    progress->CenterWindow(this);
    progress->ShowWindow(SW_SHOW);
  }
  SyncInfoRun run(mode, m_pdaType, clearNumbers, progress, caption);
  bool done = run.Run(kinds);
  // A PDA whose records could not all be done keeps its slot.
  if (done && mode == SyncInfoRun::Mode::kDelete) done = DeletePDAType(int16_t(m_pdaType)) == 1;
  if (done) {
    run.Commit();
  } else {
    run.Undo();
  }
  EnableWindow(TRUE);
  SetFocus();
  if (progress != nullptr) progress->DestroyWindow();
  if (!done) {
    ::MessageBoxA(m_hWnd, "ｼﾝｸﾛﾅｲｽﾞ情報を書き換えられませんでした。\nﾃﾞｰﾀは処理の前の状態に戻しました。", caption,
                  MB_OK | MB_ICONEXCLAMATION);
    return true;
  }
  CWnd* main = AfxGetMainWnd();
  const std::pair<unsigned, UINT> redraws[] = {{kSyncSchedules, kRedrawSchedules},
                                               {kSyncTodos, kRedrawTodos},
                                               {kSyncAddresses, kRedrawAddresses},
                                               {kSyncMemos, kRedrawMemos}};
  for (const auto& [kind, command] : redraws) {
    if ((kinds & kind) && main != nullptr) main->SendMessage(WM_COMMAND, command);
  }
  ::MessageBoxA(m_hWnd, doneText, caption, MB_OK);
  return true;
}
