// The second process of the owned-window tests on a real X server: makes top-level windows,
// owned windows and modal dialogs as the test asks on standard input, and says on standard
// output where each stands (GetWindowRect) once it is shown.
//
//   window NAME OWNER X Y W H   a window (OWNER "-": none), shown
//   dialog NAME OWNER           a modal dialog in the middle of its owner (DS_CENTER)
//   chain NAME OWNER N MS       N modal dialogs, each opened MS milliseconds after the one before
//                               is shown and centred on it, which then hides, as a wizard's pages do
//   end NAME                    ends a modal dialog (a chain's page ends the pages before it);
//                               "ended NAME" follows once the dialog or chain NAME has ended
//   owner NAME OWNER            gives a window another owner
//   hide NAME, show NAME        ShowWindow; "hiden NAME", "shown NAME" follow
//   activate NAME               SetActiveWindow
//   rect NAME                   says where the window stands now
//   place NAME                  says its state (normal, minimized, maximized) and where it stands
//   box NAME OWNER X Y W H      an automatic check box in window OWNER at client X, Y; "box NAME"
//                               follows; "checked NAME 0|1" follows each click on it
//   misplace NAME DX DY         tells the window's Qt window it stands DX, DY off, as a window
//                               manager's late notice of a frame move would; "misplaced NAME" follows
// A window made by "window" also says when it becomes active ("active NAME").
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <sstream>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_manager.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

constexpr UINT kCommand = WM_APP + 1;
constexpr UINT kShown = WM_APP + 2;

std::mutex lineLock;
std::deque<std::string> lines;
std::map<std::string, HWND> windows;
HWND commands = 0;

struct Chain {
  std::string name;
  int left = 0;   // dialogs still to open after this one
  int delay = 0;  // milliseconds between one being shown and the next opening
};

// Waits until the X server has carried out what this process asked of it so far, so that what
// the test sees after a report is what the report says.
void SyncWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

void Report(const std::string& line) {
  SyncWithServer();
  WriteParentLine(line);
}

std::string RectText(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

HWND Named(const std::string& name) {
  auto it = windows.find(name);
  return it != windows.end() ? it->second : 0;
}

INT_PTR RunDialog(const std::string& name, HWND owner, int left, int delay);

const DialogTemplate& CentredTemplate() {
  static const DialogTemplate dialog{DS_CENTER | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     0,
                                     0,
                                     160,
                                     80,
                                     "",
                                     {{IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 100, 58, 50, 14}}};
  return dialog;
}

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* chain = reinterpret_cast<Chain*>(lParam);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, lParam);
      SetWindowTextA(hwnd, chain->name.c_str());
      windows[chain->name] = hwnd;
      // Said once the dialog has been shown: DialogBox shows it after this message.
      PostMessageA(hwnd, kShown, 0, 0);
      return TRUE;
    }
    case kShown: {
      auto* chain = reinterpret_cast<Chain*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      Report("shown " + chain->name + " " + RectText(hwnd));
      if (chain->left > 0) SetTimer(hwnd, 1, UINT(chain->delay), nullptr);
      return TRUE;
    }
    case WM_TIMER: {
      KillTimer(hwnd, 1);
      auto* chain = reinterpret_cast<Chain*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      {
        std::string base = chain->name.substr(0, chain->name.find_last_not_of("0123456789") + 1);
        int number = std::stoi(chain->name.substr(base.size()));
        // Ended, the next ends this one too, as a wizard's pages do on Cancel.
        if (RunDialog(base + std::to_string(number + 1), hwnd, chain->left - 1, chain->delay) == IDCANCEL)
          EndDialog(hwnd, IDCANCEL);
      }
      return TRUE;
    }
    case WM_SHOWWINDOW: {
      // A page shown hides the one that opened it.
      HWND owner = GetWindow(hwnd, GW_OWNER);
      if (wParam != 0 && owner != 0 && GetWindowLongPtrA(owner, DWLP_DLGPROC) == LONG_PTR(&DialogProc))
        ShowWindow(owner, SW_HIDE);
      return FALSE;
    }
    case WM_COMMAND:
      EndDialog(hwnd, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR RunDialog(const std::string& name, HWND owner, int left, int delay) {
  Chain chain{name, left, delay};
  return DialogBoxIndirectParamA(0, &CentredTemplate(), owner, DialogProc, LPARAM(&chain));
}

void Run(const std::string& line) {
  std::istringstream in(line);
  std::string verb, name, ownerName;
  in >> verb >> name;
  HWND hwnd = Named(name);
  if (verb == "window") {
    int x = 0, y = 0, width = 0, height = 0;
    in >> ownerName >> x >> y >> width >> height;
    HWND owner = Named(ownerName);
    DWORD style = owner != 0 ? WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX
                             : WS_OVERLAPPEDWINDOW;
    hwnd = CreateWindowExA(0, "VrnOwnedWindow", name.c_str(), style, x, y, width, height, owner, 0, 0, nullptr);
    windows[name] = hwnd;
    ShowWindow(hwnd, SW_SHOW);
    Report("shown " + name + " " + RectText(hwnd));
  } else if (verb == "dialog" || verb == "chain") {
    int count = 1, delay = 0;
    in >> ownerName >> count >> delay;
    RunDialog(verb == "chain" ? name + "1" : name, Named(ownerName), verb == "chain" ? count - 1 : 0, delay);
    Report("ended " + name);
  } else if (verb == "end") {
    EndDialog(hwnd, IDCANCEL);
  } else if (verb == "owner") {
    in >> ownerName;
    SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, LONG_PTR(Named(ownerName)));
    Report("owned " + name);
  } else if (verb == "activate") {
    SetActiveWindow(hwnd);
    Report("activated " + name);
  } else if (verb == "hide" || verb == "show") {
    ShowWindow(hwnd, verb == "hide" ? SW_HIDE : SW_SHOW);
    Report(verb + "n " + name);
  } else if (verb == "rect") {
    Report("rect " + name + " " + RectText(hwnd));
  } else if (verb == "box") {
    int x = 0, y = 0, width = 0, height = 0;
    in >> ownerName >> x >> y >> width >> height;
    hwnd = CreateWindowExA(0, "Button", name.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, x, y,
                           width, height, Named(ownerName), HMENU(100), 0, nullptr);
    windows[name] = hwnd;
    UpdateWindow(hwnd);
    Report("box " + name);
  } else if (verb == "misplace") {
    int dx = 0, dy = 0;
    in >> dx >> dy;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (x11 == nullptr || window->title().toStdString() != name || !window->isVisible()) continue;
      QRect r = window->geometry();
      xcb_configure_notify_event_t notice{};
      notice.response_type = XCB_CONFIGURE_NOTIFY;
      notice.event = notice.window = xcb_window_t(window->winId());
      notice.x = int16_t(r.x() + dx);
      notice.y = int16_t(r.y() + dy);
      notice.width = uint16_t(r.width());
      notice.height = uint16_t(r.height());
      char event[32] = {};
      std::memcpy(event, &notice, sizeof notice);
      xcb_send_event(x11->connection(), 0, notice.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, event);
      xcb_flush(x11->connection());
    }
    // Until Qt has read the notice (on a busy machine it may take a while).
    const std::string before = RectText(hwnd);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (RectText(hwnd) == before && std::chrono::steady_clock::now() < until) {
      MSG msg;
      while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Report("misplaced " + name + " " + RectText(hwnd));
  } else if (verb == "place") {
    const char* state = IsIconic(hwnd) ? "minimized" : IsZoomed(hwnd) ? "maximized" : "normal";
    Report("place " + name + " " + state + " " + RectText(hwnd));
  }
}

// The test's windows say when they become active (by a click, too).
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    char title[64] = {};
    GetWindowTextA(HWND(lParam), title, sizeof title);
    Report(std::string("checked ") + title + " " + (SendMessageA(HWND(lParam), BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0"));
  }
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
    char title[64] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    Report(std::string("active ") + title);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CommandProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCommand) {
    std::string line;
    {
      std::lock_guard<std::mutex> lock(lineLock);
      if (lines.empty()) return 0;
      line = lines.front();
      lines.pop_front();
    }
    if (line == "quit") PostQuitMessage(0);
    else Run(line);  // may run a modal loop, which takes the next commands
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

HELPER_COMMAND(owned_windows) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "VrnOwnedWindow";
  RegisterClassA(&wc);
  wc.lpfnWndProc = CommandProc;
  wc.lpszClassName = "VrnOwnedCommands";
  RegisterClassA(&wc);
  commands = CreateWindowExA(0, "VrnOwnedCommands", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
  WriteParentLine(std::string("ready ") + (WindowManagerPresent() ? "managed" : "bare"));
  std::thread([] {
    for (std::string line = ReadParentLine(); !line.empty(); line = ReadParentLine()) {
      {
        std::lock_guard<std::mutex> lock(lineLock);
        lines.push_back(line);
      }
      PostMessageA(commands, kCommand, 0, 0);
    }
  }).detach();
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EndApplication();
  return 0;
}
