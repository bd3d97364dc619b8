// The Winsock layer's own record of the process: how often it was started, and the sockets it
// made with what each is doing, so that a value that is not one of its sockets is refused and
// the last clean-up closes what is left, as Winsock does.
#pragma once

#include <functional>

#include "platform/base/winsock.h"

namespace winsock_table {

// What the layer keeps of one socket.
struct SocketState {
  bool stream = false;
  // A non-blocking connect is under way; select or connect learns how it ended.
  bool connecting = false;
  // Why the last connection attempt failed, until connect or SO_ERROR reports it.
  int connectError = 0;
};

// Counts a start.
void Start();
// Counts a clean-up; false when there was no start. The last one closes every socket.
bool Cleanup();
bool Started();

void Add(winsock::SOCKET s, bool stream);
void Remove(winsock::SOCKET s);
// Runs `use` on the state of `s` under the table's lock; false when `s` is not a socket of
// the layer.
bool With(winsock::SOCKET s, const std::function<void(SocketState&)>& use);

// Sets the calling thread's Winsock error and returns SOCKET_ERROR.
int Fail(int error);
// Checks that the layer is started and `s` is one of its sockets: 0, or SOCKET_ERROR with the
// error set.
int Check(winsock::SOCKET s);

}  // namespace winsock_table
