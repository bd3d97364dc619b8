#include "testsupport/modal_script.h"

#include "platform/ui/ui.h"

namespace {

constexpr UINT kStep = WM_USER + 77;
// Posted hops between steps: input a step gives may post more messages (WM_CHAR after a key),
// which are handled before the next step.
constexpr WPARAM kSettle = 4;

const char* HelperClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnModalScript";
    RegisterClassA(&wc);
    return "VrnModalScript";
  }();
  return name;
}

}  // namespace

ModalScript::ModalScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
  helper_ = CreateWindowExA(0, HelperClass(), "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
  SetWindowLongPtrA(helper_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(helper_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  PostMessageA(helper_, kStep, kSettle, 0);
}

ModalScript::~ModalScript() {
  if (IsWindow(helper_)) DestroyWindow(helper_);
}

LRESULT ModalScript::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* script = reinterpret_cast<ModalScript*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message != kStep || script == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (wParam > 0) {
    PostMessageA(hwnd, kStep, wParam - 1, 0);
  } else if (script->next_ < script->steps_.size()) {
    script->steps_[script->next_++]();
    if (IsWindow(hwnd)) PostMessageA(hwnd, kStep, kSettle, 0);
  }
  return 0;
}
