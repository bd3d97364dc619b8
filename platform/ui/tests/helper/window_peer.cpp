// The second process of the cross-process window tests: a top-level window that reports what
// reaches it on standard output.
#include <unistd.h>

#include <string>

#include "testsupport/helper_command.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "testsupport/child_process.h"

namespace {

constexpr UINT kPosted = WM_USER + 1;
constexpr UINT kAdd = WM_USER + 2;
constexpr UINT kCallBack = WM_USER + 3;

LRESULT PeerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA: {
      auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      std::string block(static_cast<const char*>(data->lpData), data->cbData);
      WriteParentLine("copydata " + std::to_string(data->dwData) + " " + block);
      return 77;
    }
    case kPosted:
      WriteParentLine("posted " + std::to_string(wParam) + " " + std::to_string(lParam));
      return 0;
    case kAdd:
      return LRESULT(wParam) + lParam;
    case kCallBack:
      // Sends back to the test's window while the test waits for this answer.
      return SendMessageA(HWND(wParam), kAdd, 1, 2) + 100;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

HELPER_COMMAND(window_peer) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PeerProc;
  wc.lpszClassName = "VrnPeerWindow";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "VrnPeerWindow", args.empty() ? "peer" : args[0].c_str(), WS_POPUP,
                              0, 0, 10, 10, 0, 0, 0, nullptr);
  // "--as-user N": from here on the peer acts as another user, as a stranger's program would.
  if (args.size() >= 3 && args[1] == "--as-user") {
    uid_t user = uid_t(std::stoul(args[2]));
    if (setgid(user) != 0 || setuid(user) != 0) return 1;
  }
  WriteParentLine("ready " + std::to_string(hwnd));
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(hwnd);
  return 0;
}
