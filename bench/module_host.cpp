#include "bench/module_host.h"

#include "data/settings/prefs_handles.h"
#include "platform/afx/ctime.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_prefs.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

HWND host = 0;

}  // namespace

LRESULT ModuleMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(host, message, wParam, lParam); }

void PumpModule() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void StartModuleHost(int year, int month, int day) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "VrnBenchHost";
  RegisterClassA(&wc);
  host = CreateWindowExA(0, "VrnBenchHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, 0, 0, 0, nullptr);
  ShowWindow(host, SW_SHOW);
  RECT client;
  GetClientRect(host, &client);
  ModuleMessage(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  ModuleMessage(WM_COMMAND, kFileOpenCommand, 0);
  ModuleMessage(WM_MODULE_FINDBYNAME, 1, LPARAM(CTime(year, month, day, 0, 0, 0).GetTime()));
  PumpModule();
}

void StopModuleHost() {
  ModuleMessage(WM_DESTROY);
  DestroyWindow(host);
}

void ShowModuleView(int view, UINT command) {
  void* prefs = GetDataPrefsPtr();
  WritePrefs(prefs, screen_prefs::kActiveFunction, 1);
  WritePrefs(prefs, screen_prefs::kScheduleView, view);
  ModuleMessage(WM_COMMAND, command, 0);
  RedrawWindow(host, nullptr, 0, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpModule();
}
