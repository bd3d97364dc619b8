// The host window of a test's own for a window module built into the test program, playing the
// main program: a shown popup of a given size whose messages a handler of the test's sees first,
// and the calls the main program makes on the module's window procedure (its WindowProc export,
// which the test program must link).
#pragma once

#include <functional>

#include "platform/ui/ui.h"

class ModuleHostWindow {
 public:
  // Answers a message of the host window (true, with the answer) or leaves it to the window's
  // default (false).
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer)>;

  ModuleHostWindow(int width, int height, Handler handler);
  // WM_DESTROY to the module, then the window destroyed.
  ~ModuleHostWindow();
  ModuleHostWindow(const ModuleHostWindow&) = delete;
  ModuleHostWindow& operator=(const ModuleHostWindow&) = delete;

  HWND window() const { return window_; }
  // A message to the module's window procedure, as the host gives it.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // WM_SIZE with the host's client size.
  void SendClientSize() const;
  // The host's client area resized and the module told.
  void Resize(int width, int height) const;
  // Handles the queued messages, the module's pre-translation first.
  static void Pump();

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = 0;
  Handler handler_;
};
