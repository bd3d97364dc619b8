/*
 * Keeps one start count and one map of sockets for the whole process, both behind a single mutex
 * that the functions touching them take for themselves. A socket call runs Check first, then reads
 * or changes the socket's state through With; errors go to the calling thread's last error.
 */
#include "platform/base/winsock_table.h"

#include <map>
#include <mutex>

#include "platform/base/last_error.h"
#include "platform/base/posix_sockets.h"

namespace winsock_table {

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
int Starts = 0;
std::map<winsock::SOCKET, SocketState>& Sockets() {
  static std::map<winsock::SOCKET, SocketState> sockets;
  return sockets;
}

}  // namespace

void Start() {
  std::lock_guard<std::mutex> hold(Lock());
  ++Starts;
}

bool Cleanup() {
  std::lock_guard<std::mutex> hold(Lock());
  if (Starts == 0) return false;
  if (--Starts == 0) {
    for (const auto& [s, state] : Sockets()) posix_sockets::Close(static_cast<int>(s));
    Sockets().clear();
  }
  return true;
}

bool Started() {
  std::lock_guard<std::mutex> hold(Lock());
  return Starts > 0;
}

void Add(winsock::SOCKET s, bool stream) {
  std::lock_guard<std::mutex> hold(Lock());
  SocketState state;
  state.stream = stream;
  Sockets()[s] = state;
}

void Remove(winsock::SOCKET s) {
  std::lock_guard<std::mutex> hold(Lock());
  Sockets().erase(s);
}

bool With(winsock::SOCKET s, const std::function<void(SocketState&)>& use) {
  std::lock_guard<std::mutex> hold(Lock());
  auto found = Sockets().find(s);
  if (found == Sockets().end()) return false;
  // Runs with the mutex held, and std::mutex is not recursive: the callback must not call Started,
  // Check or With itself, and one that blocks holds up every other user of the table.
  use(found->second);
  return true;
}

int Fail(int error) {
  SetLastError(static_cast<DWORD>(error));
  return winsock::SOCKET_ERROR;
}

int Check(winsock::SOCKET s) {
  if (!Started()) return Fail(winsock::WSANOTINITIALISED);
  if (!With(s, [](SocketState&) {})) return Fail(winsock::WSAENOTSOCK);
  return 0;
}

}  // namespace winsock_table
