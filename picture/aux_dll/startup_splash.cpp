/*
 * Keeps at most one splash window with an animation control inside it, both held in file-wide
 * handles that the four exported calls share. Creating opens the clip and sizes the window but
 * leaves it hidden; playing shows it and starts the clip. The caller must then keep calling
 * ProcessStartup so that waiting messages are handled, and finally destroy the splash before
 * another can be made.
 */
#include "picture/aux_dll/aux_dll.h"

#include "platform/base/files.h"
#include "platform/ui/ui.h"

namespace {

constexpr char kSplashClass[] = "VrnStartupSplash";
constexpr int kAnimationId = 1;

HWND splash = 0;
HWND animation = 0;

bool RegisterSplashClass() {
  WNDCLASSA existing;
  // Registering the same class twice fails, and a new splash may be made after an earlier one was
  // destroyed.
  if (GetClassInfoA(0, kSplashClass, &existing)) return true;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  wc.lpszClassName = kSplashClass;
  return RegisterClassA(&wc) != 0;
}

void Forget() {
  splash = 0;
  animation = 0;
}

}  // namespace

int CreateStartup(HWND owner, const char* animationFile) {
  if (splash != 0 || animationFile == nullptr || *animationFile == '\0') return 0;
  DWORD attributes = GetFileAttributesA(animationFile);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return 0;
  if (!RegisterSplashClass()) return 0;
  splash = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kSplashClass, "", WS_POPUP | WS_BORDER, 0, 0, 1, 1, owner, 0,
                           0, nullptr);
  if (splash == 0) return 0;
  // The control takes the clip's size; the window is made to hold it, in the screen's middle.
  animation = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, splash,
                              HMENU(uintptr_t(kAnimationId)), 0, nullptr);
  // If the clip cannot be opened, destroying the splash takes its child with it; the handles must
  // be cleared too, or later calls would believe a splash exists.
  if (animation == 0 || !SendMessageA(animation, ACM_OPEN, 0, LPARAM(animationFile))) {
    DestroyWindow(splash);
    Forget();
    return 0;
  }
  RECT clip;
  GetWindowRect(animation, &clip);
  // A clip of 320 by 240 with borders of 1 gives a window of 322 by 242, placed at 351, 263 on a
  // 1024 by 768 screen.
  int width = clip.right - clip.left + 2 * GetSystemMetrics(SM_CXBORDER);
  int height = clip.bottom - clip.top + 2 * GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(splash, 0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
               width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  return 1;
}

int PlayStartup() {
  if (splash == 0) return 0;
  ShowWindow(splash, SW_SHOWNOACTIVATE);
  // Again and again until the splash goes: the caller decides how long the effect lasts.
  SendMessageA(animation, ACM_PLAY, WPARAM(-1), MAKELPARAM(0, -1));
  UpdateWindow(splash);
  return 1;
}

int ProcessStartup() {
  MSG msg;
  for (HWND window : {splash, animation}) {
    // A null window would make PeekMessageA take messages of the whole thread. IsWindow is asked
    // on every turn because a dispatched message may destroy the window.
    while (window != 0 && IsWindow(window) && PeekMessageA(&msg, window, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return 1;
}

int DestroyStartup() {
  if (splash == 0) return 0;
  SendMessageA(animation, ACM_STOP, 0, 0);
  DestroyWindow(splash);
  Forget();
  return 1;
}
