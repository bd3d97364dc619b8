// A stand-in for the desktop's opener while it lives: a script in a folder of the test's own
// that records the arguments it was started with, so that a test sees exactly what would have
// been opened. The opener before comes back afterwards.
#pragma once

#include <string>
#include <vector>

class StandInOpener {
 public:
  // The script and its record live in `folder`, which must exist.
  explicit StandInOpener(const std::string& folder);
  ~StandInOpener();
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  const std::string& path() const { return script_; }
  // The arguments of the last start, waited for up to five seconds (none: empty), and the
  // record removed for the next one.
  std::vector<std::string> Opened();
  // Whether the opener has run since the last Opened().
  bool HasRun() const;

 private:
  std::string script_;
  std::string record_;
  std::string previous_;
};
