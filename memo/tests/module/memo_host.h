// The memo module built into the test program, on a host window of the test's own that plays
// the main program: it records the commands the module sends it and passes the memo pad's show
// command back, as the main program does when it switches to the memo pad.
#pragma once

#include <utility>
#include <vector>

#include "platform/ui/ui.h"

class CMainWnd;

class MemoHost {
 public:
  MemoHost(int width, int height);
  // WM_DESTROY to the module, the host window destroyed.
  ~MemoHost();
  MemoHost(const MemoHost&) = delete;
  MemoHost& operator=(const MemoHost&) = delete;

  HWND host() const { return host_; }
  // What the main program sends after loading: WM_SIZE with the client size, then the show
  // command.
  void Start();
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT Command(UINT command, LPARAM lParam = 0) { return Send(WM_COMMAND, command, lParam); }
  // The host's client area resized.
  void Resize(int width, int height);
  // Handles the queued messages, the module's pre-translation first.
  void Pump();

  // The module's frame object and its memo window.
  CMainWnd* Frame() const;
  HWND View() const;

  // The commands sent or posted to the host with their lParam.
  std::vector<std::pair<UINT, LPARAM>> commands;

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND host_ = 0;
};
