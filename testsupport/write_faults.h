// Fails one chosen write among the writes to a few files, for tests that fail every write of
// an operation in turn: the n-th write (counted from 1) to a path that contains one of the
// given parts fails with a full disk, having moved nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

class FailingWrite {
 public:
  FailingWrite(std::vector<std::string> pathParts, int nth);
  // Removes the hook.
  ~FailingWrite();
  FailingWrite(const FailingWrite&) = delete;
  FailingWrite& operator=(const FailingWrite&) = delete;

  // Whether the chosen write came, that is whether there were n writes to those files.
  bool Fired() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Every write to a path that contains one of the given parts fails with a full disk while it
// lives, for operations that try again (a save on losing the focus, then on the next move).
class FullDisk {
 public:
  explicit FullDisk(std::vector<std::string> pathParts);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // How many writes failed.
  int Failed() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
