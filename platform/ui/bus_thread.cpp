#include "platform/ui/bus_thread.h"

#include <cstdlib>
#include <mutex>

#include "platform/base/named_threads.h"

namespace {

constexpr char kBusThreadName[] = "QDBusConnection";  // its class name, cut to the system's 15 bytes
constexpr DWORD kEndLimitMs = 2000;

void WaitForBusThread() { WaitForThreadsNamed(kBusThreadName, kEndLimitMs); }

}  // namespace

void WaitForBusThreadAtExit() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The exit runs its handlers in the reverse order of their registration: Qt's end of the
    // thread registers itself as the thread starts. Where it has started already, this wait
    // would come first and only hold the exit up.
    if (CountThreadsNamed(kBusThreadName) == 0) std::atexit(WaitForBusThread);
  });
}
