// The system's sockets behind the Winsock layer (winsock.h), in plain types so that neither
// side sees the other's declarations. IPv4 addresses and ports are in network order. Every
// call returns a value of 0 or more on success, or the negative Winsock error number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace posix_sockets {

// A stream (TCP) or datagram (UDP) socket of the internet family; its descriptor.
int Open(bool stream);
int Close(int fd);
int Bind(int fd, uint32_t address, uint16_t port);
int Connect(int fd, uint32_t address, uint16_t port);
int Send(int fd, const char* data, int length);
int Receive(int fd, char* buffer, int length);
int SendTo(int fd, const char* data, int length, uint32_t address, uint16_t port);
// One datagram; a longer one is cut and gives -WSAEMSGSIZE after filling the buffer.
int ReceiveFrom(int fd, char* buffer, int length, uint32_t* address, uint16_t* port);
int SetNonBlocking(int fd, bool nonBlocking);
int SetBroadcast(int fd, bool allowed);
int SetLinger(int fd, bool on, int seconds);
// The pending error of the socket as a Winsock number (0 when none); reading clears it.
int TakeError(int fd);

struct PollEntry {
  int fd;
  bool wantRead;
  bool wantWrite;
  // Out: data or a close can be read; the socket can be written; it has an error or hang-up.
  bool readable;
  bool writable;
  bool failed;
};
// Waits up to `timeoutMs` (negative: without end): the number of entries with an event.
int Poll(PollEntry* entries, int count, int timeoutMs);

int HostName(char* name, int length);
// The IPv4 addresses of a host name and its canonical name.
int ResolveIPv4(const char* name, std::vector<uint32_t>* addresses, std::string* canonical);

// The Winsock error number of an errno value.
int WinsockError(int errnoValue);

}  // namespace posix_sockets
