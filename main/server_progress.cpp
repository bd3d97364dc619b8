// The frame's side of the group server: the progress-and-error callback that the data library
// reports every server operation through, and the log-in at start.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/server/net_client.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/server_login.h"
#include "main/dialogs/server_connect_dlg.h"
#include "main/main_wnd.h"
#include "main/module_messages.h"
#include "main/server_errors.h"
#include "platform/base/global_memory.h"
#include "platform/base/threads.h"
#include "platform/base/tick_count.h"

namespace {

// Progress codes of the data library.
constexpr int kStepA = 0;
constexpr int kStepB = 1;
constexpr int kSyncStarted = 101;
constexpr int kSyncDone = 100;
constexpr int kTransferStarted = 601;
constexpr int kTransferDone = 600;
// Commands the frame posts itself.
constexpr UINT kStartBlinking = 40165;
constexpr UINT kStopBlinking = 40166;
constexpr UINT kReloadSchedule = 40162;
constexpr UINT kReloadAddress = 40164;
constexpr UINT kReloadMemo = 40160;
constexpr int kMainProgramName = 0;
constexpr int kServerProgramName = 2;

std::string FieldText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The server-list entry with the id, or false.
bool FindServer(const DataPrefs* data, int32_t id, std::string* name) {
  if (data == nullptr || data->servers == 0) return false;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(data->servers));
  if (entries == nullptr) return false;
  size_t count = std::min<size_t>(data->serverCount, GlobalSize(data->servers) / sizeof(ServerInf));
  bool found = false;
  for (size_t i = 0; i < count && !found; ++i) {
    if (int32_t(entries[i].number) != id) continue;
    *name = FieldText(entries[i].name, sizeof entries[i].name);
    found = true;
  }
  GlobalUnlock(data->servers);
  return found;
}

// Stops the automatic log-in from now on and keeps that in the data file at once, under the
// file's whole name (folder, name and extension).
void ClearLoginAtStart(const std::string& path) {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return;
  data->loginAtStart = 0;
  SetFileDirty(kAllTypes, TRUE);
  SaveDBFile(kAllTypes, path.c_str(), 0, 0, 0);
}

}  // namespace

void CMainWnd::ShowServerIndicator(BOOL shown) {
  if (m_connectionIcon.m_hWnd == 0) return;
  m_connectionIcon.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  RECT area = {20, 14, 36, 30};
  RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CMainWnd::ServerProgressCallback(int code, void* dialog) {
  CMainWnd* frame = g_mainFrame;
  if (frame == nullptr || frame->m_hWnd == 0) return;
  // A log-in on a worker thread reports there: the frame draws and asks only on its own thread,
  // and the worker waits until it has.
  if (::GetWindowThreadProcessId(frame->m_hWnd, nullptr) != GetCurrentThreadId()) {
    ::SendMessageA(frame->m_hWnd, WM_MAIN_SERVERPROGRESS, WPARAM(code), LPARAM(dialog));
    return;
  }
  // A dialog that started the log-in shows its progress and ends with it.
  if (dialog != nullptr) CServerConnectDlg::TellLoginProgress(dialog, code);
  switch (code) {
    case kStepA:
    case kStepB:
    case kLogoutStarted:
    case kLogoutEnded:
      return;
    case kSyncStarted:
      frame->PostMessage(WM_COMMAND, kStartBlinking);
      return;
    case kSyncDone:
      for (UINT command : {kStopBlinking, kReloadSchedule, kReloadAddress, kReloadMemo}) frame->PostMessage(WM_COMMAND, command);
      return;
    case kLoginStarted:
      frame->m_loginRunning = TRUE;
      if (dialog != nullptr) frame->PostMessage(WM_COMMAND, kStartBlinking);
      frame->ShowServerIndicator(TRUE);
      return;
    case kLoginAttempt:
      for (int blink = 0; blink < 2; ++blink) {
        frame->ShowServerIndicator(TRUE);
        Sleep(1000);
        frame->ShowServerIndicator(FALSE);
      }
      return;
    case kLoginDone: {
      const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
      std::string name;
      frame->m_connectedServer = data != nullptr && FindServer(data, data->loginServer, &name) ? name : "";
      if (dialog != nullptr) frame->PostMessage(WM_COMMAND, kStopBlinking);
      frame->ShowServerIndicator(FALSE);
      frame->PostMessage(WM_MAIN_SERVERCONNECTED);
      frame->m_loginRunning = FALSE;
      return;
    }
    case kLoginEnded:
      frame->PostMessage(WM_COMMAND, kStopBlinking);
      frame->m_loginRunning = FALSE;
      return;
    case kLogoutDone:
      frame->m_connectedServer.clear();
      return;
    case kTransferStarted:
      frame->ShowServerIndicator(TRUE);
      return;
    case kTransferDone:
      frame->ShowServerIndicator(FALSE);
      return;
    default:
      frame->ReportServerError(code);
      return;
  }
}

LRESULT CMainWnd::OnServerProgress(WPARAM code, LPARAM dialog) {
  ServerProgressCallback(int(code), reinterpret_cast<void*>(dialog));
  return 0;
}

void CMainWnd::ReportServerError(int code) {
  PostMessage(WM_COMMAND, kStopBlinking);
  char program[64] = {};
  GetAppName(kMainProgramName, program);
  // While logging in, the server named is the one being logged in to.
  std::string server = m_loginRunning ? m_loginServer : m_connectedServer;
  std::string message = ServerErrorMessage(code, m_loginRunning, server.c_str());
  char caption[160];
  if (m_loginRunning) {
    std::snprintf(caption, sizeof caption, "VRNｻｰﾊﾞとの自動接続ｴﾗｰ(%s)", program);
    MSG pending;
    while (::PeekMessageA(&pending, 0, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&pending);
      ::DispatchMessageA(&pending);
    }
    char serverProgram[64] = {};
    GetAppName(kServerProgramName, serverProgram);
    char question[256];
    std::snprintf(question, sizeof question,
                  "\r\n\r\n%s(%s)への自動接続に失敗しました。\r\n自動接続の設定を解除しますか？\r\n"
                  "「はい」を押下すると自動接続を解除します。",
                  serverProgram, ServerDisplayName(server.c_str()).c_str());
    std::string text = message + question;
    if (::MessageBoxA(0, text.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION | MB_SETFOREGROUND) == IDYES) {
      ClearLoginAtStart(DataFilePath());
    }
    return;
  }
  std::snprintf(caption, sizeof caption, "ｴﾗｰ(%s)", program);
  char text[1024];
  if (const char* hint = ServerErrorHint(code); hint != nullptr) {
    std::snprintf(text, sizeof text, "%s \r\n%s (内部ｺｰﾄﾞ=%d)", message.c_str(), hint, code);
  } else {
    std::snprintf(text, sizeof text, "%s (内部ｺｰﾄﾞ=%d)", message.c_str(), code);
  }
  ::MessageBoxA(0, text, caption, MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
}

void CMainWnd::LogInAtStart() {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (data == nullptr || app == nullptr || data->loginAtStart == 0) return;
  if (!IsNetworkEnable()) {
    char server[64] = {};
    char product[64] = {};
    GetAppName(kServerProgramName, server);
    GetAppName2(0, product);
    char caption[160];
    std::snprintf(caption, sizeof caption, "%sとの自動接続ｴﾗｰ(%s)", server, product);
    ::MessageBoxA(0,
                  "Windowsのﾈｯﾄﾜｰｸが正しくｲﾝｽﾄｰﾙされていないか、\n"
                  "もしくは本製品のﾌﾟﾛﾄｺﾙが設定されていないため、\n"
                  "ﾈｯﾄﾜｰｸ機能が使用できません。\n"
                  "自動接続の設定を解除します。",
                  caption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    ClearLoginAtStart(DataFilePath());
    return;
  }
  std::string name;
  if (!FindServer(data, data->loginServer, &name)) return;
  HCURSOR previous = ::SetCursor(::LoadCursorA(0, LPCSTR(IDC_WAIT)));
  m_loginServer = name;
  std::string user = FieldText(app->userName, sizeof app->userName);
  // No wait object: the log-in runs here, and its outcome arrives through the callback.
  LoginServer(data->connectionWord, user.c_str(), "", name.c_str(), ServerProgressCallback, nullptr);
  ::SetCursor(previous);
}

void CMainWnd::LogOutAtEnd() {
  if (m_connectedServer.empty()) return;
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  std::string user = app != nullptr ? FieldText(app->userName, sizeof app->userName) : "";
  LogoutServer(user.c_str(), "", m_connectedServer.c_str(), nullptr);
}
