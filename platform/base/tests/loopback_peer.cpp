#include "platform/base/tests/loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int Listen(uint16_t* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

LoopbackPeer::LoopbackPeer() { listener_ = Listen(&port_); }

LoopbackPeer::~LoopbackPeer() {
  CloseAccepted(false);
  StopListening();
}

bool LoopbackPeer::Accept() {
  pollfd waiting{listener_, POLLIN, 0};
  if (listener_ < 0 || ::poll(&waiting, 1, 5000) != 1) return false;
  accepted_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  return accepted_ >= 0;
}

bool LoopbackPeer::Send(const std::string& bytes) {
  return ::send(accepted_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string LoopbackPeer::Read(size_t length) {
  std::string bytes(length, '\0');
  size_t got = 0;
  while (got < length) {
    pollfd waiting{accepted_, POLLIN, 0};
    if (::poll(&waiting, 1, 5000) != 1) return {};
    ssize_t piece = ::recv(accepted_, bytes.data() + got, length - got, 0);
    if (piece <= 0) return {};
    got += static_cast<size_t>(piece);
  }
  return bytes;
}

void LoopbackPeer::CloseAccepted(bool reset) {
  if (accepted_ < 0) return;
  if (reset) {
    ::linger abort{1, 0};
    ::setsockopt(accepted_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  }
  ::close(accepted_);
  accepted_ = -1;
}

void LoopbackPeer::StopListening() {
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

uint16_t UnusedLoopbackPort() {
  uint16_t port = 0;
  int fd = Listen(&port);
  if (fd >= 0) ::close(fd);
  return port;
}
