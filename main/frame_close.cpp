// The program's shut-down: closing the frame, the desktop session's end, and what the frame
// gives back when it is destroyed.
#include <cstdio>

#include "data/core/record_type_numbers.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/date_time_thread.h"
#include "main/main_wnd.h"

void CMainWnd::OnClose() {
  if (!SaveModified()) return;
  NotifyAlarmProgram(0, FALSE);
  CFrameWnd::OnClose();
}

BOOL CMainWnd::OnQueryEndSession() {
  if (!IsWindowEnabled()) {
    // A modal dialog or a long operation runs: nothing may end under it.
    char product[64] = {};
    GetAppName2(0, product);
    char text[256];
    std::snprintf(text, sizeof text, "Windowsの終了またはﾛｸﾞｵﾌする場合は、%sを終了させてください。", product);
    MessageBoxA(m_hWnd, text, "警告", MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  if (!CFrameWnd::OnQueryEndSession()) return FALSE;
  // The session ends only when nothing is lost: a cancelled or failed save keeps it running.
  if (!SaveModified()) return FALSE;
  NotifyAlarmProgram(0, FALSE);
  CFrameWnd::OnClose();
  return TRUE;
}

void CMainWnd::OnDestroy() {
  // The clock draws no more before anything it shows goes.
  if (m_clockThread != nullptr) m_clockThread->Stop();
  m_clockThread = nullptr;
  for (UINT command = ID_ON_DEMAND_FIRST; command <= ID_ON_DEMAND_LAST; ++command) {
    int type = FindModuleByCommand(command);
    if (type >= 0 && IsModuleKind(type, kOnDemandKind)) CloseOnDemandModule(type);
  }
  if (IsModuleLoaded(kCommunicationModule)) {
    CloseCommunicationModule();
    SetActiveWindow();
  }
  for (int type : {kScheduleModule, kAddressModule, kMemoModule}) {
    if (!IsModuleLoaded(type)) continue;
    SendToModule(type, m_hWnd, WM_DESTROY, 0, 0);
    UnloadModule(type);
  }

  if (auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr()); app != nullptr) {
    RECT rect;
    if (!IsIconic() && !IsZoomed()) {
      GetWindowRect(&rect);
    } else {
      WINDOWPLACEMENT placement{};
      placement.length = sizeof placement;
      GetWindowPlacement(&placement);
      rect = placement.rcNormalPosition;
    }
    app->windowRect[0] = rect.left;
    app->windowRect[1] = rect.top;
    app->windowRect[2] = rect.right;
    app->windowRect[3] = rect.bottom;
  }
  PlayExitEffect();
  LogOutAtEnd();
  NotifyAlarmProgram(0x7FFF, FALSE);
  CloseDataFile();
  KillTimer(1);
  Default();
}
