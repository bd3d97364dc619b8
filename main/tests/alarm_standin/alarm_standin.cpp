// A stand-in for the alarm program, built only for the tests: a top-level window with the
// alarm program's title that reports every WM_COPYDATA block it receives on standard output,
// byte for byte, and the desk-mail block it is told to send from the clipboard, and on the
// test's word sends the frame that a received mail carries data.
// With "--as-user N" it acts as another user once its window is up; with "--title T" its window
// has another title (a program that is not the alarm program).
#include <unistd.h>

#include <cstdio>
#include <string>

#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "testsupport/child_process.h"

namespace {

constexpr LRESULT kReceived = 1;
// wParam the frame, lParam the mail's key: sent on to the frame as the alarm program does.
constexpr UINT kForwardMailData = WM_USER + 0x40;
constexpr UINT kMailData = 0x040F;
// The frame's commands: send the desk-mail block on the clipboard (with 0: the focused desk
// memo), and make a desk memo of the clipboard's text.
constexpr UINT kSendDeskMail = 32792;
constexpr UINT kNewDeskMemo = 32778;

std::string Hex(const void* data, DWORD size) {
  std::string hex;
  char pair[3];
  for (DWORD i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<const unsigned char*>(data)[i]);
    hex += pair;
  }
  return hex;
}

LRESULT StandInProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPYDATA: {
      auto* block = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      char head[64];
      std::snprintf(head, sizeof head, "copydata %lx %lx %lu ", static_cast<unsigned long>(wParam),
                    static_cast<unsigned long>(block->dwData), static_cast<unsigned long>(block->cbData));
      WriteParentLine(head + Hex(block->lpData, block->lpData != nullptr ? block->cbData : 0));
      return kReceived;
    }
    case WM_COMMAND: {
      UINT command = LOWORD(wParam);
      if (command == kNewDeskMemo) {
        WriteParentLine("deskmemo " + std::string(lParam != 0 ? "from-window" : "none"));
        return 0;
      }
      if (command != kSendDeskMail) return DefWindowProcA(hwnd, message, wParam, lParam);
      if (lParam == 0) {
        WriteParentLine("send focused desk memo");
        return 0;
      }
      std::string line = "deskmail none";
      if (OpenClipboard(hwnd)) {
        HANDLE block = GetClipboardData(RegisterClipboardFormatA("DODOZED"));
        if (const void* data = block != 0 ? GlobalLock(block) : nullptr) {
          line = "deskmail " + Hex(data, DWORD(GlobalSize(block)));
          GlobalUnlock(block);
        }
        EmptyClipboard();
        CloseClipboard();
      }
      WriteParentLine(line);
      return 0;
    }
    case kForwardMailData: {
      return SendMessageA(HWND(wParam), kMailData, WPARAM(lParam), 0);
    }
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  char alarmTitle[64] = {};
  char clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  if (argc >= 3 && std::string(argv[1]) == "--title") std::snprintf(alarmTitle, sizeof alarmTitle, "%s", argv[2]);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = StandInProc;
  windowClass.lpszClassName = "VrnAlarmStandIn";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "VrnAlarmStandIn", alarmTitle, WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  if (window == 0) return 1;
  if (argc >= 3 && std::string(argv[1]) == "--as-user") {
    uid_t user = uid_t(std::stoul(argv[2]));
    if (setgid(user) != 0 || setuid(user) != 0) return 1;
  }
  WriteParentLine("ready " + std::to_string(window));
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(window);
  return 0;
}
