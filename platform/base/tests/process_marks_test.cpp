// A process mark is held while its maker runs and not a moment after it is killed; a maker
// that ends normally takes its marks along, the sweep removes those of killed ones and of
// nobody, and never one of a running process or of another user.
#include "platform/base/process_marks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/base/folders.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// Started with "mark_hold" and a name, this program prints "held" once it has made the mark, then
// stays until it is killed or reads "exit".
constexpr const char* kHelper = "platform_base_helper";

std::string MarkFile(const std::string& name) { return RuntimeFolder() + "/mark-" + name; }

// Uses lstat, so a symbolic link counts as present even if it points to nothing.
bool Present(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A mark file as a maker of that stamp would write it.
std::string Record(DWORD processId, uint64_t startTime) {
  // The layout is 16 bytes: the magic number at 0, the process id at 4 and the start time at 8, in
  // the machine's own byte order.
  std::string bytes(16, '\0');
  uint32_t magic = 0x4B52414D;
  std::memcpy(&bytes[0], &magic, 4);
  std::memcpy(&bytes[4], &processId, 4);
  std::memcpy(&bytes[8], &startTime, 8);
  return bytes;
}

TEST(ProcessMarks, HeldWhileTheMakerRunsAndGoneFromItsKillOn) {
  ScratchFolder scratch;
  ASSERT_TRUE(HoldProcessMark("own"));
  ProcessStamp self, holder;
  ASSERT_TRUE(GetProcessStamp(0, &self));
  ASSERT_TRUE(GetProcessMarkHolder("own", &holder));
  EXPECT_EQ(holder.processId, self.processId);
  EXPECT_EQ(holder.startTime, self.startTime);
  EXPECT_TRUE(IsProcessMarkHeld("own"));
  EXPECT_FALSE(IsProcessMarkHeld("never made"));

  // Repeated because a mark that outlived its maker by a moment could slip through a single try.
  for (int round = 0; round < 10; ++round) {
    ChildProcess killed(kHelper, {"mark_hold", "killed"});
    ASSERT_EQ(killed.ReadLine(), "held");
    EXPECT_TRUE(IsProcessMarkHeld("killed"));
    killed.SendKill();
    EXPECT_FALSE(IsProcessMarkHeld("killed")) << round;
  }
  ChildProcess ended(kHelper, {"mark_hold", "ended"});
  ASSERT_EQ(ended.ReadLine(), "held");
  EXPECT_TRUE(IsProcessMarkHeld("ended"));
  // Asked to end instead of killed, the helper goes through its normal exit, which is where its
  // marks are removed.
  ended.WriteLine("exit");
  EXPECT_EQ(ended.Wait(), 0);
  EXPECT_FALSE(Present(MarkFile("ended"))) << "a maker that ends takes its marks along";
}

TEST(ProcessMarks, TheSweepRemovesWhatNoRunningProcessHolds) {
  ScratchFolder scratch;
  ASSERT_TRUE(HoldProcessMark("own"));
  ChildProcess running(kHelper, {"mark_hold", "running"});
  ASSERT_EQ(running.ReadLine(), "held");
  {
    ChildProcess killed(kHelper, {"mark_hold", "killed"});
    ASSERT_EQ(killed.ReadLine(), "held");
    killed.Kill();
  }
  ProcessStamp self;
  ASSERT_TRUE(GetProcessStamp(0, &self));
  // The id belongs to a running process but the start time is one off, as when the system gives an
  // old id to a new process. The id alone must not keep the mark.
  ASSERT_TRUE(WriteWholeFile(MarkFile("reused.id"), Record(self.processId, self.startTime + 1)));
  ASSERT_TRUE(WriteWholeFile(MarkFile("garbage"), "not a mark"));
  ASSERT_TRUE(WriteWholeFile(MarkFile("half.new-999999999"), "x"));
  ASSERT_TRUE(WriteWholeFile(RuntimeFolder() + "/other-file", "x"));
  // Giving a file to another user needs root, so the foreign mark exists only in such runs. The
  // expected count below is the same either way, since the sweep must leave that mark alone.
  bool asRoot = geteuid() == 0;
  if (asRoot) {
    ASSERT_TRUE(WriteWholeFile(MarkFile("foreign"), Record(1, 0)));
    ASSERT_EQ(chown(MarkFile("foreign").c_str(), 65534, 65534), 0);
  }
  EXPECT_FALSE(IsProcessMarkHeld("reused.id"));

  // The four are killed, reused.id, garbage and half.new-999999999. The marks own and running have
  // live makers, and other-file lacks the "mark-" beginning.
  EXPECT_EQ(RemoveMarksOfGoneProcesses(), 4);
  for (const char* gone : {"killed", "reused.id", "garbage", "half.new-999999999"})
    EXPECT_FALSE(Present(MarkFile(gone))) << gone;
  for (const char* kept : {"own", "running"}) EXPECT_TRUE(Present(MarkFile(kept))) << kept;
  if (asRoot) {
    EXPECT_TRUE(Present(MarkFile("foreign")));
  }
  EXPECT_TRUE(Present(RuntimeFolder() + "/other-file"));
  running.WriteLine("exit");
  EXPECT_EQ(running.Wait(), 0);
}

}  // namespace
