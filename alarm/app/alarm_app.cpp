/*
 * Starts the alarm program in a fixed order and undoes it at exit. A running instance is looked
 * for first; then come the mutex, the progress dialog, the data library, the year check and the
 * main frame. From the progress dialog on, each way out of the start-up passes through one common
 * ending, which closes the dialog and frees the mutex.
 */
#include "alarm/app/alarm_app.h"

#include <cstring>

#include "alarm/app/about_box.h"
#include "alarm/app/startup_progress_dlg.h"
#include "alarm/fire/alarm_displays.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "alarm/frame/program_windows.h"
#include "data/settings/alarm_prefs.h"
#include "data/core/program_kind.h"
#include "data/library_frame.h"
#include "data/settings/program_names.h"
#include "platform/afx/window_classes.h"
#include "platform/base/folders.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "platform/base/process_identity.h"
#include "platform/base/system_time.h"
#include "platform/ui/icons.h"
#include "platform/ui/ui.h"
#include "util/startup_mutex.h"

namespace {

constexpr char kHelpFile[] = "VRNALRM.CHM";

// Empties the message queue by hand, since the main loop is not running yet and the progress
// dialog could not paint otherwise.
void PumpWaiting() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

void FindClockWindows(const CMainFrame& frame) {
  char name[64] = {};
  GetAppName(kAlarmProgram, name);
  const std::string stopwatch = std::string(name) + " StopWatch";
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  for (HWND window : ProgramWindows()) {
    // The work window stands in for the foreground only while the menu is open.
    if (window == frame.WorkWindow()) continue;
    if (::IsWindowVisible(window)) {
      ::SetForegroundWindow(window);
      continue;
    }
    char title[128] = {};
    ::GetWindowTextA(window, title, sizeof title);
    // Windows are told apart by title alone: the stopwatch's is the program name followed by "
    // StopWatch".
    if (stopwatch == title || (frame.ClockHidden() && std::string(clockTitle) == title)) continue;
    ::ShowWindow(window, SW_SHOW);
  }
}

BEGIN_MESSAGE_MAP(CAlarmApp, CWinApp)
  ON_COMMAND(ID_APP_ABOUT_ALARM, OnAppAbout)
END_MESSAGE_MAP()

CAlarmApp::CAlarmApp() : CWinApp("vrnalrm") {}

void CAlarmApp::OnAppAbout() { ShowAboutBox(m_pMainWnd); }

// CS_DBLCLKS makes Windows report double clicks to windows of this class. The registered name is
// kept through SetProgramWindowClass, and the main frame is created with it.
BOOL CAlarmApp::InitApplication() {
  HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(int(IDI_ALARM)));
  SetProgramWindowClass(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ::LoadCursorA(0, LPCSTR(IDC_ARROW)),
                                            HBRUSH(GetStockObject(WHITE_BRUSH)), icon));
  return TRUE;
}

// Posting the message, rather than sending it, keeps this process from waiting for the other one.
bool CAlarmApp::RaiseRunningInstance(const char* title) {
  HWND running = ::FindWindowA(nullptr, title);
  DWORD process = 0;
  // A window of that title in another user's process is not this program's.
  if (running == 0 || GetWindowThreadProcessId(running, &process) == 0 || !IsProcessOfThisSession(process))
    return false;
  ::SetForegroundWindow(running);
  ::PostMessageA(running, WM_ALARM_TRAYNOTIFY, 0, WM_LBUTTONDOWN);
  return true;
}

BOOL CAlarmApp::InitInstance() {
  InitApplication();
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  if (RaiseRunningInstance(alarmTitle)) return FALSE;

  StartupMutex startupMutex;
  CStartupProgressDlg progress;
  progress.Create(IDD_STARTUP_PROGRESS);
  progress.ShowWindow(SW_SHOW);
  PumpWaiting();
  SetStartupProgress(0);
  auto endStartUp = [&] {
    SetStartupProgress(100);
    progress.DestroyWindow();
    startupMutex.Release();
  };

  // Set before the library is tried, so ExitInstance calls TerminateDBFile even after a failed
  // InitDBFile, but not after the early return above.
  m_started = true;
  if (!InitDBFile(kAlarmProgram)) {
    RaiseRunningInstance(alarmTitle);
    endStartUp();
    return FALSE;
  }
  SetPendingAlarmDisplays(0);

  SYSTEMTIME now{};
  GetSystemTime(&now);
  // Both limits are included. The year is read in UTC: at 08:00 on 1 January 2032 in Japan it is
  // still 23:00 on 31 December 2031, and the program starts.
  if (now.wYear < kFirstUsableYear || now.wYear > kLastUsableYear) {
    MessageBeep(MB_ICONEXCLAMATION);
    char caption[64] = {};
    GetAppName(kAlarmProgram, caption);
    ::MessageBoxA(0,
                  "日付が２０３２年以降のためご使用できません。\n対応範囲は１９８８年から２０３１年までです。",
                  caption, MB_OK | MB_ICONWARNING);
    endStartUp();
    return FALSE;
  }

  SetStartupProgress(10);
  m_helpFilePath = SystemPath(ProgramFolder()) + "/" + kHelpFile;
  // This points into the string's own buffer, so the string must not change while the pointer is
  // in use; ExitInstance resets the two together.
  m_pszHelpFilePath = m_helpFilePath.c_str();
  SetStartupProgress(20);
  auto* frame = new CMainFrame;
  SetStartupProgress(30);
  if (!frame->Create(ProgramWindowClass().c_str(), alarmTitle, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault)) {
    endStartUp();
    return FALSE;
  }
  // Set only after the frame's window exists; the about box takes it as its parent.
  m_pMainWnd = frame;

  SetStartupProgress(100);
  // Without a notification area the minimised frame stands for the icon in the task bar.
  if (frame->IsIconAdded()) {
    frame->ShowWindow(SW_HIDE);
  } else {
    frame->ShowWindow(SW_SHOWMINIMIZED);
    FindClockWindows(*frame);
  }
  frame->UpdateWindow();
  endStartUp();
  return TRUE;
}

int CAlarmApp::ExitInstance() {
  if (m_started) {
    TerminateDBFile();
    m_started = false;
  }
  m_helpFilePath.clear();
  m_pszHelpFilePath = nullptr;
  char className[64] = {};
  GetAppWndCalssName(kAlarmProgram, 1, className);
  WNDCLASSA registered{};
  // The class is looked up first, so a run that never registered it skips the removal.
  if (GetClassInfoA(AfxGetInstanceHandle(), className, &registered)) UnregisterClassA(className, AfxGetInstanceHandle());
  return CWinApp::ExitInstance();
}
