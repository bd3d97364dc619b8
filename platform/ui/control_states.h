// The state a control class keeps for each of its windows: made when the window is created,
// let go when it is destroyed.
#pragma once

#include <map>
#include <memory>

#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

template <typename State>
class ControlStates {
 public:
  // The state a message to `hwnd` works on: a new one at WM_NCCREATE, otherwise the window's,
  // null for a window this class did not make. The table lets go of it at WM_NCDESTROY. The
  // window procedure holds the pointer to the end of the message, because the parent may
  // destroy the control while the control waits for a notification's answer.
  std::shared_ptr<State> For(HWND hwnd, UINT message) {
    if (message == WM_NCCREATE) return states_[hwnd] = std::make_shared<State>();
    auto found = states_.find(hwnd);
    if (found == states_.end()) return nullptr;
    std::shared_ptr<State> state = found->second;
    if (message == WM_NCDESTROY) states_.erase(found);
    return state;
  }

  // The state of a window, null for a window this class did not make.
  std::shared_ptr<State> Find(HWND hwnd) const {
    auto found = states_.find(hwnd);
    return found != states_.end() ? found->second : nullptr;
  }

 private:
  std::map<HWND, std::shared_ptr<State>> states_;
};
