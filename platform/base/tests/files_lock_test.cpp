/*
 * Checks byte-range locks on files, first between handles of one process and then against a helper
 * process. Each test gets a fresh 200-byte file from the fixture and opens it through several
 * handles, because a lock belongs to the handle that took it. Small helpers turn each read, write,
 * lock or unlock into one number, 0 or the last error, so an expectation can name the precise
 * refusal. The cross-process tests drive the helper by lines of text and must read its answer
 * before going on, since that answer is what orders the two processes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
// Both handles must share reading and writing; otherwise the second open would be refused before a
// lock was ever tried.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

class FileLocks : public testing::Test {
 protected:
  void SetUp() override {
    path_ = scratch_.Path("locks.dat");
    ASSERT_TRUE(WriteWholeFile(path_, std::string(200, 'r')));
  }
  // Each call yields a separate handle on the same file, which the test has to close itself.
  HANDLE OpenShared() {
    return CreateFileA(path_.c_str(), kReadWrite, kShareAll, nullptr, OPEN_EXISTING, 0, 0);
  }
  // Reads `count` bytes at `offset`; returns 0 on success, else the last error.
  static DWORD ReadAt(HANDLE file, LONG offset, DWORD count) {
    // The offset is a signed 32-bit value with no high half, so the transfer helpers stay in the
    // low range; only the lock helpers reach beyond 2 GB.
    SetFilePointer(file, offset, nullptr, FILE_BEGIN);
    std::string buffer(count, '\0');
    DWORD done = 0;
    // The byte count is not looked at, so a short read also counts as success.
    return ReadFile(file, buffer.data(), count, &done, nullptr) ? 0 : GetLastError();
  }
  // Overwrites the range with 'w'. The tests compare only result codes, so changed content does
  // not disturb later steps.
  static DWORD WriteAt(HANDLE file, LONG offset, DWORD count) {
    SetFilePointer(file, offset, nullptr, FILE_BEGIN);
    std::string buffer(count, 'w');
    DWORD done = 0;
    return WriteFile(file, buffer.data(), count, &done, nullptr) ? 0 : GetLastError();
  }
  static DWORD Lock(HANDLE file, ULONGLONG offset, ULONGLONG length) {
    // The casts split each 64-bit value into low and high halves: (1 << 32) + 10 becomes low 10,
    // high 1.
    return LockFile(file, DWORD(offset), DWORD(offset >> 32), DWORD(length), DWORD(length >> 32))
               ? 0
               : GetLastError();
  }
  static DWORD Unlock(HANDLE file, ULONGLONG offset, ULONGLONG length) {
    return UnlockFile(file, DWORD(offset), DWORD(offset >> 32), DWORD(length), DWORD(length >> 32))
               ? 0
               : GetLastError();
  }
  // Starts the helper on the same file, passing access and share mode as decimal text. Its first
  // line, "open", must be read before a command is sent; after that each command is answered with
  // "ok" or "error" and a code.
  ChildProcess StartHolder() {
    return ChildProcess("platform_base_helper", {"files_session", path_, std::to_string(kReadWrite),
                                                 std::to_string(kShareAll)});
  }

  ScratchFolder scratch_;
  std::string path_;
};

TEST_F(FileLocks, ALockKeepsOtherHandlesOffTheRangeButNotItsOwner) {
  HANDLE owner = OpenShared();
  HANDLE other = OpenShared();
  ASSERT_EQ(Lock(owner, 10, 1), 0u);
  // Reads bytes 5 to 14, across the locked byte 10, which the owner may do.
  EXPECT_EQ(ReadAt(owner, 5, 10), 0u);
  EXPECT_EQ(WriteAt(owner, 10, 1), 0u);
  // One locked byte among the ten is enough to refuse the whole read.
  EXPECT_EQ(ReadAt(other, 5, 10), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(WriteAt(other, 10, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(ReadAt(other, 0, 10), 0u);  // ends just before the lock
  EXPECT_EQ(ReadAt(other, 11, 5), 0u);
  EXPECT_EQ(Lock(other, 10, 1), ERROR_LOCK_VIOLATION);
  // A transfer given its offset is tested where it lands, not at the file pointer.
  SetFilePointer(other, 100, nullptr, FILE_BEGIN);
  OVERLAPPED at{};
  // Four bytes at 8 cover 8 to 11 and so hit byte 10, whereas four bytes at the file pointer, 100,
  // would pass.
  at.Offset = 8;
  char buffer[4];
  DWORD done = 0;
  EXPECT_FALSE(ReadFile(other, buffer, 4, &done, &at));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_FALSE(WriteFile(other, "wwww", 4, &done, &at));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  at.Offset = 11;
  EXPECT_TRUE(ReadFile(other, buffer, 4, &done, &at));
  CloseHandle(owner);
  CloseHandle(other);
}

TEST_F(FileLocks, WithoutTheLockTestTransfersPassLockedRangesAndLocksStillExclude) {
  HANDLE owner = OpenShared();
  HANDLE other = OpenShared();
  ASSERT_EQ(Lock(owner, 10, 1), 0u);
  // The switch belongs to one handle and affects its reads and writes only; taking a lock still
  // meets the owner's lock.
  ASSERT_TRUE(SetFileLockTest(other, FALSE));
  EXPECT_EQ(ReadAt(other, 5, 10), 0u);
  EXPECT_EQ(WriteAt(other, 10, 1), 0u);
  EXPECT_EQ(Lock(other, 10, 1), ERROR_LOCK_VIOLATION);
  ASSERT_TRUE(SetFileLockTest(other, TRUE));
  EXPECT_EQ(ReadAt(other, 5, 10), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(WriteAt(other, 10, 1), ERROR_LOCK_VIOLATION);
  CloseHandle(owner);
  CloseHandle(other);
  EXPECT_FALSE(SetFileLockTest(other, FALSE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileLocks, LocksDoNotStackEvenOnTheSameHandle) {
  HANDLE file = OpenShared();
  ASSERT_EQ(Lock(file, 10, 5), 0u);
  EXPECT_EQ(Lock(file, 10, 5), ERROR_LOCK_VIOLATION);
  // The held range is bytes 10 to 14, so this touches its last byte, and the next call (5 to 10)
  // its first.
  EXPECT_EQ(Lock(file, 14, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(Lock(file, 5, 6), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(Lock(file, 15, 1), 0u);  // adjacent is not overlapping
  // An empty range is a bad argument, not a conflict.
  EXPECT_EQ(Lock(file, 0, 0), ERROR_INVALID_PARAMETER);
  CloseHandle(file);
}

TEST_F(FileLocks, UnlockMustNameALockedRangeExactly) {
  HANDLE file = OpenShared();
  HANDLE other = OpenShared();
  ASSERT_EQ(Lock(file, 10, 4), 0u);
  ASSERT_EQ(Lock(file, 14, 1), 0u);
  // Bytes 10 to 14 are all locked, but by two neighbouring locks, which are not merged into one.
  EXPECT_EQ(Unlock(file, 10, 5), ERROR_NOT_LOCKED);
  EXPECT_EQ(Unlock(file, 10, 2), ERROR_NOT_LOCKED);
  // Another handle cannot release the lock, even with the exact range.
  EXPECT_EQ(Unlock(other, 10, 4), ERROR_NOT_LOCKED);
  EXPECT_EQ(Unlock(file, 10, 4), 0u);
  EXPECT_EQ(Unlock(file, 10, 4), ERROR_NOT_LOCKED);
  // Only the named range is released; its neighbour stays locked.
  EXPECT_EQ(ReadAt(other, 10, 4), 0u);
  EXPECT_EQ(ReadAt(other, 14, 1), ERROR_LOCK_VIOLATION);
  CloseHandle(file);
  // Closing the handle releases its locks.
  EXPECT_EQ(ReadAt(other, 14, 1), 0u);
  EXPECT_EQ(Lock(other, 14, 1), 0u);
  CloseHandle(other);
}

TEST_F(FileLocks, OffsetsAboveTwoGigabytesAndFourGigabytes) {
  HANDLE file = OpenShared();
  HANDLE other = OpenShared();
  const ULONGLONG gate = 0x80000000ull + 10;
  // The low half of this offset is 10, so dropping the high half would make it collide with the
  // lock on byte 10 below.
  const ULONGLONG beyond = (1ull << 32) + 10;
  ASSERT_EQ(Lock(file, gate, 1), 0u);
  ASSERT_EQ(Lock(file, beyond, 1), 0u);
  EXPECT_EQ(Lock(other, gate, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(Lock(other, beyond, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(Lock(other, 10, 1), 0u);  // the low range is a different one
  EXPECT_EQ(Lock(file, 1ull << 62, 1), ERROR_INVALID_PARAMETER);  // kept for the share marks
  EXPECT_EQ(Unlock(file, gate, 1), 0u);
  EXPECT_EQ(Lock(other, gate, 1), 0u);
  // "The whole file" in the length's full 64 bits locks and unlocks as one range.
  HANDLE third = OpenShared();
  // Refused because both other handles still hold locks inside the range; closing them frees it.
  EXPECT_EQ(Lock(third, 0, ~0ull), ERROR_LOCK_VIOLATION);
  CloseHandle(other);
  CloseHandle(file);
  EXPECT_EQ(Lock(third, 0, ~0ull), 0u);
  EXPECT_EQ(Unlock(third, 0, ~0ull), 0u);
  CloseHandle(third);
}

TEST_F(FileLocks, LocksHoldOnFilesOpenedOnlyForReading) {
  // Neither the file mode nor the handles allow writing, so locking must not depend on write
  // access.
  chmod(path_.c_str(), 0444);
  HANDLE owner = CreateFileA(path_.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, 0);
  HANDLE other = CreateFileA(path_.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, 0);
  ASSERT_NE(owner, INVALID_HANDLE_VALUE);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  ASSERT_EQ(Lock(owner, 30, 2), 0u);
  EXPECT_EQ(ReadAt(owner, 30, 2), 0u);
  EXPECT_EQ(ReadAt(other, 25, 10), ERROR_LOCK_VIOLATION);
  CloseHandle(owner);
  EXPECT_EQ(ReadAt(other, 25, 10), 0u);
  CloseHandle(other);
}

TEST_F(FileLocks, ALockOfAnotherProcessBlocksLockAndReadUntilItDies) {
  ChildProcess child = StartHolder();
  ASSERT_EQ(child.ReadLine(), "open");
  child.WriteLine("lock 100 1");
  ASSERT_EQ(child.ReadLine(), "ok");
  child.WriteLine("lock " + std::to_string(0x80000000ull + 100) + " 1");
  ASSERT_EQ(child.ReadLine(), "ok");
  HANDLE file = OpenShared();
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Lock(file, 100, 1), ERROR_LOCK_VIOLATION);
  // The same byte number above 2 GB is a lock of its own, seen across processes too.
  EXPECT_EQ(Lock(file, 0x80000000ull + 100, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(ReadAt(file, 90, 20), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(WriteAt(file, 100, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(ReadAt(file, 101, 20), 0u);
  // And the other way round: a lock of ours stops the other process.
  ASSERT_EQ(Lock(file, 150, 2), 0u);
  child.WriteLine("read 140 20");
  // 33 is the number of ERROR_LOCK_VIOLATION.
  EXPECT_EQ(child.ReadLine(), "error 33");
  child.WriteLine("lock 151 1");
  EXPECT_EQ(child.ReadLine(), "error 33");
  // The child's locks vanish when it is killed.
  child.Kill();
  // Nothing is retried here, so the locks must be gone by the time Kill returns.
  EXPECT_EQ(ReadAt(file, 90, 20), 0u);
  EXPECT_EQ(Lock(file, 100, 1), 0u);
  EXPECT_EQ(Lock(file, 0x80000000ull + 100, 1), 0u);
  CloseHandle(file);
}

TEST_F(FileLocks, AnUnlockInTheOtherProcessFreesTheRange) {
  ChildProcess child = StartHolder();
  ASSERT_EQ(child.ReadLine(), "open");
  child.WriteLine("lock 20 4");
  ASSERT_EQ(child.ReadLine(), "ok");
  HANDLE file = OpenShared();
  EXPECT_EQ(Lock(file, 22, 1), ERROR_LOCK_VIOLATION);
  child.WriteLine("unlock 20 4");
  // Waiting for the answer ensures the unlock has happened before byte 22, inside 20 to 23, is
  // tried again.
  ASSERT_EQ(child.ReadLine(), "ok");
  EXPECT_EQ(Lock(file, 22, 1), 0u);
  child.WriteLine("quit");
  EXPECT_EQ(child.Wait(), 0);
  CloseHandle(file);
}

}  // namespace
