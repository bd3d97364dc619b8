#include "util/tests/test_windows.h"

namespace {

const char* UtilTestClass() {
  static const char* name = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "UtilTestWindow";
    RegisterClassA(&windowClass);
    return "UtilTestWindow";
  }();
  return name;
}

}  // namespace

TestWindows::~TestWindows() {
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    if (IsWindow(*it)) DestroyWindow(*it);
  }
}

HWND TestWindows::TopLevel(HWND owner) {
  HWND window = CreateWindowExA(0, UtilTestClass(), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                100, owner, 0, 0, nullptr);
  made_.push_back(window);
  return window;
}

HWND TestWindows::Child(HWND parent, int id) {
  HWND window = CreateWindowExA(0, UtilTestClass(), "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent,
                                HMENU(id), 0, nullptr);
  made_.push_back(window);
  return window;
}
