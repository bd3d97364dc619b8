#include "testsupport/module_host_window.h"

#include <map>
#include <utility>

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr char kHostClass[] = "VrnTestModuleHost";

const char* HostClass() {
  static bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kHostClass;
    return RegisterClassA(&wc) != 0;
  }();
  return registered ? kHostClass : nullptr;
}

// The hosts by their windows: a message that comes after its host went is left to the default.
std::map<HWND, ModuleHostWindow::Handler*>& Hosts() {
  static std::map<HWND, ModuleHostWindow::Handler*> hosts;
  return hosts;
}

}  // namespace

ModuleHostWindow::ModuleHostWindow(int width, int height, Handler handler) : handler_(std::move(handler)) {
  window_ = CreateWindowExA(0, HostClass(), "host", WS_POPUP, 0, 0, width, height, 0, 0, 0, nullptr);
  Hosts()[window_] = &handler_;
  SetWindowLongPtrA(window_, GWLP_WNDPROC, LONG_PTR(&HostProc));
  ShowWindow(window_, SW_SHOW);
}

ModuleHostWindow::~ModuleHostWindow() {
  WindowProc(window_, WM_DESTROY, 0, 0);
  Hosts().erase(window_);
  DestroyWindow(window_);
}

LRESULT CALLBACK ModuleHostWindow::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = Hosts().find(window);
  LRESULT answer = 0;
  if (found != Hosts().end() && *found->second && (*found->second)(message, wParam, lParam, &answer)) return answer;
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT ModuleHostWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return WindowProc(window_, message, wParam, lParam);
}

void ModuleHostWindow::SendClientSize() const {
  RECT client;
  GetClientRect(window_, &client);
  Send(WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
}

void ModuleHostWindow::Resize(int width, int height) const {
  SetWindowPos(window_, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  SendClientSize();
}

void ModuleHostWindow::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (WindowProc(0, 0, 0, LPARAM(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
