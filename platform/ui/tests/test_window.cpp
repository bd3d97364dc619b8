#include "platform/ui/tests/test_window.h"

#include "platform/ui/window_snapshot.h"

namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

std::vector<HWND>& Made() {
  static std::vector<HWND> made;
  return made;
}

LRESULT TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageLog().push_back({hwnd, message, wParam, lParam});
  if (Handler()) {
    std::optional<LRESULT> answer = Handler()(hwnd, message, wParam, lParam);
    if (answer) return *answer;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

std::vector<LoggedMessage>& MessageLog() {
  static std::vector<LoggedMessage> log;
  return log;
}

std::vector<LoggedMessage> Logged(UINT message) {
  std::vector<LoggedMessage> result;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.message == message) result.push_back(m);
  }
  return result;
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

const char* TestWindowClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TestProc;
    wc.cbWndExtra = 16;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnTestWindow";
    RegisterClassA(&wc);
    return "VrnTestWindow";
  }();
  return name;
}

HWND MakeTopLevel(int width, int height, bool clearLog) {
  HWND hwnd = CreateWindowExA(0, TestWindowClass(), "test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                              10, width, height, 0, 0, 0, nullptr);
  // The size asked for is the client area's: the frame and caption lie around it.
  RECT outer, client;
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  MoveWindow(hwnd, 10, 10, width + (outer.right - outer.left) - client.right,
             height + (outer.bottom - outer.top) - client.bottom, TRUE);
  Made().push_back(hwnd);
  if (clearLog) MessageLog().clear();
  return hwnd;
}

HWND MakeChild(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return CreateWindowExA(0, TestWindowClass(), "", WS_CHILD | style, x, y, width, height, parent,
                         HMENU(id), 0, nullptr);
}

void PumpMessages() {
  MSG msg;
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(int(msg.wParam));
        return;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void SnapshotBitmap(HBITMAP bitmap, const std::string& name) {
  BITMAP description{};
  GetObjectA(bitmap, sizeof description, &description);
  HWND window = MakeTopLevel(description.bmWidth, description.bmHeight);
  SetMessageHandler([bitmap](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BITMAP b{};
    GetObjectA(bitmap, sizeof b, &b);
    BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    EndPaint(hwnd, &paint);
    return 0;
  });
  RECT client;
  GetClientRect(window, &client);
  SetWindowPos(window, 0, 0, 0, description.bmWidth + (description.bmWidth - client.right),
               description.bmHeight + (description.bmHeight - client.bottom), SWP_NOMOVE | SWP_NOZORDER);
  InvalidateRect(window, nullptr, TRUE);
  SnapshotWindow(window, name);
  DestroyWindow(window);
  SetMessageHandler(nullptr);
}

void ResetTestWindows() {
  SetMessageHandler(nullptr);
  for (HWND hwnd : Made()) {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  Made().clear();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
  }
  MessageLog().clear();
}
