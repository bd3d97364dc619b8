// The program of the input-method process test: a window with one edit that reports every
// result the desktop's input method confirms in it, with its reading, on standard output
// ("result <hex> reading <hex>", code page 932 bytes).
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/input_method.h"
#include "platform/ui/ui.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

WNDPROC editProcedure = nullptr;

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex.empty() ? "-" : hex;
}

std::string CompositionString(HWND hwnd, DWORD index) {
  HIMC context = ImmGetContext(hwnd);
  char buffer[512];
  LONG n = ImmGetCompositionStringA(context, index, buffer, sizeof buffer);
  ImmReleaseContext(hwnd, context);
  return n > 0 ? std::string(buffer, size_t(n)) : std::string();
}

LRESULT ReportingEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_COMPOSITION && (DWORD(lParam) & GCS_RESULTSTR)) {
    WriteParentLine("result " + Hex(CompositionString(hwnd, GCS_RESULTSTR)) + " reading " +
                    Hex(CompositionString(hwnd, GCS_RESULTREADSTR)));
  }
  return CallWindowProcA(editProcedure, hwnd, message, wParam, lParam);
}

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

HELPER_COMMAND(reading_edit) {
  (void)args;
  WNDCLASSA wc{};
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = "VrnReadingPeer";
  RegisterClassA(&wc);
  HWND frame = CreateWindowExA(0, "VrnReadingPeer", "読み", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 120, 0,
                               0, 0, nullptr);
  HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 280, 24, frame, HMENU(20324),
                              0, nullptr);
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReportingEditProc)));
  SetFocus(edit);
  WriteParentLine("ready " + std::to_string(frame));
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(frame);
  return 0;
}
