// The desktop keyring as a test sees it: a keyring of its own on a session bus of its own,
// or none at all, whatever the machine the tests run on has.
#pragma once

#include <sys/types.h>

#include <string>

#include "testsupport/scoped_variables.h"

// A session bus with GNOME Keyring answering on it, both started for the tests and gone with
// them; the test process talks to them while this lives. The keyring's files are kept in a
// folder of its own, and it is unlocked with a password of its own so that they are encrypted.
// One serves the whole test program (SharedPrivateKeyring): a process keeps the first session
// bus it reached, as a desktop program does.
class PrivateKeyring {
 public:
  PrivateKeyring();
  ~PrivateKeyring();
  PrivateKeyring(const PrivateKeyring&) = delete;
  PrivateKeyring& operator=(const PrivateKeyring&) = delete;

  // False where the keyring or the bus could not be started (not installed).
  bool started() const { return started_; }
  const std::string& why() const { return why_; }

 private:
  ScopedVariables bus_;
  std::string folder_;
  pid_t busPid_ = -1;
  bool started_ = false;
  std::string why_;
};

// The test program's keyring, started at the first call.
const PrivateKeyring& SharedPrivateKeyring();

// No session bus for as long as it lives, so that a desktop's own keyring is never written
// by a test of the fallback file.
class NoKeyring {
 public:
  NoKeyring();

 private:
  ScopedVariables bus_;
};
