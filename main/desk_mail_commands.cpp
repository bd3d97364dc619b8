// The frame's two ways of giving data to the alarm program for other users: paste to a desk
// memo (the focused module puts its selection on the clipboard, the alarm program makes a desk
// memo of it) and send desk mail through the desk-mail dialog.
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "main/command_ids.h"
#include "main/dialogs/desk_mail_dlg.h"
#include "main/main_wnd.h"

namespace {

// The alarm program's command: a desk memo of the clipboard's text.
constexpr UINT kAlarmNewDeskMemo = 32778;

HWND FindAlarmWindow() {
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  return ::FindWindowA(nullptr, alarmTitle);
}

}  // namespace

void CMainWnd::OnPasteToDeskMemo() {
  const MSG* msg = GetCurrentMessage();
  LPARAM sender = msg != nullptr ? msg->lParam : 0;
  OnFocusedModuleCommand(ID_EDIT_PASTE_DESK_MEMO);
  // A window handle in lParam: the desk-mail command wanted only the selection copied.
  if (sender != 0) return;
  if (HWND alarm = FindAlarmWindow(); alarm != 0)
    ::PostMessageA(alarm, WM_COMMAND, kAlarmNewDeskMemo, LPARAM(m_hWnd));
}

void CMainWnd::OnSendDeskMail() {
  if (FindAlarmWindow() == 0) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::MessageBoxA(m_hWnd,
                  "ﾃﾞｽｸﾒｰﾙ送信を実行するにはdazi&zododuが動作している必要があります。\n"
                  "dazi&zododuを起動してください。",
                  "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  BOOL deskMemo = m_deskMemoPasteOffered;
  if (deskMemo) SendMessage(WM_COMMAND, ID_EDIT_PASTE_DESK_MEMO, LPARAM(m_hWnd));
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  int module = 0;
  switch (prefs != nullptr ? prefs->activeFunction : 0) {
    case kScheduleScreen:
    case kToDoScreen: module = kScheduleModule; break;
    case kAddressScreen: module = kAddressModule; break;
    case kMemoScreen: module = kMemoModule; break;
    default: break;
  }
  auto procedure = module != 0 ? reinterpret_cast<ModuleWindowProc>(GetModuleProc(module)) : nullptr;
  CDeskMailDataDlg dialog(procedure, this, deskMemo);
  dialog.DoModal();
}
