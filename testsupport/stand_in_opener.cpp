#include "testsupport/stand_in_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <thread>

#include "platform/base/shell_execute.h"
#include "testsupport/scratch_folder.h"

StandInOpener::StandInOpener(const std::string& folder)
    : script_(folder + "/opener"), record_(folder + "/opened") {
  // The script writes its argument count and each argument, NUL-ended, then renames the
  // record into place, so that a half-written one is never read.
  WriteWholeFile(script_,
                 "#!/bin/sh\n"
                 "out=\"$(dirname \"$0\")/opened\"\n"
                 "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                 "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.tmp\"; done\n"
                 "mv \"$out.tmp\" \"$out\"\n");
  chmod(script_.c_str(), 0755);
  previous_ = SetDesktopOpener(script_);
}

StandInOpener::~StandInOpener() { SetDesktopOpener(previous_); }

bool StandInOpener::HasRun() const {
  struct stat info;
  return stat(record_.c_str(), &info) == 0;
}

std::vector<std::string> StandInOpener::Opened() {
  std::string record;
  for (int i = 0; i < 500 && (record = ReadWholeFile(record_)).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::remove(record_.c_str());
  std::vector<std::string> arguments;
  size_t newline = record.find('\n');
  if (newline == std::string::npos) return arguments;
  for (size_t start = newline + 1; start < record.size();) {
    size_t end = record.find('\0', start);
    arguments.push_back(record.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(std::to_string(arguments.size()), record.substr(0, newline));
  return arguments;
}
