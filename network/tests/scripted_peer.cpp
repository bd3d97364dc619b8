#include "network/tests/scripted_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

ScriptedPeer::ScriptedPeer(std::vector<Step> steps) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener_, 1) != 0) return;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
  port_ = ntohs(at.sin_port);
  player_ = std::thread([this, steps] {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 10000) != 1) return;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    for (const Step& step : steps) {
      size_t got = 0;
      while (got < step.read) {
        pollfd in{fd, POLLIN, 0};
        if (::poll(&in, 1, 10000) != 1) break;
        char buffer[4096];
        size_t want = step.read - got < sizeof buffer ? step.read - got : sizeof buffer;
        ssize_t piece = ::recv(fd, buffer, want, 0);
        if (piece <= 0) break;
        received_.append(buffer, static_cast<size_t>(piece));
        got += static_cast<size_t>(piece);
      }
      if (!step.write.empty()) ::send(fd, step.write.data(), step.write.size(), MSG_NOSIGNAL);
      if (step.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
    }
    ::close(fd);
  });
}

ScriptedPeer::~ScriptedPeer() {
  if (player_.joinable()) player_.join();
  if (listener_ >= 0) ::close(listener_);
}

std::string ScriptedPeer::Received() {
  if (player_.joinable()) player_.join();
  return received_;
}
