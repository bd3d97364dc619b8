// Byte-range locks and exclusive opens between two processes.
#include <gtest/gtest.h>

#include <string>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

// Each test gets its own file of 4096 bytes, so the offsets 1024, 1040 and 2048 lie inside the
// data and a one-byte read there can succeed once no lock stands in its way.
class RecordLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    IsamHandleInit();
    file = scratch.Path("locks.rec");
    ASSERT_TRUE(WriteWholeFile(file, std::string(4096, 'r')));
  }
  ScratchFolder scratch;
  std::string file;
};

TEST_F(RecordLocks, ALockHeldByAnotherProcessKeepsThisOneOff) {
  ChildProcess holder("engine_helper", {"hold_lock", file, "1024"});
  ASSERT_TRUE(holder.started());
  // Waiting for this line makes sure the child has its lock before this process tries for it.
  ASSERT_EQ(holder.ReadLine(), "locked");

  SHORT slot;
  ASSERT_EQ(IsamOpenFile(file.c_str(), kIsamWrite, &slot), 0);
  EXPECT_EQ(IsamLockRegion(slot, 1024, 1), kIoLockViolation);
  // A refused lock must not be counted as held.
  EXPECT_EQ(IsamLockCount(slot), 0);
  char byte;
  // The lock also stops plain reads and writes of the byte, not just other lock requests.
  EXPECT_EQ(IsamReadFile(slot, 1024, &byte, 1), kIoLockViolation);
  EXPECT_EQ(IsamWriteFile(slot, 1024, "w", 1), kIoLockViolation);
  // Other records stay free, and what this process locks the other cannot take.
  ASSERT_EQ(IsamLockRegion(slot, 2048, 1), 0);
  ChildProcess tryer("engine_helper", {"try_lock", file, "2048"});
  // The helper prints the code as text and exits with 0 even when the lock is refused.
  EXPECT_EQ(tryer.ReadLine(), std::to_string(kIoLockViolation));
  EXPECT_EQ(tryer.Wait(), 0);

  ASSERT_TRUE(holder.WriteLine("release"));
  EXPECT_EQ(holder.ReadLine(), "released");
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_EQ(IsamLockRegion(slot, 1024, 1), 0);
  EXPECT_EQ(IsamReadFile(slot, 1024, &byte, 1), 0);
  EXPECT_EQ(IsamUnlockRegion(slot, 1024, 1), 0);
  EXPECT_EQ(IsamUnlockRegion(slot, 2048, 1), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(RecordLocks, ALockEndsWithTheProcessThatHeldIt) {
  ChildProcess holder("engine_helper", {"hold_lock", file, "1040"});
  ASSERT_EQ(holder.ReadLine(), "locked");
  SHORT slot;
  ASSERT_EQ(IsamOpenFile(file.c_str(), kIsamWrite, &slot), 0);
  EXPECT_EQ(IsamLockRegion(slot, 1040, 1), kIoLockViolation);
  // The child gets no chance to unlock, and the next lock is tried once without a retry, so it
  // must be free when Kill returns.
  holder.Kill();
  EXPECT_EQ(IsamLockRegion(slot, 1040, 1), 0);
  EXPECT_EQ(IsamUnlockRegion(slot, 1040, 1), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(RecordLocks, AnExclusiveOpenElsewhereRefusesEveryOpenHere) {
  ChildProcess holder("engine_helper", {"hold_exclusive", file});
  ASSERT_EQ(holder.ReadLine(), "open");
  SHORT slot;
  // Even an open that does not ask for exclusive use is refused.
  EXPECT_EQ(IsamOpenFile(file.c_str(), kIsamWrite, &slot), kIoAccessRefused);
  EXPECT_EQ(IsamOpenFile(file.c_str(), kIsamWrite | kIsamExclusive, &slot), kIoAccessRefused);
  // Starting at 0 proves that the call sets the 1, although the file cannot be opened at this
  // moment.
  int exists = 0;
  IsamFileExists(file.c_str(), &exists);
  EXPECT_EQ(exists, 1);
  holder.WriteLine("done");
  EXPECT_EQ(holder.Wait(), 0);
  ASSERT_EQ(IsamOpenFile(file.c_str(), kIsamWrite | kIsamExclusive, &slot), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

}  // namespace
