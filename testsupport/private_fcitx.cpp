#include "testsupport/private_fcitx.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "testsupport/x_session.h"

namespace {

constexpr char kAnthyAddon[] = "/usr/share/fcitx5/addon/anthy.conf";
constexpr char kQtModule[] = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so";
constexpr int kStarts = 3;
constexpr int kControllerLooks = 200;
constexpr useconds_t kControllerLookPauseUs = 50 * 1000;

// One group: the keyboard layout (off) and Anthy (on).
constexpr char kProfile[] =
    "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=anthy\n\n"
    "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
    "[Groups/0/Items/1]\nName=anthy\nLayout=\n\n"
    "[GroupOrder]\n0=Default\n";

}  // namespace

bool PrivateFcitx::Available(std::string* why) {
  for (const char* tool : {"fcitx5", "dbus-daemon", "gdbus"}) {
    if (!ProgramInstalled(tool)) {
      *why = std::string(tool) + " is not installed";
      return false;
    }
  }
  if (access(kAnthyAddon, R_OK) != 0) {
    *why = "fcitx5-anthy is not installed";
    return false;
  }
  if (access(kQtModule, R_OK) != 0) {
    *why = "fcitx5-frontend-qt6 is not installed";
    return false;
  }
  return true;
}

PrivateFcitx::PrivateFcitx(const std::string& display, const std::string& folder) {
  busPid_ = StartPrivateBus(display, folder, &environment_, &why_);
  if (busPid_ < 0) return;
  const std::string config = folder + "/home/.config";
  for (const std::string& made : {config, config + "/fcitx5"}) mkdir(made.c_str(), 0700);
  std::ofstream(config + "/fcitx5/profile") << kProfile;
  // Only what the test needs: no Wayland, tray or clipboard addons. A daemon that ended at once
  // (its D-Bus name or its display refused) is started again.
  for (int start = 0; start < kStarts && !started_; ++start) {
    EndProgram(daemon_);
    daemon_ = StartProgram({"fcitx5", "--disable=wayland,kimpanel,notificationitem,clipboard"}, environment_,
                           folder + "/fcitx5.log");
    // Anthy loads after the controller answers: the log is read until it has.
    for (int i = 0; i < kControllerLooks && !started_; ++i) {
      if (waitpid(daemon_, nullptr, WNOHANG) == daemon_) {
        daemon_ = -1;
        break;
      }
      // The controller is asked only once the daemon owns its name: a call to the name before
      // would have the bus start a second daemon from the desktop's service file, and one of
      // the two would give up ("Unable to request dbus name").
      started_ = OwnsName() && State() >= 0 &&
                 CommandOutput("grep -c 'Loaded addon anthy' '" + folder + "/fcitx5.log' 2>/dev/null") == "1";
      if (!started_) usleep(kControllerLookPauseUs);
    }
  }
  if (!started_) why_ = "Fcitx 5 did not start with Anthy: " + CommandOutput("tail -5 '" + folder + "/fcitx5.log'");
}

PrivateFcitx::~PrivateFcitx() {
  EndProgram(daemon_);
  if (busPid_ > 0) kill(busPid_, SIGTERM);
}

int PrivateFcitx::State() const {
  std::string answer = CommandOutput(Prefix() +
                                     " gdbus call --session --dest org.fcitx.Fcitx5 --object-path /controller"
                                     " --method org.fcitx.Fcitx.Controller1.State 2>/dev/null");
  // "(2,)"
  if (answer.size() < 3 || answer[0] != '(') return -1;
  return std::atoi(answer.c_str() + 1);
}

bool PrivateFcitx::OwnsName() const {
  // Asked of the bus itself, which starts nothing for it.
  const std::string answer = CommandOutput(Prefix() +
                                           " gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus"
                                           " --method org.freedesktop.DBus.NameHasOwner org.fcitx.Fcitx5 2>/dev/null");
  return answer.rfind("(true,)", 0) == 0;
}

std::string PrivateFcitx::Prefix() const { return EnvironmentPrefix(environment_); }
