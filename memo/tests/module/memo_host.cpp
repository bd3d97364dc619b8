#include "memo/tests/module/memo_host.h"

#include "memo/frame/main_wnd.h"
#include "memo/module/memo_app.h"
#include "memo/view/memo_view_ids.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kHostClass[] = "VrnTestMemoHost";
MemoHost* current = nullptr;

const char* HostClass() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kHostClass;
    return RegisterClassA(&wc) != 0;
  }();
  return registered ? kHostClass : nullptr;
}

}  // namespace

MemoHost::MemoHost(int width, int height) {
  current = this;
  host_ = CreateWindowExA(0, HostClass(), "host", WS_POPUP, 0, 0, width, height, 0, 0, 0, nullptr);
  SetWindowLongPtrA(host_, GWLP_WNDPROC, LONG_PTR(&HostProc));
  ShowWindow(host_, SW_SHOW);
}

MemoHost::~MemoHost() {
  WindowProc(host_, WM_DESTROY, 0, 0);
  DestroyWindow(host_);
  current = nullptr;
}

LRESULT CALLBACK MemoHost::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (current == nullptr || current->host_ != window) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_COMMAND) {
    current->commands.push_back({UINT(LOWORD(wParam)), lParam});
    // The main program switches to the memo pad and passes the command back.
    if (LOWORD(wParam) == kShowMemoCommand) WindowProc(window, WM_COMMAND, wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void MemoHost::Start() {
  RECT client;
  GetClientRect(host_, &client);
  Send(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  Command(kShowMemoCommand);
  Pump();
}

void MemoHost::Resize(int width, int height) {
  SetWindowPos(host_, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(host_, &client);
  Send(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  Pump();
}

LRESULT MemoHost::Send(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(host_, message, wParam, lParam); }

void MemoHost::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

CMainWnd* MemoHost::Frame() const { return MemoApp().Frame(); }

HWND MemoHost::View() const {
  CMainWnd* frame = Frame();
  return frame != nullptr && frame->View() != nullptr ? frame->View()->m_hWnd : 0;
}
