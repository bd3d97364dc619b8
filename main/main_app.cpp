/*
 * Starts and ends the main program. InitInstance loads the resource library first, because the
 * document template and the frame take their resources from it, then opens the data library and
 * lets the shell command create document, frame and view. The frame is placed and logged in before
 * the start-up mutex is released. ExitInstance undoes this, using m_helpFilePath as the mark that
 * start-up got past the data library.
 */
#include "main/main_app.h"

#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/net_client.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/pre_doc.h"
#include "main/pre_view.h"
#include "main/running_instance.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/handle_table.h"
#include "platform/base/modules.h"
#include "platform/base/mutex_object.h"
#include "platform/base/native_path.h"
#include "platform/base/tick_count.h"
#include "util/startup_mutex.h"

CRITICAL_SECTION g_criticalSection;

namespace {

constexpr char kResourceLibrary[] = "vornaprc.Dll";
constexpr char kHelpFile[] = "vornap.chm";
constexpr char kAppPrefsIni[] = "vrn2000.ini";
constexpr int kDataLibraryTries = 3;
constexpr DWORD kRetryWaitMs = 1000;

// A busy wait, as the start-up waits before the frame exists.
void WaitTicks(DWORD milliseconds) {
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x000000E8
  // it gives 488.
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

BOOL CMainApp::OpenDataLibrary() {
  for (int attempt = 1; attempt <= kDataLibraryTries; ++attempt) {
    if (InitDBFile(kMainProgram)) return TRUE;
    // No wait follows the last try, so three failures cost about two seconds of waiting.
    if (attempt < kDataLibraryTries) WaitTicks(kRetryWaitMs);
  }
  // Another main program runs: bring it to the front instead.
  if (HGLOBAL block = ReadAppPrefs(kAppPrefsIni, 0); block != 0) {
    if (const auto* prefs = static_cast<const AppPrefs*>(GlobalLock(block)); prefs != nullptr) {
      // The extra zero byte ends the title even when the product name fills its whole field.
      char title[sizeof prefs->productName + 1] = {};
      std::memcpy(title, prefs->productName, sizeof prefs->productName);
      EnumWindows(EnumRunningInstanceProc, reinterpret_cast<LPARAM>(title));
      GlobalUnlock(block);
    }
    GlobalFree(block);
  }
  return FALSE;
}

void CMainApp::PlaceFrame() {
  const auto* prefs = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (m_pMainWnd == nullptr || prefs == nullptr) return;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!m_pMainWnd->GetWindowPlacement(&placement)) return;
  // The other placement values stay as they were read, so a maximized frame stays maximized and
  // gets this rectangle when restored.
  placement.rcNormalPosition = {prefs->windowRect[0], prefs->windowRect[1],
                                prefs->windowRect[2], prefs->windowRect[3]};
  m_pMainWnd->SetWindowPlacement(&placement);
}

BOOL CMainApp::InitInstance() {
  if (!LoadResourceLibrary()) return FALSE;
  InitializeCriticalSection(&g_criticalSection);

  StartupMutex startupMutex;
  auto releaseMutex = [&] { startupMutex.Release(); };

  if (!OpenDataLibrary()) {
    releaseMutex();
    return FALSE;
  }

  m_helpFilePath = SystemPath(ProgramFolder()) + "/" + kHelpFile;

  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CPreDoc), RUNTIME_CLASS(CMainWnd),
                                        RUNTIME_CLASS(CPreView)));
  // The object is left at its defaults, which ask for a new document; the path the program was
  // started with stays in m_commandLine.
  CCommandLineInfo commandLine;
  if (!ProcessShellCommand(commandLine)) {
    releaseMutex();
    return FALSE;
  }
  PlaceFrame();
  g_mainFrame = dynamic_cast<CMainWnd*>(m_pMainWnd);
  if (g_mainFrame != nullptr) g_mainFrame->LogInAtStart();
  releaseMutex();
  return TRUE;
}

int CMainApp::ExitInstance() {
  if (m_resourceLibrary != 0) {
    // The handle is reset before the library goes, so that no resource lookup uses an unloaded
    // module.
    AfxSetResourceHandle(0);
    FreeLibrary(m_resourceLibrary);
    m_resourceLibrary = 0;
  }
  if (!m_helpFilePath.empty()) {
    // Clearing the mark keeps a second call from deleting the critical section again.
    m_helpFilePath.clear();
    DeleteCriticalSection(&g_criticalSection);
    TerminateDBFile();
    char className[64] = {};
    GetAppWndCalssName(kMainProgram, 0, className);
    // PreCreateWindow registered the frame's window class under this same name.
    UnregisterClassA(className, m_hInstance);
  }
  return CWinApp::ExitInstance();
}
