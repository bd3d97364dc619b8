// After a log-in the frame offers to register on the server what was made for it while logged
// out, under a small window that counts the records; and it blinks the server indicator while
// data travels.
#include <cstdio>

#include "data/server/net_state.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"
#include "main/registration_counter.h"
#include "main/server_registration.h"

namespace {

constexpr UINT kBlinkOnMs = 500;
constexpr UINT kBlinkOffMs = 1000;

}  // namespace

LRESULT CMainWnd::OnServerConnect(WPARAM, LPARAM) {
  if (!HasUnregisteredRecords()) return 0;
  if (::MessageBoxA(m_hWnd, "ｻｰﾊﾞに登録されていないﾃﾞｰﾀが存在しますが、ここでｻｰﾊﾞに登録しますか?", "VRNｻｰﾊﾞとの接続",
                    MB_YESNO) != IDYES) {
    return 0;
  }
  int mode = SetMessageEnable(0);
  EnableWindow(FALSE);
  HWND counter = OpenRegistrationCounter(m_hWnd);
  int failed = RegisterLocalRecords([counter](int handled) { ShowRegistrationCount(counter, handled); });
  EnableWindow(TRUE);
  if (counter != 0) ::DestroyWindow(counter);
  SetMessageEnable(mode);
  if (failed > 0) {
    // The records stay local and are offered again at the next log-in; the user must know.
    char text[256];
    std::snprintf(text, sizeof text, "%d件のﾃﾞｰﾀをｻｰﾊﾞに登録できませんでした。\n次回の接続時に再度登録します。", failed);
    ::MessageBoxA(m_hWnd, text, "VRNｻｰﾊﾞとの接続", MB_OK | MB_ICONEXCLAMATION);
  }
  ReloadWithProgress("", kReloadSchedule | kReloadAddress | kReloadMemo);
  return 0;
}

void CMainWnd::OnStartServerBlink() {
  ShowServerIndicator(TRUE);
  SetTimer(ID_START_SERVER_BLINK, kBlinkOnMs);
  SetTimer(ID_STOP_SERVER_BLINK, kBlinkOffMs);
  ShowServerIndicator(FALSE);
}

void CMainWnd::OnStopServerBlink() {
  ShowServerIndicator(FALSE);
  KillTimer(ID_START_SERVER_BLINK);
  KillTimer(ID_STOP_SERVER_BLINK);
}
