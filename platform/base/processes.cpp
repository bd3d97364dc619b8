/*
 * Gives Windows process calls over fork, exec and process file descriptors. CreateProcessA finds
 * the program, starts it and learns through a pipe whether exec worked; a watcher thread then
 * records the child's end in a ChildState that its handles read under one lock. OpenProcess reuses
 * that shared state for a child started here and otherwise wraps a process descriptor in a
 * ForeignProcessObject. Waiting, exit codes and termination go through the common ProcessObject
 * interface, so callers need not know which kind a handle has. WinExec is a thin layer over
 * CreateProcessA.
 */
#include "platform/base/processes.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/command_line.h"
#include "platform/base/folders.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/base/threads.h"

extern char** environ;

namespace {

// What GetExitCodeProcess and TerminateProcess need of a handle, whether the process was started
// here or merely opened.
class ProcessObject : public KernelObject {
 public:
  virtual DWORD ExitCode() = 0;
  virtual BOOL Terminate(UINT exitCode) = 0;
};

// A process this one started. It is reaped only once it has ended and no handle to it is
// left, so its id cannot pass to another process while a handle could still signal it.
struct ChildState {
  std::mutex lock;
  std::condition_variable changed;
  pid_t pid = 0;
  // Set by WatchChild together with `exitCode` under `lock`, so whoever sees it true also sees the
  // final code.
  bool ended = false;
  bool released = false;
  // Set by Terminate before it sends the signal, so that WatchChild can report the caller's code
  // in place of the signal's number.
  bool terminated = false;
  DWORD terminateCode = 0;
  DWORD exitCode = STILL_ACTIVE;
};

// The status is dropped because WatchChild has already taken it from waitid. An interrupted wait
// is repeated; any other error ends the loop.
void Reap(ChildState& state) {
  while (waitpid(state.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Waits, on a thread of its own, for the child to end, without reaping it.
void WatchChild(std::shared_ptr<ChildState> state) {
  siginfo_t info{};
  int result;
  do {
    // WNOWAIT leaves the ended child as a zombie, so its id stays taken until `ended` is set under
    // the lock. Terminate checks that flag under the same lock before it signals the id.
    result = waitid(P_PID, state->pid, &info, WEXITED | WNOWAIT);
  } while (result != 0 && errno == EINTR);
  std::lock_guard guard(state->lock);
  state->ended = true;
  if (result != 0) {
    state->exitCode = 0;  // reaped elsewhere: the code is lost
  } else if (info.si_code == CLD_EXITED) {
    state->exitCode = static_cast<DWORD>(info.si_status);
  } else {
    // A child that exits by itself keeps its own code even after a Terminate call, as that case is
    // tested first. A death by signal gives the code passed to Terminate, or else 128 plus the
    // signal: SIGSEGV, 11, gives 139.
    state->exitCode = state->terminated ? state->terminateCode : 128u + static_cast<DWORD>(info.si_status);
  }
  state->changed.notify_all();
  if (state->released) Reap(*state);
}

// What every handle to one child shares; the last handle to go lets the child be reaped.
struct ChildHold {
  std::shared_ptr<ChildState> state;
  ~ChildHold() {
    std::lock_guard guard(state->lock);
    state->released = true;
    if (state->ended) Reap(*state);
  }
};

// The process and thread handles of CreateProcessA, and those OpenProcess makes for the same
// child, share one hold, so they all see the same end and the same exit code.
class ChildObject : public ProcessObject {
 public:
  explicit ChildObject(std::shared_ptr<ChildHold> hold) : hold(std::move(hold)) {}

  DWORD Wait(DWORD milliseconds) override {
    ChildState& state = *hold->state;
    std::unique_lock guard(state.lock);
    // Tested before sleeping and after each wake-up, so a child that ended before the call is
    // noticed at once, and a wait of 0 milliseconds is a plain query.
    auto ended = [&] { return state.ended; };
    // INFINITE is the largest DWORD; as a number of milliseconds it would be a time-out of about
    // 49.7 days.
    if (milliseconds == INFINITE) {
      state.changed.wait(guard, ended);
    } else if (!state.changed.wait_for(guard, std::chrono::milliseconds(milliseconds), ended)) {
      return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
  }

  DWORD ExitCode() override {
    std::lock_guard guard(hold->state->lock);
    return hold->state->exitCode;
  }

  BOOL Terminate(UINT exitCode) override {
    ChildState& state = *hold->state;
    std::lock_guard guard(state.lock);
    // An ended child must not be signalled, since its id may already be free for another process.
    // The lock keeps WatchChild from changing this between the test and the kill.
    if (state.ended) return FailWith(ERROR_ACCESS_DENIED);
    state.terminated = true;
    state.terminateCode = exitCode;
    // The signal is only sent here: the exit code stays STILL_ACTIVE until WatchChild has seen the
    // end, so a caller who needs the process gone must wait on the handle.
    kill(state.pid, SIGKILL);
    return TRUE;
  }

  std::shared_ptr<ChildHold> hold;
};

// A process this one did not start, watched through a process file descriptor, which
// always refers to that process even after its id is reused.
class ForeignProcessObject : public ProcessObject {
 public:
  // Takes over the descriptor; the destructor closes it.
  explicit ForeignProcessObject(int pidfd) : pidfd_(pidfd) {}
  ~ForeignProcessObject() override { close(pidfd_); }

  DWORD Wait(DWORD milliseconds) override {
    pollfd watch{pidfd_, POLLIN, 0};
    // Larger values are capped because poll takes an int: 0xFFFFFFFE would become -2, and a
    // negative time-out waits without end.
    int timeout = milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF));
    int result;
    do {
      result = poll(&watch, 1, timeout);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
      FailWithErrno();
      return WAIT_FAILED;
    }
    return result == 0 ? WAIT_TIMEOUT : WAIT_OBJECT_0;
  }

  // Only a parent can collect an exit status, so an ended process that was not started here
  // reports 0, whatever it really returned.
  DWORD ExitCode() override { return Wait(0) == WAIT_TIMEOUT ? STILL_ACTIVE : 0; }

  BOOL Terminate(UINT) override {
    if (syscall(SYS_pidfd_send_signal, pidfd_, SIGKILL, nullptr, 0) != 0) {
      // ESRCH means that the process has ended already; it gives the same error as ChildObject
      // does for an ended child.
      return FailWith(errno == ESRCH ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
    }
    return TRUE;
  }

 private:
  int pidfd_;
};

// Lets OpenProcess find a child of this process by its id. The pointers are weak, so the map alone
// keeps no hold alive; CreateProcessA clears out expired entries.
struct Children {
  std::mutex lock;
  std::map<pid_t, std::weak_ptr<ChildHold>> byPid;
};

Children& StartedChildren() {
  static Children* children = new Children;  // never destroyed: handles outlive static order
  return *children;
}

bool EndsWithExe(const std::string& name) {
  // Without this the subtraction below would wrap around for a name shorter than the suffix.
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".exe";
}

// The file names a program name may stand for: as given, and for "name.exe" also "name"
// and its lower-case form, as the programs of this platform carry no suffix.
std::vector<std::string> NameForms(const std::string& name) {
  // Order is preference. "Tools/Setup.EXE" gives "Tools/Setup.EXE", "Tools/Setup" and
  // "Tools/setup": only the part after the last slash is lowered, as folder names are
  // case-sensitive too.
  std::vector<std::string> forms{name};
  if (EndsWithExe(name)) {
    std::string bare = name.substr(0, name.size() - 4);
    forms.push_back(bare);
    std::string lower = bare;
    size_t slash = lower.find_last_of('/');
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < lower.size(); ++i) {
      lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
    }
    if (lower != bare) forms.push_back(lower);
  }
  return forms;
}

// 0 when `path` is a program that may be run, else the error it gives.
DWORD CheckProgram(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
  // Folders usually carry the execute bit as well, so access alone would let one through.
  if (!S_ISREG(st.st_mode) || access(path.c_str(), X_OK) != 0) return ERROR_ACCESS_DENIED;
  return 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The native path of the program a name stands for, or empty with `error` set.
std::string FindProgram(const std::string& systemName, DWORD* error) {
  // A name with a slash is looked up as it stands; a bare name is sought in the program's own
  // folder first and then along PATH.
  std::string name = NativePath(systemName.c_str());
  *error = ERROR_FILE_NOT_FOUND;
  if (name.empty()) return {};
  std::vector<std::string> folders;
  if (name.find('/') != std::string::npos) {
    // The empty prefix leaves the name unchanged, and also tells the error handling at the end
    // that no search was made.
    folders.push_back("");
  } else {
    folders.push_back(ProgramFolder() + "/");
    // Only absolute folders of PATH: a relative one would search the current folder.
    const char* path = std::getenv("PATH");
    std::string list = path != nullptr ? path : "";
    // The list "/usr/bin::bin:/opt" yields "/usr/bin/" and "/opt/"; the empty entry and the
    // relative "bin" are dropped. After the last entry `start` is one past the size, which ends
    // the loop.
    for (size_t start = 0; start <= list.size();) {
      size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      std::string folder = list.substr(start, end - start);
      if (!folder.empty() && folder[0] == '/') folders.push_back(folder + "/");
      start = end + 1;
    }
  }
  bool denied = false;
  for (const std::string& folder : folders) {
    // All forms are tried in one folder before the next, so an earlier folder wins over a closer
    // spelling in a later one.
    for (const std::string& form : NameForms(name)) {
      DWORD result = CheckProgram(folder + form);
      if (result == 0) return folder + form;
      // A file that may not be run does not stop the search; it only decides the error if nothing
      // better turns up.
      if (result == ERROR_ACCESS_DENIED) denied = true;
    }
  }
  if (denied) {
    *error = ERROR_ACCESS_DENIED;
  } else if (folders.front().empty()) {
    size_t slash = name.find_last_of('/');
    // For "/tool" the slash is at 0 and the parent is the root; for "bin/tool" it is "bin". A
    // missing parent gives the path error instead of the file error.
    std::string parent = slash == 0 ? "/" : name.substr(0, slash);
    if (!IsFolder(parent)) *error = ERROR_PATH_NOT_FOUND;
  }
  return {};
}

std::vector<std::string> EnvironmentFromBlock(const char* block) {
  std::vector<std::string> variables;
  // The block is a run of terminated strings closed by an empty one: in "A=1", "B=2" the pointer
  // moves from 0 to 4 to 8, where a zero byte stops it.
  for (const char* p = block; *p != '\0'; p += std::strlen(p) + 1) variables.push_back(Cp932ToUtf8(p));
  return variables;
}

// The pointers lead into the strings' own buffers and end with the null that execve expects. The
// vector must outlive them and stay unchanged, since moving a short string moves its characters.
std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Also translates a failed chdir, which comes back through the same pipe. ENOENT remains possible
// after FindProgram found the file, for example when a script's interpreter is missing.
DWORD ErrorOfExec(int error) {
  switch (error) {
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case E2BIG: return ERROR_INVALID_PARAMETER;
    default: return ErrorFromErrno(error);
  }
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(const char* program, char* const* argv, char* const* envp, const char* folder,
                            int errorPipe) {
  sigset_t none;
  sigemptyset(&none);
  // A blocked signal stays blocked across exec, so the program would otherwise start with the mask
  // of the thread that called CreateProcessA.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  int error = 0;
  if (folder != nullptr && chdir(folder) != 0) {
    error = errno;
  } else {
    // Nothing of this process but the standard streams passes to the program.
    if (close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) != 0) {
      // Fallback where close_range fails, for descriptors 3 to 1023. Marking instead of closing
      // keeps the error pipe usable until exec succeeds; the pipe itself has the flag from pipe2.
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != errorPipe) fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
    }
    execve(program, argv, envp);
    error = errno;
  }
  ssize_t ignored = write(errorPipe, &error, sizeof error);
  (void)ignored;
  // Not exit, which would run the exit handlers and flush the stream buffers copied from the
  // parent.
  _exit(127);
}

}  // namespace

// The unnamed parameters, among them the inheritance flag, the creation flags and the startup
// information, have no effect here.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION information) {
  if (information == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  std::string programName = applicationName != nullptr ? applicationName : "";
  if (programName.empty()) {
    if (arguments.empty()) return FailWith(ERROR_FILE_NOT_FOUND);
    programName = arguments[0];
  }
  // With an application name but no command line, the program still gets its name as argument 0.
  if (arguments.empty()) arguments.push_back(programName);
  DWORD error = 0;
  std::string program = FindProgram(programName, &error);
  if (program.empty()) return FailWith(error);
  std::string folder;
  if (currentDirectory != nullptr) {
    folder = NativePath(currentDirectory);
    if (!IsFolder(folder)) return FailWith(ERROR_DIRECTORY);
  }

  // Conversion comes after the program search, which used the text as it was passed in. All
  // strings and pointer arrays are built before the fork, because the child of a process with
  // several threads must not allocate memory.
  for (std::string& argument : arguments) argument = Cp932ToUtf8(argument);
  std::vector<char*> argv = PointersOf(arguments);
  std::vector<std::string> variables;
  std::vector<char*> envp;
  if (environment != nullptr) {
    variables = EnvironmentFromBlock(static_cast<const char*>(environment));
    envp = PointersOf(variables);
  }

  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) return FailWithErrno();
  pid_t pid = fork();
  if (pid == 0) {
    ExecChild(program.c_str(), argv.data(), environment != nullptr ? envp.data() : environ,
              currentDirectory != nullptr ? folder.c_str() : nullptr, errorPipe[1]);
  }
  // The parent has to give up its writing end, or the read below would wait for ever after a
  // successful exec.
  close(errorPipe[1]);
  if (pid < 0) {
    close(errorPipe[0]);
    return FailWithErrno();
  }
  // The pipe closes unread when exec succeeds; otherwise it brings the child's errno.
  int childError = 0;
  ssize_t got;
  do {
    got = read(errorPipe[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  close(errorPipe[0]);
  if (got > 0) {
    // No watcher exists yet for a child that failed to start, so it is reaped here.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return FailWith(ErrorOfExec(childError));
  }

  auto state = std::make_shared<ChildState>();
  state->pid = pid;
  auto hold = std::make_shared<ChildHold>(ChildHold{state});
  // The thread owns its own reference to the state, so it can outlast all handles.
  std::thread(WatchChild, state).detach();
  {
    Children& children = StartedChildren();
    std::lock_guard guard(children.lock);
    std::erase_if(children.byPid, [](const auto& entry) { return entry.second.expired(); });
    // Assignment replaces an entry left under the same id by an earlier child.
    children.byPid[pid] = hold;
  }
  HANDLE process = AddHandle(std::make_shared<ChildObject>(hold));
  HANDLE thread = process == 0 ? 0 : AddHandle(std::make_shared<ChildObject>(hold));
  if (thread == 0) {
    if (process != 0) CloseHandle(process);
    return FALSE;  // the program runs, but no handle to it can be had
  }
  information->hProcess = process;
  information->hThread = thread;
  information->dwProcessId = static_cast<DWORD>(pid);
  // On Linux the main thread's id equals the process id.
  information->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

UINT WinExec(LPCSTR commandLine, UINT) {
  if (commandLine == nullptr) return ERROR_FILE_NOT_FOUND;
  // CreateProcessA takes a writable command line, while this one is constant.
  std::string copy = commandLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION information{};
  if (!CreateProcessA(nullptr, copy.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &information)) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND: return ERROR_FILE_NOT_FOUND;
      case ERROR_PATH_NOT_FOUND: return ERROR_PATH_NOT_FOUND;
      case ERROR_NOT_ENOUGH_MEMORY:
      case ERROR_OUTOFMEMORY: return 0;
      default: return ERROR_BAD_FORMAT;
    }
  }
  // Closing the handles does not stop the program; WinExec has no way to pass them on.
  CloseHandle(information.hThread);
  CloseHandle(information.hProcess);
  // Callers of WinExec take any value above 31 as success; the error values returned above lie
  // below that.
  return 33;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
  auto object = FindHandleAs<ProcessObject>(process);
  if (!object) return FailWith(ERROR_INVALID_HANDLE);
  if (exitCode == nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  *exitCode = object->ExitCode();
  return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
  auto object = FindHandleAs<ProcessObject>(process);
  if (!object) return FailWith(ERROR_INVALID_HANDLE);
  return object->Terminate(exitCode);
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
  pid_t pid = static_cast<pid_t>(processId);
  // An id above 0x7FFFFFFF turns negative here and is refused along with 0, as kill would treat
  // such values as process groups.
  if (pid <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  {
    Children& children = StartedChildren();
    std::lock_guard guard(children.lock);
    auto it = children.byPid.find(pid);
    if (it != children.byPid.end()) {
      // A child started here is served from its shared state, which knows the real exit code; a
      // process descriptor would give only 0 after the end.
      if (auto hold = it->second.lock()) return AddHandle(std::make_shared<ChildObject>(std::move(hold)));
    }
  }
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) {
    SetLastError(errno == ESRCH || errno == EINVAL ? ERROR_INVALID_PARAMETER : ErrorFromErrno(errno));
    return 0;
  }
  // Signal 0 only tests permission. If the process has ended since the descriptor was opened, the
  // call fails with ESRCH and the handle is still given out, as the descriptor goes on naming that
  // process.
  if (kill(pid, 0) != 0 && errno == EPERM) {
    close(pidfd);
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  return AddHandle(std::make_shared<ForeignProcessObject>(pidfd));
}
