// Helper commands for the tests of starting programs. They write what they saw into files,
// since a started program's standard output is the test's own.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "testsupport/helper_command.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return false;
  }
  // Renamed into place, so a test that waits for the file never reads half of it.
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

// exit_with CODE: ends at once with that exit code.
HELPER_COMMAND(exit_with) { return args.size() == 1 ? std::atoi(args[0].c_str()) : 2; }

// sleep_forever: waits until it is killed.
HELPER_COMMAND(sleep_forever) {
  for (;;) pause();
}

// write_args FILE ARGS...: writes each further argument on a line of FILE.
HELPER_COMMAND(write_args) {
  if (args.empty()) return 2;
  std::string text;
  for (size_t i = 1; i < args.size(); ++i) text += args[i] + "\n";
  return WriteText(args[0], text) ? 0 : 3;
}

// write_folder FILE: writes the current folder into FILE.
HELPER_COMMAND(write_folder) {
  char folder[4096];
  if (args.size() != 1 || getcwd(folder, sizeof folder) == nullptr) return 2;
  return WriteText(args[0], folder) ? 0 : 3;
}

// write_variable FILE NAME: writes the value of an environment variable into FILE.
HELPER_COMMAND(write_variable) {
  if (args.size() != 2) return 2;
  const char* value = std::getenv(args[1].c_str());
  return WriteText(args[0], value != nullptr ? value : "(unset)") ? 0 : 3;
}

// write_descriptor_state FILE FD: writes "open" or "closed" for a file descriptor.
HELPER_COMMAND(write_descriptor_state) {
  if (args.size() != 2) return 2;
  return WriteText(args[0], fcntl(std::atoi(args[1].c_str()), F_GETFD) >= 0 ? "open" : "closed") ? 0 : 3;
}
