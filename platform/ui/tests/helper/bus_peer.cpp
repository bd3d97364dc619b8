// The second process of the D-Bus thread tests: a program on a private session bus whose D-Bus
// thread is slow to end, which says how many D-Bus threads are left at the very end of its exit.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/named_threads.h"
#include "platform/base/tick_count.h"
#include "platform/ui/message_queue.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

// Ends its thread a while after the thread's work, as a loaded machine does.
struct SlowThreadEnd {
  ~SlowThreadEnd() { Sleep(300); }
};

pid_t busDaemon = 0;

// Registered first, so it runs last of the exit's handlers.
void SayThreadsLeft() {
  WriteParentLine("bus threads " + std::to_string(CountThreadsNamed("QDBusConnection")));
  if (busDaemon > 0) kill(busDaemon, SIGTERM);
}

bool StartPrivateBus() {
  FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
  if (daemon == nullptr) return false;
  char address[512] = {}, pid[32] = {};
  const bool read = fgets(address, sizeof address, daemon) != nullptr && fgets(pid, sizeof pid, daemon) != nullptr;
  pclose(daemon);
  if (!read) return false;
  std::string line(address);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  busDaemon = pid_t(std::atoi(pid));
  setenv("DBUS_SESSION_BUS_ADDRESS", line.c_str(), 1);
  return !line.empty() && busDaemon > 0;
}

}  // namespace

HELPER_COMMAND(bus_at_exit) {
  if (!StartPrivateBus()) {
    WriteParentLine("no bus");
    return 2;
  }
  std::atexit(SayThreadsLeft);
  EnsureApplication();  // arranges the exit's wait for the D-Bus thread
  QDBusConnection bus = QDBusConnection::sessionBus();
  QDBusConnectionInterface* daemon = bus.interface();
  if (!bus.isConnected() || daemon == nullptr) {
    WriteParentLine("no bus");
    return 2;
  }
  // The bus's own object lives in Qt's D-Bus thread: the slow end is given to that thread.
  QMetaObject::invokeMethod(
      daemon,
      [] {
        thread_local SlowThreadEnd slow;
        (void)slow;
      },
      Qt::BlockingQueuedConnection);
  EndApplication();
  return 0;
}
