#include "testsupport/private_audio_server.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr const char* kPulseAudio = "/usr/bin/pulseaudio";

}  // namespace

bool PrivateAudioServer::Available() { return access(kPulseAudio, X_OK) == 0; }

PrivateAudioServer::PrivateAudioServer(const ScratchFolder& scratch) : socket_(scratch.Path("pulse-native")) {
  setenv("PULSE_RUNTIME_PATH", scratch.Path("pulse-runtime").c_str(), 1);
  setenv("PULSE_STATE_PATH", scratch.Path("pulse-state").c_str(), 1);
  server_ = std::make_unique<ChildProcess>(
      kPulseAudio, std::vector<std::string>{"-n", "--daemonize=no", "--exit-idle-time=-1", "--system=no",
                                            "--log-target=stderr", "--log-level=error", "-L",
                                            "module-null-sink sink_name=silent", "-L",
                                            "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
  setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
}

PrivateAudioServer::~PrivateAudioServer() { server_->Kill(); }

bool PrivateAudioServer::Ready() {
  for (int look = 0; look < 200; ++look) {
    if (access(socket_.c_str(), F_OK) == 0) return true;
    usleep(50 * 1000);
  }
  return false;
}
