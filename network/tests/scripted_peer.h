// A peer that plays a script on one TCP connection, on the system's own sockets: it accepts,
// reads the bytes it is told to expect, writes the bytes it is told to answer, and closes, so
// that a test can put any byte sequence in front of the client.
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

class ScriptedPeer {
 public:
  struct Step {
    size_t read = 0;        // bytes to read first
    std::string write;      // then bytes to write
    int pauseMs = 0;        // then a pause
  };
  // Listens on 127.0.0.1 and plays `steps` on the first connection, then closes it.
  explicit ScriptedPeer(std::vector<Step> steps);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  uint16_t port() const { return port_; }
  // Everything read from the client, once the script has ended.
  std::string Received();

 private:
  int listener_ = -1;
  uint16_t port_ = 0;
  std::string received_;
  std::thread player_;
};
