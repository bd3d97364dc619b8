#include "testsupport/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

// Reads what Xvfb writes to -displayfd: the display number and a newline.
std::string ReadDisplayNumber(int fd, int timeoutMs) {
  std::string number;
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

}  // namespace

bool ProgramInstalled(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  for (size_t from = 0; from <= folders.size();) {
    size_t to = folders.find(':', from);
    if (to == std::string::npos) to = folders.size();
    std::string candidate = folders.substr(from, to - from) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

pid_t StartProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   const std::string& log) {
  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& extra : environment) {
      replaced = replaced || entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
    }
    if (!replaced) variables.push_back(entry);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> args, env;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& v : variables) env.push_back(const_cast<char*>(v.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const char* out = log.empty() ? "/dev/null" : log.c_str();
  posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

void EndProgram(pid_t pid, int graceMs) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int waited = 0; waited < graceMs; waited += 20) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20 * 1000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

XSession::XSession(bool windowManager) {
  if (!ProgramInstalled("Xvfb")) {
    why_ = "Xvfb is not installed";
    return;
  }
  if (windowManager && !ProgramInstalled("openbox")) {
    why_ = "openbox is not installed";
    return;
  }
  int pipe[2];
  if (::pipe(pipe) != 0) {
    why_ = "no pipe";
    return;
  }
  // Xvfb picks a free display and says which on the pipe, so tests running side by side never
  // share one.
  std::string fd = std::to_string(pipe[1]);
  std::vector<std::string> argv{"Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  std::string number = failed == 0 ? ReadDisplayNumber(pipe[0], 10000) : std::string();
  close(pipe[0]);
  if (number.empty()) {
    why_ = "Xvfb did not start";
    EndProgram(server_);
    server_ = -1;
    return;
  }
  display_ = ":" + number;
  if (windowManager) {
    windowManager_ = StartProgram({"openbox"}, {"DISPLAY=" + display_});
    // The window manager is up once it has named itself on the root window.
    for (int i = 0; i < 100 && Run("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'") != 0; ++i) {
      usleep(50 * 1000);
    }
  }
}

XSession::~XSession() {
  EndProgram(windowManager_);
  EndProgram(server_);
}

int XSession::Run(const std::string& command) const {
  std::string line = "DISPLAY=" + display_ + " " + command + " >/dev/null 2>&1";
  int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
