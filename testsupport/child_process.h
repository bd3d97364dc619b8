// A second process for cross-process tests: a program of the build's program folder started
// with arguments, talking to the test line by line over its standard input and output.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // Starts `program` (a file name in the program folder, or a path) with `args`. The child
  // inherits the environment, so it shares the test's scratch folders.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Sends one line to the child's standard input.
  bool WriteLine(const std::string& line);
  // Reads one line of the child's standard output (without the newline); empty with
  // ok == false on end of file or after `timeoutMs`.
  std::string ReadLine(int timeoutMs = 10000, bool* ok = nullptr);
  // Waits for the child to end and returns its exit code (-1 if it was killed by a signal or
  // did not end within `timeoutMs`).
  int Wait(int timeoutMs = 10000);
  // Kills the child at once, as a crash would, and reaps it.
  void Kill();
  // Sends the child a kill and returns at once, as a kill from outside does: the system takes
  // the child down afterwards. Wait, Kill or the destructor reaps it.
  void SendKill();

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffered_;
};

// The line-based half of the protocol, for use inside a child process.
std::string ReadParentLine();
void WriteParentLine(const std::string& line);
