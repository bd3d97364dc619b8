// A replacement under way is told by its writer's temporary file beside the target, and only
// while that writer runs.
#include "platform/base/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "testsupport/scratch_folder.h"

namespace {

// A process id no process can have: ids stay below the kernel's limit.
long UnusedProcessId() {
  long limit = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> limit;
  return limit > 0 ? limit : 0x7FFFFFFF;
}

struct Beside {
  const char* name;
  std::string (*file)();  // the name of the file lying beside "settings.ini"; empty for none
  bool underway;
};

const Beside kBesides[] = {
    {"Nothing", [] { return std::string(); }, false},
    {"ARunningWritersTemporary", [] { return "settings.ini.tmp-" + std::to_string(getpid()) + "-3"; }, true},
    {"ADeadWritersTemporary", [] { return "settings.ini.tmp-" + std::to_string(UnusedProcessId()) + "-3"; }, false},
    {"AnotherFilesTemporary", [] { return "settings.ini2.tmp-" + std::to_string(getpid()) + "-3"; }, false},
    {"ANameOfAnotherShape", [] { return "settings.ini.tmp-" + std::to_string(getpid()); }, false},
};

class ReplacementUnderwayTest : public testing::TestWithParam<Beside> {};

TEST_P(ReplacementUnderwayTest, OnlyARunningWritersTemporaryTellsOfOne) {
  ScratchFolder scratch;
  std::string beside = GetParam().file();
  if (!beside.empty()) std::ofstream(scratch.Path(beside)) << "[new]";
  EXPECT_EQ(ReplacementUnderway(scratch.Path("settings.ini")), GetParam().underway);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacementUnderwayTest, testing::ValuesIn(kBesides),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplacementUnderway, NoneInAFolderThatDoesNotExist) {
  ScratchFolder scratch;
  EXPECT_FALSE(ReplacementUnderway(scratch.Path("missing/settings.ini")));
}

}  // namespace
