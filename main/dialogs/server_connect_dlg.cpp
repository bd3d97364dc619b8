#include "main/dialogs/server_connect_dlg.h"

#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/server_lists.h"
#include "data/server/server_searches.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/server_login.h"
#include "main/dialogs/dialog_ids.h"
#include "main/dialogs/holiday_import_dlg.h"
#include "main/dialogs/program_help.h"
#include "main/dialogs/search_animation.h"
#include "main/main_wnd.h"
#include "main/server_errors.h"
#include "platform/base/global_memory.h"
#include "util/worker/report_token.h"

namespace {

constexpr UINT WM_SEARCH_REPORT = WM_APP + 0x115;
constexpr UINT WM_LOGIN_REPORT = WM_APP + 0x116;
constexpr UINT_PTR kAnimationTimer = 1;
constexpr UINT kAnimationMs = 500;
constexpr int kSearchStarted = 701;
constexpr int kSearchEnded = 700;
constexpr int kSearchResult = 702;
constexpr int kMainProgramName = 0;

const DWORD kServerConnectHelp[] = {1037, 3902, 1036, 3901, 1023, 3900, 1025, 3900, 1041, DWORD(-1),
                                    1042, DWORD(-1), 1043, DWORD(-1), 1044, DWORD(-1), 1026, DWORD(-1), 0, 0};
constexpr int kChoiceControls[] = {IDOK, IDC_SERVER_LIST, IDC_SERVER_GROUP, IDC_AUTO_CONNECT, IDC_CONNECT_OPTIONS};

// One server a search found, as the connection client lists them.
#pragma pack(push, 1)
struct FoundServer {
  char displayName[64];
  int32_t mailTableCount;
  HGLOBAL mailTable;
};
#pragma pack(pop)
static_assert(sizeof(FoundServer) == 72);

struct SearchReport {
  HGLOBAL list;
  int count;
};

// Frees a search's list with the mail tables its entries carry.
void FreeServerList(HGLOBAL list, int count) {
  if (list == 0) return;
  auto* entries = static_cast<FoundServer*>(GlobalLock(list));
  if (entries != nullptr) {
    int held = int(GlobalSize(list) / sizeof(FoundServer));
    for (int i = 0; i < count && i < held; ++i) {
      if (entries[i].mailTable != 0) GlobalFree(entries[i].mailTable);
    }
    GlobalUnlock(list);
  }
  GlobalFree(list);
}

std::string FixedName(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

BEGIN_MESSAGE_MAP(CServerConnectDlg, CHelpDialog)
  ON_MESSAGE(WM_SEARCH_REPORT, OnSearchReport)
  ON_MESSAGE(WM_LOGIN_REPORT, OnLoginReport)
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
  ON_LBN_DBLCLK(IDC_SERVER_LIST, OnOK)
  ON_BN_CLICKED(IDC_CONNECT_OPTIONS, OnOptions)
END_MESSAGE_MAP()

CServerConnectDlg::CServerConnectDlg(CWnd* parent) : CHelpDialog(IDD_SERVER_CONNECT, parent, ShowProgramHelp), m_progress(this) {
  char program[64] = {};
  GetAppName(kMainProgramName, program);
  m_errorCaption = std::string("ｴﾗｰ(") + program + ")";
}

CServerConnectDlg::~CServerConnectDlg() { StopListening(); }

const DWORD* CServerConnectDlg::HelpPairs() const { return kServerConnectHelp; }

void CServerConnectDlg::StopListening() {
  // A search runs to its time-out and a log-in to its end: their late reports find no window.
  if (m_searchToken != nullptr) CloseReportToken(m_searchToken);
  if (m_loginToken != nullptr) CloseReportToken(m_loginToken);
  m_searchToken = m_loginToken = nullptr;
}

void CServerConnectDlg::EnableChoice(BOOL enable) {
  for (int control : kChoiceControls) ::EnableWindow(::GetDlgItem(m_hWnd, control), enable);
}

BOOL CServerConnectDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  m_progress.CreatePanel();
  m_progress.SetCancelHandler([this] {
    if (m_loginRunning) CancelNetworkFunc(0, 1);
    m_loginRunning = false;
  });
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  ::CheckDlgButton(m_hWnd, IDC_AUTO_CONNECT, data != nullptr && data->loginAtStart ? BST_CHECKED : BST_UNCHECKED);
  StartSearch();
  ::SetFocus(::GetDlgItem(m_hWnd, IDC_SERVER_LIST));
  return FALSE;
}

void CServerConnectDlg::StartSearch() {
  ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_TEXT, "検索中...");
  EnableChoice(FALSE);
  ::SetFocus(::GetDlgItem(m_hWnd, IDCANCEL));
  if (m_searchToken != nullptr) CloseReportToken(m_searchToken);
  m_searchToken = OpenReportToken(m_hWnd);
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  GetServerName(data != nullptr ? data->connectionWord : 0, SearchCallback, m_searchToken);
}

void CServerConnectDlg::SearchCallback(int code, HGLOBAL list, int count, void* context) {
  SearchReport report{list, count};
  HWND window = ReportTokenWindow(context);
  // The dialog takes the list when it answers; a dialog that went leaves it here to free.
  if (window == 0 || ::SendMessageA(window, WM_SEARCH_REPORT, WPARAM(code), LPARAM(&report)) == 0) {
    FreeServerList(list, count);
  }
}

LRESULT CServerConnectDlg::OnSearchReport(WPARAM wParam, LPARAM lParam) {
  int code = int(wParam);
  const auto* report = reinterpret_cast<const SearchReport*>(lParam);
  switch (code) {
    case kSearchStarted:
      SetTimer(kAnimationTimer, kAnimationMs);
      return 0;
    case kSearchEnded:
      KillTimer(kAnimationTimer);
      return 0;
    case kSearchResult:
      ListServers(report->list, report->count);
      FreeServerList(report->list, report->count);
      return 1;
    default:
      ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_TEXT, "");
      EnableChoice(FALSE);
      KillTimer(kAnimationTimer);
      ::MessageBoxA(m_hWnd, "ﾈｯﾄﾜｰｸ上にVRNｻｰﾊﾞが見つかりません。\nVRNｻｰﾊﾞが正常に動作しているか確認して下さい。",
                    m_errorCaption.c_str(), MB_OK | MB_ICONEXCLAMATION);
      return 0;
  }
}

void CServerConnectDlg::ListServers(HGLOBAL list, int count) {
  HWND box = ::GetDlgItem(m_hWnd, IDC_SERVER_LIST);
  const auto* entries = list != 0 ? static_cast<const FoundServer*>(GlobalLock(list)) : nullptr;
  // The client's count is believed only as far as its block reaches.
  int held = entries != nullptr ? int(GlobalSize(list) / sizeof(FoundServer)) : 0;
  for (int i = 0; i < count && i < held; ++i) {
    std::string name = FixedName(entries[i].displayName, sizeof entries[i].displayName);
    int32_t id = ServerId(name.c_str());
    auto at = ::SendMessageA(box, LB_ADDSTRING, 0, LPARAM(ServerDisplayName(name.c_str()).c_str()));
    ::SendMessageA(box, LB_SETITEMDATA, WPARAM(at), LPARAM(id));
  }
  if (entries != nullptr) GlobalUnlock(list);
  EnableChoice(TRUE);
  ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_TEXT, "");
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (data != nullptr) {
    std::string current = ServerName(data->loginServer);
    auto found = current.empty() ? LB_ERR
                                 : ::SendMessageA(box, LB_FINDSTRINGEXACT, WPARAM(-1),
                                                  LPARAM(ServerDisplayName(current.c_str()).c_str()));
    if (found != LB_ERR) ::SendMessageA(box, LB_SETCURSEL, WPARAM(found), 0);
  }
}

std::string CServerConnectDlg::ServerName(int32_t id) const {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr || data->servers == 0) return {};
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(data->servers));
  if (entries == nullptr) return {};
  size_t count = std::min<size_t>(data->serverCount, GlobalSize(data->servers) / sizeof(ServerInf));
  std::string name;
  // The first entry holds the file's client stamp, no server.
  for (size_t i = 1; i < count && name.empty(); ++i) {
    if (int32_t(entries[i].number) == id) name = FixedName(entries[i].name, sizeof entries[i].name);
  }
  GlobalUnlock(data->servers);
  return name;
}

int32_t CServerConnectDlg::ServerId(const char* name) {
  // A server the file does not know yet gets the next id of every program on the data file.
  return int32_t(AddListedServer(name));
}

void CServerConnectDlg::OnTimer(UINT_PTR id) {
  if (id == kAnimationTimer) ShowNextAnimationFrame(m_hWnd);
}

void CServerConnectDlg::OnLButtonDown(UINT, CPoint point) {
  RECT picture;
  HWND first = ::GetDlgItem(m_hWnd, IDC_ANIMATION_FIRST);
  if (first == 0 || !::GetWindowRect(first, &picture)) return;
  ::MapWindowPoints(0, m_hWnd, reinterpret_cast<POINT*>(&picture), 2);
  if (!::PtInRect(&picture, POINT{point.x, point.y})) return;
  ::SendDlgItemMessageA(m_hWnd, IDC_SERVER_LIST, LB_RESETCONTENT, 0, 0);
  StartSearch();
}

void CServerConnectDlg::OnOptions() {
  auto at = ::SendDlgItemMessageA(m_hWnd, IDC_SERVER_LIST, LB_GETCURSEL, 0, 0);
  if (at == LB_ERR) {
    ::MessageBoxA(m_hWnd, "ﾛｸﾞｲﾝするVRNｻｰﾊﾞを選択して下さい。", "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The options of the server chosen in the list, which need not be the current one.
  int server = int(::SendDlgItemMessageA(m_hWnd, IDC_SERVER_LIST, LB_GETITEMDATA, WPARAM(at), 0));
  CHolidayImportDlg options(this, server);
  options.DoModal();
}

void CServerConnectDlg::OnOK() {
  HWND box = ::GetDlgItem(m_hWnd, IDC_SERVER_LIST);
  auto at = ::SendMessageA(box, LB_GETCURSEL, 0, 0);
  if (at == LB_ERR) {
    ::MessageBoxA(m_hWnd, "接続するVRNｻｰﾊﾞを選択して下さい。", "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (data == nullptr || app == nullptr) return;
  std::string user = FixedName(app->userName, sizeof app->userName);
  char selected[256] = {};
  if (::SendMessageA(box, LB_GETTEXTLEN, WPARAM(at), 0) < LRESULT(sizeof selected)) {
    ::SendMessageA(box, LB_GETTEXT, WPARAM(at), LPARAM(selected));
  }
  const auto* frame = dynamic_cast<const CMainWnd*>(AfxGetMainWnd());
  std::string connected = frame != nullptr ? frame->ConnectedServer() : std::string();
  if (!connected.empty()) {
    std::string shown = ServerDisplayName(connected.c_str());
    std::string question = shown + (shown == selected ? "とは既に接続しています。再接続しますか？"
                                                      : "との接続を解除しますが、よろしいですか？");
    if (::MessageBoxA(m_hWnd, question.c_str(), "VRNｻｰﾊﾞの切断", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    LogoutServer(user.c_str(), "", connected.c_str(), nullptr);
  }
  int32_t id = int32_t(::SendMessageA(box, LB_GETITEMDATA, WPARAM(at), 0));
  data->loginServer = id;
  m_loginServer = ServerName(id);
  int32_t autoConnect = ::IsDlgButtonChecked(m_hWnd, IDC_AUTO_CONNECT) ? 1 : 0;
  if ((data->loginAtStart != 0) != (autoConnect != 0)) SetFileDirty(kAllTypes, TRUE);
  data->loginAtStart = autoConnect;
  if (m_loginToken != nullptr) CloseReportToken(m_loginToken);
  m_loginToken = OpenReportToken(m_hWnd);
  m_loginRunning = true;
  if (LoginServer(data->connectionWord, user.c_str(), "", m_loginServer.c_str(), CMainWnd::ServerProgressCallback,
                  m_loginToken) == -1) {
    m_loginRunning = false;
  }
}

void CServerConnectDlg::TellLoginProgress(void* context, int code) {
  HWND window = ReportTokenWindow(context);
  if (window != 0) ::PostMessageA(window, WM_LOGIN_REPORT, WPARAM(code), 0);
}

LRESULT CServerConnectDlg::OnLoginReport(WPARAM wParam, LPARAM) {
  switch (int(wParam)) {
    case kLoginStarted: {
      m_progress.SetDlgItemText(IDC_PROGRESS_TEXT, ServerDisplayName(m_loginServer.c_str()).c_str());
      m_progress.ShowWindow(SW_SHOW);
      EnableWindow(FALSE);
      return 0;
    }
    case kLoginAttempt:
      // An attempt of the running log-in: the panel stays, so that OK cannot start another.
      return 0;
    case kLoginDone:
      m_loginRunning = false;
      EnableWindow(TRUE);
      m_progress.ShowWindow(SW_HIDE);
      EndDialog(IDOK);
      return 0;
    default:
      if (int(wParam) == kLoginEnded) m_loginRunning = false;
      m_progress.ShowWindow(SW_HIDE);
      EnableWindow(TRUE);
      return 0;
  }
}

void CServerConnectDlg::OnCancel() {
  // Only a running log-in is stopped: asking with none running would log out of the server the
  // program is connected to. A search ends by its time-out and is no longer listened to.
  if (m_loginRunning) CancelNetworkFunc(0, 0);
  m_loginRunning = false;
  StopListening();
  CHelpDialog::OnCancel();
}

void CServerConnectDlg::OnDestroy() {
  StopListening();
  if (m_progress.m_hWnd != 0) m_progress.DestroyWindow();
  Default();
}
