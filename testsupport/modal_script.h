// Steps a person takes while a modal window (a dialog, a property sheet) runs: each step runs
// from inside the modal loop once the input of the step before has been handled, so that it
// can click and type and look at what the window shows.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ui_types.h"

class ModalScript {
 public:
  // Starts the steps with the next modal loop of the thread (or any loop that dispatches).
  explicit ModalScript(std::vector<std::function<void()>> steps);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Whether every step ran.
  bool Done() const { return next_ == steps_.size(); }

 private:
  static LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
  HWND helper_ = 0;
};
