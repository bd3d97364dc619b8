/*
 * Plays the main program's side of the exchange: Handle takes what the module sends to the host
 * window, while Send carries messages into the module. Start and Resize pump the queue before they
 * return, so a test sees the settled window.
 */
#include "memo/tests/module/memo_host.h"

#include "memo/frame/main_wnd.h"
#include "memo/module/memo_app.h"
#include "memo/view/memo_view_ids.h"

MemoHost::MemoHost(int width, int height)
    : host_(width, height, [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
        return Handle(message, wParam, lParam, answer);
      }) {}

bool MemoHost::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  if (message != WM_COMMAND) return false;
  // Recorded before the command is passed back, so commands caused by that come after it in the
  // list.
  commands.push_back({UINT(LOWORD(wParam)), lParam});
  // The main program switches to the memo pad and passes the command back.
  if (LOWORD(wParam) == kShowMemoCommand) Send(WM_COMMAND, wParam, lParam);
  *answer = 0;
  return true;
}

void MemoHost::Start() {
  host_.SendClientSize();
  Command(kShowMemoCommand);
  Pump();
}

void MemoHost::Resize(int width, int height) {
  host_.Resize(width, height);
  Pump();
}

CMainWnd* MemoHost::Frame() const { return MemoApp().Frame(); }

HWND MemoHost::View() const {
  CMainWnd* frame = Frame();
  return frame != nullptr && frame->View() != nullptr ? frame->View()->m_hWnd : 0;
}
