// A real X server for process tests of what only a window system shows (the mouse on open
// lists, the desktop's input method): Xvfb on a display of its own, with or without a window
// manager, ended with the object. Tests skip where Xvfb is not installed.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class XSession {
 public:
  // Starts Xvfb on a free display (and openbox on it when `windowManager`).
  explicit XSession(bool windowManager = false);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool started() const { return !display_.empty(); }
  const std::string& why() const { return why_; }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }
  // Runs a command (an xdotool or import call) on this display; returns its exit code.
  int Run(const std::string& command) const;

 private:
  std::string display_;
  std::string why_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
};

// Whether a program is found on the search path.
bool ProgramInstalled(const std::string& name);
// Starts a program with arguments and extra environment ("NAME=value"), its output thrown
// away unless `log` names a file; returns its process id, -1 on failure.
pid_t StartProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   const std::string& log = {});
// Ends a started program: SIGTERM, then SIGKILL after `graceMs`, and reaps it.
void EndProgram(pid_t pid, int graceMs = 2000);
