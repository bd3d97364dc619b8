// A PulseAudio server of a test's own, whose only device is a silent sink, reached through a
// socket in the test's scratch folder. It must be running before the layer first asks for
// devices, which happens once a process.
#pragma once

#include <memory>
#include <string>

class ChildProcess;
class ScratchFolder;

class PrivateAudioServer {
 public:
  // Whether this machine has the server program; a test skips without it.
  static bool Available();

  // Starts the server and points this process (and the programs it starts) at it.
  explicit PrivateAudioServer(const ScratchFolder& scratch);
  ~PrivateAudioServer();
  PrivateAudioServer(const PrivateAudioServer&) = delete;
  PrivateAudioServer& operator=(const PrivateAudioServer&) = delete;

  // Waits (a bounded number of short looks) until the server listens.
  bool Ready();

 private:
  std::string socket_;
  std::unique_ptr<ChildProcess> server_;
};
