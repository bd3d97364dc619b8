// A session bus and a Fcitx 5 daemon with Anthy in its input method group, for one X display,
// with their files in a folder of their own: the other desktop input method of the real-X
// tests. Fcitx starts off (the keyboard layout) for every field, as it does for a new user.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class PrivateFcitx {
 public:
  // Whether this machine has Fcitx 5, its Anthy and its Qt 6 module; `why` says what is missing.
  static bool Available(std::string* why);

  PrivateFcitx(const std::string& display, const std::string& folder);
  ~PrivateFcitx();
  PrivateFcitx(const PrivateFcitx&) = delete;
  PrivateFcitx& operator=(const PrivateFcitx&) = delete;

  bool started() const { return started_; }
  const std::string& why() const { return why_; }
  // The variables ("NAME=value") a program needs to reach the bus and the daemon.
  const std::vector<std::string>& environment() const { return environment_; }
  // The controller's state of the focused field: 0 none focused, 1 off, 2 on; -1 no answer.
  // Asked before the daemon owns its name, the bus would start another daemon.
  int State() const;

 private:
  // Whether the daemon has its name on the bus.
  bool OwnsName() const;
  std::string Prefix() const;

  std::string why_;
  std::vector<std::string> environment_;
  pid_t daemon_ = -1;
  pid_t busPid_ = -1;
  bool started_ = false;
};
