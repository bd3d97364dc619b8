#include "main/main_app.h"

#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/net_client.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/pre_doc.h"
#include "main/pre_view.h"
#include "main/prefs_fields.h"
#include "main/running_instance.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/handle_table.h"
#include "platform/base/modules.h"
#include "platform/base/mutex_object.h"
#include "platform/base/native_path.h"
#include "platform/base/tick_count.h"

CRITICAL_SECTION g_criticalSection;

namespace {

constexpr char kResourceLibrary[] = "vornaprc.Dll";
constexpr char kHelpFile[] = "vornap.chm";
constexpr char kAppPrefsIni[] = "vrn2000.ini";
constexpr int kStartupMutexKind = 3;
constexpr int kMutexWaits = 600;
constexpr DWORD kMutexWaitMs = 500;
constexpr int kDataLibraryTries = 3;
constexpr DWORD kRetryWaitMs = 1000;

// A busy wait, as the start-up waits before the frame exists.
void WaitTicks(DWORD milliseconds) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
  }
}

}  // namespace

CMainApp::CMainApp() : CWinApp("VRN2000") {}

BOOL CMainApp::LoadResourceLibrary() {
  m_resourceLibrary = LoadLibraryA(kResourceLibrary);
  if (m_resourceLibrary == 0) return FALSE;
  AfxSetResourceHandle(m_resourceLibrary);
  return TRUE;
}

HANDLE CMainApp::TakeStartupMutex(BOOL* owned) {
  *owned = FALSE;
  char name[64] = {};
  GetMutexName(kStartupMutexKind, name);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
  if (mutex == 0) return 0;
  for (int i = 0; i < kMutexWaits; ++i) {
    DWORD result = WaitForSingleObject(mutex, kMutexWaitMs);
    // An abandoned mutex is owned as well.
    if (result != WAIT_FAILED && result != WAIT_TIMEOUT) {
      *owned = TRUE;
      break;
    }
  }
  return mutex;
}

BOOL CMainApp::OpenDataLibrary() {
  for (int attempt = 1; attempt <= kDataLibraryTries; ++attempt) {
    if (InitDBFile(kMainProgram)) return TRUE;
    if (attempt < kDataLibraryTries) WaitTicks(kRetryWaitMs);
  }
  // Another main program runs: bring it to the front instead.
  if (HGLOBAL block = ReadAppPrefs(kAppPrefsIni, 0); block != 0) {
    if (const void* prefs = GlobalLock(block); prefs != nullptr) {
      char title[64] = {};
      std::strncpy(title, PrefsTextAt(prefs, app_prefs::kTitle), sizeof title - 1);
      EnumWindows(EnumRunningInstanceProc, reinterpret_cast<LPARAM>(title));
      GlobalUnlock(block);
    }
    GlobalFree(block);
  }
  return FALSE;
}

void CMainApp::PlaceFrame() {
  const void* prefs = GetAppPrefsPtr();
  if (m_pMainWnd == nullptr || prefs == nullptr) return;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!m_pMainWnd->GetWindowPlacement(&placement)) return;
  placement.rcNormalPosition = {GetPrefs(prefs, app_prefs::kWindowLeft), GetPrefs(prefs, app_prefs::kWindowTop),
                                GetPrefs(prefs, app_prefs::kWindowRight), GetPrefs(prefs, app_prefs::kWindowBottom)};
  m_pMainWnd->SetWindowPlacement(&placement);
}

void CMainApp::LogInAtStart() {
  void* data = GetDataPrefsPtr();
  void* app = GetAppPrefsPtr();
  if (data == nullptr || app == nullptr || GetPrefs(data, data_prefs::kLoginAtStart) == 0) return;
  if (IsNetworkEnable()) return;
  char server[64] = {};
  char product[64] = {};
  GetAppName(2, server);
  GetAppName2(0, product);
  char caption[160];
  std::snprintf(caption, sizeof caption, "%sとの自動接続ｴﾗｰ(%s)", server, product);
  MessageBoxA(0,
              "Windowsのﾈｯﾄﾜｰｸが正しくｲﾝｽﾄｰﾙされていないか、\n"
              "もしくは本製品のﾌﾟﾛﾄｺﾙが設定されていないため、\n"
              "ﾈｯﾄﾜｰｸ機能が使用できません。\n"
              "自動接続の設定を解除します。",
              caption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
  SetPrefs(data, data_prefs::kLoginAtStart, 0);
  SetFileDirty(kAllTypes, TRUE);
  std::string path = std::string(PrefsTextAt(app, app_prefs::kDataFolder)) + PrefsTextAt(app, app_prefs::kDataFileName);
  SaveDBFile(kAllTypes, path.c_str(), 0, 0, 0);
}

BOOL CMainApp::InitInstance() {
  if (!LoadResourceLibrary()) return FALSE;
  InitializeCriticalSection(&g_criticalSection);

  BOOL ownsMutex = FALSE;
  HANDLE startupMutex = TakeStartupMutex(&ownsMutex);
  auto releaseMutex = [&] {
    if (startupMutex == 0) return;
    if (ownsMutex) ReleaseMutex(startupMutex);
    CloseHandle(startupMutex);
    startupMutex = 0;
  };

  if (!OpenDataLibrary()) {
    releaseMutex();
    return FALSE;
  }

  m_helpFilePath = SystemPath(ProgramFolder()) + "/" + kHelpFile;

  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CPreDoc), RUNTIME_CLASS(CMainWnd),
                                        RUNTIME_CLASS(CPreView)));
  CCommandLineInfo commandLine;
  if (!ProcessShellCommand(commandLine)) {
    releaseMutex();
    return FALSE;
  }
  PlaceFrame();
  g_mainFrame = dynamic_cast<CMainWnd*>(m_pMainWnd);
  LogInAtStart();
  releaseMutex();
  return TRUE;
}

int CMainApp::ExitInstance() {
  if (m_resourceLibrary != 0) {
    AfxSetResourceHandle(0);
    FreeLibrary(m_resourceLibrary);
    m_resourceLibrary = 0;
  }
  if (!m_helpFilePath.empty()) {
    m_helpFilePath.clear();
    DeleteCriticalSection(&g_criticalSection);
    TerminateDBFile();
    char className[64] = {};
    GetAppWndCalssName(kMainProgram, 0, className);
    UnregisterClassA(className, m_hInstance);
  }
  return CWinApp::ExitInstance();
}
