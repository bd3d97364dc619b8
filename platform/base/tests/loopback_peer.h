// The other end of the socket tests, on the system's own sockets: a TCP listener on the
// loopback that accepts one connection, and the calls the tests make on what it accepted.
#pragma once

#include <cstdint>
#include <string>

class LoopbackPeer {
 public:
  // Listens on 127.0.0.1 at a port of the system's choice.
  LoopbackPeer();
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  uint16_t port() const { return port_; }
  // Accepts the next connection, waiting up to a few seconds; false when none came.
  bool Accept();
  // On the accepted connection: sends bytes, reads exactly `length` bytes (empty when the
  // connection ends first), closes it (with `reset` by a reset instead of a graceful end).
  bool Send(const std::string& bytes);
  std::string Read(size_t length);
  void CloseAccepted(bool reset);
  // Stops listening, so that connections to the port are refused.
  void StopListening();

 private:
  int listener_ = -1;
  int accepted_ = -1;
  uint16_t port_ = 0;
};

// A port on the loopback where nothing listens (as far as one can know).
uint16_t UnusedLoopbackPort();
