#include "picture/aux_dll/aux_dll.h"

#include "platform/base/files.h"
#include "platform/ui/ui.h"

namespace {

constexpr char kSplashClass[] = "VrnStartupSplash";
constexpr int kSplashWidth = 320;
constexpr int kSplashHeight = 240;

HWND splash = 0;

LRESULT CALLBACK SplashProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(RGB(214, 222, 232));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterSplashClass() {
  WNDCLASSA existing;
  if (GetClassInfoA(0, kSplashClass, &existing)) return true;
  WNDCLASSA wc{};
  wc.lpfnWndProc = SplashProc;
  wc.lpszClassName = kSplashClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

int CreateStartup(HWND owner, const char* animationFile) {
  if (splash != 0 || animationFile == nullptr || *animationFile == '\0') return 0;
  DWORD attributes = GetFileAttributesA(animationFile);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return 0;
  if (!RegisterSplashClass()) return 0;
  int x = (GetSystemMetrics(SM_CXSCREEN) - kSplashWidth) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - kSplashHeight) / 2;
  splash = CreateWindowExA(WS_EX_TOOLWINDOW, kSplashClass, "", WS_POPUP | WS_BORDER, x, y, kSplashWidth, kSplashHeight,
                           owner, 0, 0, nullptr);
  return splash != 0 ? 1 : 0;
}

int PlayStartup() {
  if (splash == 0) return 0;
  ShowWindow(splash, SW_SHOWNOACTIVATE);
  UpdateWindow(splash);
  return 1;
}

int ProcessStartup() {
  MSG msg;
  while (splash != 0 && PeekMessageA(&msg, splash, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 1;
}

int DestroyStartup() {
  if (splash == 0) return 0;
  DestroyWindow(splash);
  splash = 0;
  return 1;
}
