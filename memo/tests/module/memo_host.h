// The memo module built into the test program, on a host window of the test's own that plays
// the main program: it records the commands the module sends it and passes the memo pad's show
// command back, as the main program does when it switches to the memo pad.
#pragma once

#include <utility>
#include <vector>

#include "platform/ui/ui.h"
#include "testsupport/module_host_window.h"

class CMainWnd;

class MemoHost {
 public:
  MemoHost(int width, int height);
  MemoHost(const MemoHost&) = delete;
  MemoHost& operator=(const MemoHost&) = delete;

  HWND host() const { return host_.window(); }
  // What the main program sends after loading: WM_SIZE with the client size, then the show
  // command.
  void Start();
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return host_.Send(message, wParam, lParam); }
  LRESULT Command(UINT command, LPARAM lParam = 0) { return Send(WM_COMMAND, command, lParam); }
  // The host's client area resized.
  void Resize(int width, int height);
  // Handles the queued messages, the module's pre-translation first.
  void Pump() { ModuleHostWindow::Pump(); }

  // The module's frame object and its memo window.
  CMainWnd* Frame() const;
  HWND View() const;

  // The commands sent or posted to the host with their lParam.
  std::vector<std::pair<UINT, LPARAM>> commands;

 private:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);

  ModuleHostWindow host_;
};
