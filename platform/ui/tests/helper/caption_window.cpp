// The second process of the caption tests on a real X server: a top-level window with a caption,
// its buttons and a sizing frame, which says on standard output whether a window manager runs,
// when a press begins to move or size it, and, whenever it is moved or sized, its state and its
// window rectangle in screen coordinates.
#include <string>
#include <thread>

#include "platform/ui/message_queue.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_manager.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

void ReportPlace(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  const char* state = IsIconic(hwnd) ? "minimized" : IsZoomed(hwnd) ? "maximized" : "normal";
  WriteParentLine(std::string("placed ") + state + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                  std::to_string(r.right) + " " + std::to_string(r.bottom));
}

LRESULT CaptionProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
    case WM_MOVE:
      ReportPlace(hwnd);
      break;
    case WM_SYSCOMMAND:
      // A press on the caption or the frame begins a move or a size: the test moves the mouse
      // only after this line. A window manager takes its start from the mouse as the request
      // is made, so the line follows the request; the layer's own loop returns only when the
      // button is let go, so the line comes first.
      if ((wParam & 0xFFF0) == SC_MOVE || (wParam & 0xFFF0) == SC_SIZE) {
        if (!WindowManagerPresent()) WriteParentLine("following");
        LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (WindowManagerPresent()) WriteParentLine("following");
        return result;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

// Arguments: the window's title, then its left, top, width and height.
HELPER_COMMAND(caption_window) {
  if (args.size() < 5) return 2;
  WNDCLASSA wc{};
  wc.lpfnWndProc = CaptionProc;
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "VrnCaptionWindow";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "VrnCaptionWindow", args[0].c_str(), WS_OVERLAPPEDWINDOW, std::stoi(args[1]),
                              std::stoi(args[2]), std::stoi(args[3]), std::stoi(args[4]), 0, 0, 0, nullptr);
  if (hwnd == 0) return 1;
  WriteParentLine(std::string("ready ") + (WindowManagerPresent() ? "managed" : "bare"));
  ShowWindow(hwnd, SW_SHOW);
  // "close" on standard input closes the window, as its close button does.
  std::thread([hwnd] {
    for (std::string line = ReadParentLine(); !line.empty(); line = ReadParentLine()) {
      if (line == "close") PostMessageA(hwnd, WM_CLOSE, 0, 0);
    }
  }).detach();
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EndApplication();  // as a program ends: Qt gives back what it holds
  return 0;
}
