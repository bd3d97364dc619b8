// Helper commands for the cross-process tests of mutexes and memory mappings. Each reports
// what it did as lines on standard output and takes further orders from standard input.
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/base/file_mapping.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/mutex_object.h"
#include "platform/base/process_marks.h"
#include "testsupport/descriptor_limit.h"
#include "testsupport/helper_command.h"
#include "testsupport/child_process.h"

namespace {

// The parent's next order; the end of the input counts as "exit", so that a helper whose
// parent has gone ends too.
std::string NextOrder() {
  std::string line;
  return std::getline(std::cin, line) ? line : std::string("exit");
}

// A process that shares the helper's memory and nothing else: it lets go of its copies of the
// descriptors and waits, so that the memory outlives the helper while no file stays open in
// it, as when another process reads a dying process's /proc files. Only system calls: it runs
// on the helper's memory and thread data.
std::atomic<bool> SharerLetGo{false};

__attribute__((no_sanitize("address", "undefined"))) int HoldMemory(void*) {
  syscall(SYS_close_range, 0u, ~0u, 0);
  SharerLetGo.store(true);
  for (;;) syscall(SYS_pause);
}

}  // namespace

// objects_in_shared_memory MUTEX MAPPING: creates and takes the mutex, creates the mapping and
// writes into a view of it, then starts a process that holds its memory, and reports
// "shared <process id>"; it waits to be killed.
HELPER_COMMAND(objects_in_shared_memory) {
  if (args.size() != 2) return 2;
  HANDLE mutex = CreateMutexA(nullptr, TRUE, args[0].c_str());
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, 80,
                                      args[1].c_str());
  char* view = mapping != 0 ? static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0)) : nullptr;
  if (mutex == 0 || view == nullptr) return 3;
  std::memcpy(view, "dead", 5);
  constexpr size_t kStack = 64 * 1024;
  void* stack = mmap(nullptr, kStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return 4;
  int sharer = clone(HoldMemory, static_cast<char*>(stack) + kStack, CLONE_VM | SIGCHLD, nullptr);
  if (sharer <= 0) return 5;
  // Reported once the sharer has let go of its copies of the descriptors.
  for (int wait = 0; !SharerLetGo.load() && wait < 10000; ++wait) usleep(1000);
  if (!SharerLetGo.load()) return 6;
  WriteParentLine("shared " + std::to_string(sharer));
  for (;;) pause();
}

// mutex_hold NAME: creates the mutex, reports "created" or "existed", takes it and reports
// "held"; then "release" releases it ("released") and "exit" ends the process.
HELPER_COMMAND(mutex_hold) {
  if (args.size() != 1) return 2;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, args[0].c_str());
  if (mutex == 0) return 3;
  WriteParentLine(GetLastError() == ERROR_ALREADY_EXISTS ? "existed" : "created");
  DWORD wait = WaitForSingleObject(mutex, 10000);
  WriteParentLine(wait == WAIT_OBJECT_0 ? "held" : wait == WAIT_ABANDONED ? "held abandoned" : "not held");
  for (std::string order; (order = NextOrder()) != "exit";) {
    if (order == "release") WriteParentLine(ReleaseMutex(mutex) ? "released" : "not released");
  }
  CloseHandle(mutex);
  return 0;
}

// mark_hold NAME: holds the process mark and reports "held"; "exit" ends the process normally.
HELPER_COMMAND(mark_hold) {
  if (args.size() != 1) return 2;
  WriteParentLine(HoldProcessMark(args[0].c_str()) ? "held" : "failed");
  while (NextOrder() != "exit") {
  }
  return 0;
}

// mutex_create NAME: creates the mutex and reports "created" or "existed"; "exit" ends it.
HELPER_COMMAND(mutex_create) {
  if (args.size() != 1) return 2;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, args[0].c_str());
  if (mutex == 0) return 3;
  WriteParentLine(GetLastError() == ERROR_ALREADY_EXISTS ? "existed" : "created");
  while (NextOrder() != "exit") {
  }
  CloseHandle(mutex);
  return 0;
}

// mapping_write NAME SIZE TEXT: creates the mapping, reports "created" or "existed", writes
// TEXT at its start and reports "written"; "exit" closes it and ends the process.
HELPER_COMMAND(mapping_write) {
  if (args.size() != 3) return 2;
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                      static_cast<DWORD>(std::stoul(args[1])), args[0].c_str());
  if (mapping == 0) return 3;
  WriteParentLine(GetLastError() == ERROR_ALREADY_EXISTS ? "existed" : "created");
  char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (view == nullptr) return 4;
  std::memcpy(view, args[2].c_str(), args[2].size() + 1);
  WriteParentLine("written");
  while (NextOrder() != "exit") {
  }
  UnmapViewOfFile(view);
  CloseHandle(mapping);
  return 0;
}

// mapping_read NAME: opens the mapping and reports the text at its start, or "missing".
HELPER_COMMAND(mapping_read) {
  if (args.size() != 1) return 2;
  HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, args[0].c_str());
  if (mapping == 0) {
    WriteParentLine(GetLastError() == ERROR_FILE_NOT_FOUND ? "missing" : "failed");
    return 0;
  }
  const char* view = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
  WriteParentLine(view != nullptr ? std::string(view) : "failed");
  if (view != nullptr) UnmapViewOfFile(view);
  CloseHandle(mapping);
  return 0;
}

// mapping_without_room ROOM NAME: creates and closes a mapping of another name while
// descriptors are plenty, then with room for only ROOM more open files creates the named
// mapping and answers "created" or "failed ERROR", written without the stream library, which
// may need descriptors of its own. The first create lets the sanitizer's type check see the
// mapping's types while it can still test memory (it needs a pipe for that), so that under a
// sanitizer too the second create runs out of descriptors only in the code under test.
HELPER_COMMAND(mapping_without_room) {
  if (args.size() != 2) return 2;
  HANDLE first = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, 80,
                                    (args[1] + "-first").c_str());
  if (first == 0) return 3;
  CloseHandle(first);
  rlimit saved;
  if (getrlimit(RLIMIT_NOFILE, &saved) != 0 || !LeaveRoomForFiles(std::stoi(args[0]))) return 3;
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, 80,
                                      args[1].c_str());
  std::string answer = mapping != 0 ? "created\n" : "failed " + std::to_string(GetLastError()) + "\n";
  setrlimit(RLIMIT_NOFILE, &saved);  // the leak check at exit reads /proc
  if (write(1, answer.data(), answer.size()) < 0) return 4;
  if (mapping != 0) CloseHandle(mapping);
  return 0;
}
