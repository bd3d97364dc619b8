/*
 * Builds the alarm program's hidden main window and turns icon clicks, timers and session messages
 * into calls on the other methods. PreCreateWindow supplies the window class, then OnCreate adds
 * the notification icon, chooses the target files and starts the tick, which runs on the clock
 * window or, without one, on the frame. Timer messages to the frame end in OnClockTick, and icon
 * or title-bar clicks end in a menu or in raised windows. Both ways of ending save through
 * PrepareExit and then post WM_CLOSE, and OnDestroy undoes what OnCreate set up.
 */
#include "alarm/frame/main_frame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "alarm/fire/alarm_displays.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/program_windows.h"
#include "data/core/program_kind.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/data_file_ops.h"
#include "platform/base/message_box.h"
#include "platform/base/threads.h"
#include "data/core/sjis_bytes.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/icons.h"
#include "platform/ui/menus.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/resource_menus.h"
#include "platform/ui/ui.h"
#include "util/vrnutl.h"

namespace {

constexpr char kWorkWindowTitle[] = "Tessavornalium Clock Wk";
constexpr int kToolMenu = 1;
constexpr int kDeskMemoMenu = 3;
constexpr int kDeskMailMenu = 4;
constexpr size_t kTipBytes = 63;

std::string g_programWindowClass;

const AlermPrefs* AlarmPreferences() { return static_cast<const AlermPrefs*>(GetAlermPrefsPtr()); }


// The icon is loaded unshared, so the caller must destroy it. Both callers do so right after
// Shell_NotifyIconA, which keeps a copy of its own.
HICON LoadTrayIcon() {
  return HICON(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(int(IDI_ALARM)), IMAGE_ICON, 16, 16, 0));
}

}  // namespace

const std::string& ProgramWindowClass() { return g_programWindowClass; }
void SetProgramWindowClass(const std::string& name) { g_programWindowClass = name; }

std::vector<HWND> ProgramWindows() {
  struct Walk {
    std::vector<HWND> windows;
    DWORD thread;
  } walk{{}, GetCurrentThreadId()};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* w = reinterpret_cast<Walk*>(param);
        char name[128] = {};
        GetClassNameA(window, name, sizeof name);
        // The class name alone would also match the windows of another running copy of the
        // program, so the owning thread must match too.
        if (GetWindowThreadProcessId(window, nullptr) == w->thread && ProgramWindowClass() == name)
          w->windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  return walk.windows;
}


// Only the lowest bit counts: 0x03 means hidden and 0x02 means shown. Preferences that can't be
// had count as shown.
BOOL CMainFrame::IsClockHidden() {
  const AlermPrefs* prefs = AlarmPreferences();
  return prefs != nullptr && (prefs->clockHidden & 0x01) != 0;
}

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowDefault)
  ON_WM_ENDSESSION()
  ON_WM_QUERYENDSESSION()
  ON_WM_NCRBUTTONDOWN()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_NCLBUTTONDBLCLK()
  ON_MESSAGE(WM_QUERYOPEN, OnQueryOpen)
  ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClkDefault)
  ON_WM_TIMER()
  ON_COMMAND(ID_APP_EXIT_ALARM, OnAppExit)
  ON_COMMAND(ID_HELP_ALARM, OnHelpContents)
  ON_COMMAND(ID_ALARM_TARGET_FILE, OnAlarmTargetFile)
  ON_COMMAND(ID_CLOCK_SHOW, OnClockShow)
  ON_COMMAND(ID_CLOCK_SETTINGS, OnClockSettings)
  ON_MESSAGE(WM_ALARM_TRAYNOTIFY, OnTrayNotify)
  ON_WM_COPYDATA()
  ON_MESSAGE(WM_ALARM_COLLECT, OnAlarmCollect)
  ON_MESSAGE(WM_ALARM_CLOSED, OnAlarmClosed)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  // One call yields both titles, but only the clock's is kept. OnCreate uses it as the icon's tip.
  GetAlarmWndTitle(alarmTitle, clockTitle);
  m_clockTitle = clockTitle;
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.style = WS_CAPTION | FWS_ADDTOTITLE;
  // The base class runs first because it fills in cs.lpszClass, the class that is copied below
  // under the program's own name.
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  char className[64] = {};
  GetAppWndCalssName(kAlarmProgram, 1, className);
  WNDCLASSA existing{};
  // Registering a name twice fails, so a class that already exists under this name is used as it
  // stands.
  if (!GetClassInfoA(AfxGetInstanceHandle(), className, &existing)) {
    WNDCLASSA copy{};
    if (cs.lpszClass != nullptr) GetClassInfoA(AfxGetInstanceHandle(), cs.lpszClass, &copy);
    copy.lpszClassName = className;
    copy.hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(int(IDI_ALARM)));
    if (copy.lpfnWndProc == nullptr) copy.lpfnWndProc = DefWindowProcA;
    if (!RegisterClassA(&copy)) return FALSE;
  }
  // cs.lpszClass is read after this function has returned, so the name must not stay in the local
  // buffer.
  static char registered[64];
  std::memcpy(registered, className, sizeof registered);
  cs.lpszClass = registered;
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCTA create) {
  SetStartupProgress(30);
  if (CFrameWnd::OnCreate(create) == -1) return -1;
  SetWindowHandle(m_hWnd);
  NOTIFYICONDATAA icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = m_hWnd;
  icon.uID = kAlarmIconId;
  icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  icon.uCallbackMessage = WM_ALARM_TRAYNOTIFY;
  icon.hIcon = LoadTrayIcon();
  CopyTextCut(icon.szTip, m_clockTitle.c_str(), kTipBytes + 1);
  // The result decides whether later clicks modify the icon and whether OnDestroy removes it.
  m_bIconAdded = Shell_NotifyIconA(NIM_ADD, &icon);
  if (icon.hIcon != 0) DestroyIcon(icon.hIcon);
  SetStartupProgress(40);
  // The targets are set before any timer starts, because a collection with an empty current target
  // returns without doing anything.
  SetTargetsAtStart();
  SetStartupProgress(50);
  SetStartupProgress(60);
  // The clock's timer is the program's tick; without a clock the frame keeps one of its own.
  if (!CreateClock()) SetTimer(kClockTimer, kClockTimerMs, nullptr);
  // Created without WS_VISIBLE, so it stays hidden. It shares the program's window class and
  // therefore turns up in ProgramWindows, where BringAllToFront has to leave it out.
  m_workWindow = CreateWindowExA(WS_EX_TOOLWINDOW, ProgramWindowClass().c_str(), kWorkWindowTitle,
                                 WS_POPUP | WS_THICKFRAME, 0, 0, 100, 100, m_hWnd, 0, AfxGetInstanceHandle(), nullptr);
  SetStartupProgress(70);
  if (m_wndClock.m_hWnd != 0) m_wndClock.SetFocus();
  m_bModalOpen = FALSE;
  SetStartupProgress(80);
  SetStartupProgress(90);
  return 0;
}

void CMainFrame::OnDestroy() {
  // The timers go first so that no further tick is started while the windows are being taken down.
  // Killing a timer that was never set does no harm.
  KillTimer(kClockTimer);
  KillTimer(kMinuteStartTimer);
  Default();
  if (m_bIconAdded) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = m_hWnd;
    icon.uID = kAlarmIconId;
    Shell_NotifyIconA(NIM_DELETE, &icon);
    m_bIconAdded = FALSE;
  }
  if (m_wndClock.m_hWnd != 0 && ::IsWindow(m_wndClock.m_hWnd)) m_wndClock.DestroyWindow();
  // The frame owns this window, and Windows destroys owned windows with their owner, so the handle
  // may already be dead.
  if (m_workWindow != 0 && ::IsWindow(m_workWindow)) ::DestroyWindow(m_workWindow);
  m_workWindow = 0;
}

// Goes straight to the Windows default procedure, so the frame class's own handling of the message
// is passed over.
LRESULT CMainFrame::OnShowWindowDefault(WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(m_hWnd, WM_SHOWWINDOW, wParam, lParam);
}

LRESULT CMainFrame::OnLButtonDblClkDefault(WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(m_hWnd, WM_LBUTTONDBLCLK, wParam, lParam);
}

// FALSE refuses the request to restore the window from its minimized state.
LRESULT CMainFrame::OnQueryOpen(WPARAM, LPARAM) { return FALSE; }

void CMainFrame::ShowTrayMenu(int subMenu, BOOL foreground) {
  HMENU menu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(int(IDR_ALARM_MENU)));
  if (menu == 0) return;
  // The tool flag outranks the argument: ShowTrayMenu(4, 0) still opens sub-menu 1 while the flag
  // is set. With no flag and 0 passed, the mail menu is taken only if a mail box is logged in and
  // idle. The flag is not reset here.
  int index = m_bMenuFromTool ? kToolMenu
              : subMenu != 0  ? subMenu
              : (!m_strMailBox.empty() && m_nMailState == 0) ? kDeskMailMenu
                                                             : kDeskMemoMenu;
  HMENU popup = GetSubMenu(menu, index);
  if (popup != 0) {
    ModifyMenuA(popup, ID_CLOCK_SHOW, MF_BYCOMMAND | MF_STRING, ID_CLOCK_SHOW,
                IsClockHidden() ? "時計の表示(&H)" : "時計の消去(&H)");
    // A menu opened from a notification icon does not close on a click elsewhere unless the
    // program holds the foreground.
    if (foreground == 1 && m_workWindow != 0) ::SetForegroundWindow(m_workWindow);
    POINT at{};
    GetCursorPos(&at);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
  }
  // The chosen command reaches the frame as a WM_COMMAND message of its own, so the menu is no
  // longer needed by then.
  DestroyMenu(menu);
}

// A double click arrives as a button-down first, so BringToFront has already run by the time
// BringAllToFront is called.
LRESULT CMainFrame::OnTrayNotify(WPARAM, LPARAM lParam) {
  UINT mouse = UINT(lParam);
  if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = m_hWnd;
    icon.uID = kAlarmIconId;
    icon.uFlags = NIF_ICON;
    icon.hIcon = LoadTrayIcon();
    if (m_bIconAdded) Shell_NotifyIconA(NIM_MODIFY, &icon);
    if (icon.hIcon != 0) DestroyIcon(icon.hIcon);
  }
  if (mouse == WM_RBUTTONDOWN) {
    // While the target-file dialog is open the menu is withheld, so no command can be started on
    // top of it from here.
    if (!m_bModalOpen) {
      m_bMenuFromTool = TRUE;
      ShowTrayMenu(0, 1);
    }
  } else if (mouse == WM_LBUTTONDOWN) {
    BringToFront();
  } else if (mouse == WM_LBUTTONDBLCLK) {
    BringAllToFront();
  }
  return 0;
}

void CMainFrame::OnNcRButtonDown(UINT, CPoint) {
  m_bMenuFromTool = TRUE;
  ShowTrayMenu(0, 0);
}

void CMainFrame::OnNcLButtonDown(UINT, CPoint) { BringToFront(); }

void CMainFrame::OnNcLButtonDblClk(UINT, CPoint) { BringAllToFront(); }

void CMainFrame::BringToFront() {
  // The stopwatch comes with its own window; until then a hidden clock raises nothing.
  if (!IsClockHidden() && m_wndClock.m_hWnd != 0) ::SetForegroundWindow(m_wndClock.m_hWnd);
  ::SetForegroundWindow(m_hWnd);
  ::SetActiveWindow(m_hWnd);
  FocusAfterRaise();
}

void CMainFrame::BringAllToFront() {
  // The list runs from the topmost window down. Raising it in reverse keeps the order: A, B, C are
  // raised as C, B, A and A ends on top. A handle may die on the way, hence the IsWindow test.
  std::vector<HWND> windows = ProgramWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (::IsWindow(*it) && *it != m_workWindow) ::SetForegroundWindow(*it);
  FocusAfterRaise();
}

void CMainFrame::FocusAfterRaise() {
  // Focus goes to the window directly above the frame in the stacking order, or to the frame
  // itself when there is none or it is disabled.
  HWND above = ::GetWindow(m_hWnd, GW_HWNDPREV);
  ::SetFocus(above != 0 && ::IsWindowEnabled(above) ? above : m_hWnd);
}

void CMainFrame::OnAppExit() {
  if (PendingAlarmDisplays() > 0) {
    MessageBeep(0);
    return;
  }
  if (m_nMailState != 0) {
    ::MessageBoxA(m_hWnd, "現在ﾃﾞｽｸﾒｰﾙﾎﾞｯｸｽと通信中です。\r\nしばらく待ってから再度終了してください。", "dazi&zododu",
                  MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The clock's placement is read from its window, so it is stored before the close is posted.
  PrepareExit();
  PostMessage(WM_CLOSE);
}

void CMainFrame::PrepareExit() {
  // The desk memos and the desk-mail logout are saved here once the windows that hold them
  // exist; the preferences are written at the library's end.
  StoreClockPlacement();
}

BOOL CMainFrame::OnQueryEndSession() {
  // If the base class refuses, nothing is saved. If the session goes on after all, only the
  // placement has been stored and the program keeps running.
  if (!CFrameWnd::OnQueryEndSession()) return FALSE;
  PrepareExit();
  return TRUE;
}

void CMainFrame::OnEndSession(BOOL ending) {
  CFrameWnd::OnEndSession(ending);
  // The session ends: the program ends with it, in order, as after its close command.
  if (ending) PostMessage(WM_CLOSE);
}

void CMainFrame::OnHelpContents() {
  CWinApp* app = AfxGetApp();
  WinHelp(m_hWnd, app != nullptr ? app->m_pszHelpFilePath : nullptr, 3, 0);
}

void CMainFrame::OnTimer(UINT_PTR id) {
  if (id == kMinuteStartTimer) {
    // The second's tick goes on from the minute's beginning.
    KillTimer(kMinuteStartTimer);
    // Restarted before OnClockTick runs, since that call may swap the timers again. At 59.400
    // seconds, for instance, 600 ms remain, and the minute timer is set to 601 ms.
    SetTimer(kClockTimer, kClockTimerMs, nullptr);
  }
  if (id == kClockTimer || id == kMinuteStartTimer) OnClockTick();
}

LRESULT CMainFrame::OnAlarmClosed(WPARAM, LPARAM) {
  AlarmDisplayClosed();
  return 0;
}
