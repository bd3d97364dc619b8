#include "data/engine/isam_handles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_os.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scratch_folder.h"

namespace {

class IsamHandles : public ::testing::Test {
 protected:
  void SetUp() override { IsamHandleInit(); }
  std::string Name(const std::string& file) { return scratch.Path(file); }
  ScratchFolder scratch;
};

TEST_F(IsamHandles, CreatingAnExistingFileFailsAndLeavesItUntouched) {
  ASSERT_TRUE(WriteWholeFile(Name("a.rec"), "keep"));
  EXPECT_EQ(IsamCreateFile(Name("a.rec").c_str()), kIoFileExists);
  EXPECT_EQ(IsamResult(), kIoFileExists);
  EXPECT_EQ(ReadWholeFile(Name("a.rec")), "keep");

  // The layer below truncates when asked directly.
  HANDLE handle;
  ASSERT_EQ(IsamOsCreate(Name("a.rec").c_str(), &handle), 0);
  EXPECT_EQ(IsamOsClose(handle), 0);
  EXPECT_EQ(ReadWholeFile(Name("a.rec")), "");
}

TEST_F(IsamHandles, CreateLeavesAnEmptyClosedFile) {
  ASSERT_EQ(IsamCreateFile(Name("b.rec").c_str()), 0);
  EXPECT_EQ(ReadWholeFile(Name("b.rec")), "");
  SHORT slot;
  ASSERT_EQ(IsamOpenFile(Name("b.rec").c_str(), kIsamWrite | kIsamExclusive, &slot), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(IsamHandles, MissingFileAndMissingFolderHaveTheirOwnCodes) {
  SHORT slot = 5;
  EXPECT_EQ(IsamOpenFile(Name("none.rec").c_str(), 1, &slot), kIoFileNotFound);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(IsamOpenFile(Name("nofolder/x.rec").c_str(), 1, &slot), kIoPathNotFound);
  EXPECT_EQ(IsamDeleteFile(Name("none.rec").c_str()), kIoFileNotFound);
  int exists = 1;
  EXPECT_EQ(IsamFileExists(Name("none.rec").c_str(), &exists), 0);
  EXPECT_EQ(exists, 0);
}

TEST_F(IsamHandles, AnotherWindowsErrorTakesTheHighForm) {
  // A name component longer than the file system allows: a Windows error with no code of its
  // own.
  std::string longName = Name(std::string(300, 'x'));
  HANDLE handle;
  WORD mode;
  SHORT code = IsamOsOpen(longName.c_str(), 1, &handle, &mode);
  EXPECT_EQ(code, IsamWindowsErrorCode(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_LT(code, -16000);
}

TEST_F(IsamHandles, NamesAreKeptAsGivenAndLongNamesAreRefused) {
  // Capitals are part of the name on this platform: the folder must be found as spelled.
  ASSERT_EQ(mkdir(Name("Data").c_str(), 0700), 0);
  ASSERT_EQ(IsamCreateFile(Name("Data/Type1.rec").c_str()), 0);
  EXPECT_EQ(ReadWholeFile(Name("Data/Type1.rec")), "");
  SHORT slot;
  EXPECT_EQ(IsamOpenFile(Name("data/type1.rec").c_str(), 1, &slot), kIoPathNotFound);

  std::string fits = Name("");
  fits += std::string(kIsamNameMax - fits.size(), 'n');
  ASSERT_EQ(IsamCreateFile(fits.c_str()), 0);
  ASSERT_EQ(IsamOpenFile(fits.c_str(), 1, &slot), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
  // One more character would, cut to the longest name, name the file above: refused instead.
  std::string tooLong = fits + "x";
  EXPECT_EQ(IsamOpenFile(tooLong.c_str(), 1, &slot), IsamWindowsErrorCode(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_EQ(IsamCreateFile(tooLong.c_str()), IsamWindowsErrorCode(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_EQ(IsamDeleteFile(tooLong.c_str()), IsamWindowsErrorCode(ERROR_FILENAME_EXCED_RANGE));
}

TEST_F(IsamHandles, ExclusiveOpenOfANameOpenInTheProcessIsRefused) {
  ASSERT_EQ(IsamCreateFile(Name("c.rec").c_str()), 0);
  SHORT shared, second, exclusive;
  ASSERT_EQ(IsamOpenFile(Name("c.rec").c_str(), kIsamWrite, &shared), 0);
  ASSERT_EQ(IsamOpenFile(Name("c.rec").c_str(), kIsamWrite, &second), 0);
  EXPECT_NE(shared, second);
  EXPECT_EQ(IsamOpenFile(Name("c.rec").c_str(), kIsamWrite | kIsamExclusive, &exclusive), kIoAccessRefused);
  EXPECT_EQ(exclusive, -1);
  int exists = 0;
  IsamFileExists(Name("c.rec").c_str(), &exists);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(IsamCloseHandle(second), 0);
  EXPECT_EQ(IsamCloseHandle(shared), 0);
  ASSERT_EQ(IsamOpenFile(Name("c.rec").c_str(), kIsamWrite | kIsamExclusive, &exclusive), 0);
  // An exclusive holder makes the file exist but refused for everyone else.
  SHORT other;
  EXPECT_EQ(IsamOpenFile(Name("c.rec").c_str(), kIsamWrite, &other), kIoAccessRefused);
  IsamFileExists(Name("c.rec").c_str(), &exists);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(IsamCloseHandle(exclusive), 0);
}

TEST_F(IsamHandles, TransfersAreExactOrFail) {
  ASSERT_EQ(IsamCreateFile(Name("d.rec").c_str()), 0);
  SHORT slot;
  ASSERT_EQ(IsamOpenFile(Name("d.rec").c_str(), kIsamWrite, &slot), 0);
  ASSERT_EQ(IsamWriteFile(slot, 10, "abcd", 4), 0);
  char buffer[8] = {};
  EXPECT_EQ(IsamReadFile(slot, 10, buffer, 4), 0);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  EXPECT_EQ(IsamReadFile(slot, 12, buffer, 4), kIoShortRead);
  DWORD size = 0;
  EXPECT_EQ(IsamFileSize(slot, &size), 0);
  EXPECT_EQ(size, 14u);
  EXPECT_EQ(IsamTruncateFile(slot, 11), 0);
  EXPECT_EQ(IsamFileSize(slot, &size), 0);
  EXPECT_EQ(size, 11u);
  EXPECT_EQ(IsamCloseHandle(slot), 0);

  ASSERT_EQ(IsamOpenFile(Name("d.rec").c_str(), 0, &slot), 0);
  EXPECT_EQ(IsamWriteFile(slot, 0, "x", 1), kIoAccessRefused);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(IsamHandles, SlotsThatDoNotExistAreRefused) {
  for (SHORT slot : {SHORT(-1), SHORT(kIsamHandleSlots), SHORT(kIsamHandleSlots - 1)}) {
    EXPECT_EQ(IsamGetHandle(slot), kIoTooManyOpen) << slot;
    EXPECT_EQ(IsamCloseHandle(slot), kIoTooManyOpen) << slot;
  }
}

TEST_F(IsamHandles, TheTableHasALimit) {
  ASSERT_EQ(IsamCreateFile(Name("e.rec").c_str()), 0);
  SHORT slots[kIsamHandleSlots];
  int opened = 0;
  for (; opened < kIsamHandleSlots; ++opened)
    ASSERT_EQ(IsamOpenFile(Name("e.rec").c_str(), 0, &slots[opened]), 0) << opened;
  SHORT extra;
  EXPECT_EQ(IsamOpenFile(Name("e.rec").c_str(), 0, &extra), kIoTableFull);
  for (SHORT slot : slots) EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(IsamHandles, ARangeHeldThroughTheSameHandleLocksAgain) {
  ASSERT_EQ(IsamCreateFile(Name("f.rec").c_str()), 0);
  SHORT slot, other;
  ASSERT_EQ(IsamOpenFile(Name("f.rec").c_str(), kIsamWrite, &slot), 0);
  ASSERT_EQ(IsamOpenFile(Name("f.rec").c_str(), kIsamWrite, &other), 0);
  ASSERT_EQ(IsamWriteFile(slot, 0, std::string(2048, 'r').data(), 2048), 0);

  EXPECT_EQ(IsamUnlockRegion(slot, 1024, 1), 0);  // nothing held: no call at all
  EXPECT_EQ(IsamLockRegion(slot, 1024, 1), 0);
  EXPECT_EQ(IsamLockRegion(slot, 1024, 1), 0);
  EXPECT_EQ(IsamLockCount(slot), 2);
  // Another handle of the same process is kept off the range like another process.
  EXPECT_EQ(IsamLockRegion(other, 1024, 1), kIoLockViolation);
  EXPECT_EQ(IsamLockCount(other), 0);
  char byte;
  EXPECT_EQ(IsamReadFile(other, 1024, &byte, 1), kIoLockViolation);
  EXPECT_EQ(IsamReadFile(slot, 1024, &byte, 1), 0);

  EXPECT_EQ(IsamUnlockRegion(slot, 1024, 1), 0);
  EXPECT_EQ(IsamLockCount(slot), 1);
  EXPECT_EQ(IsamLockRegion(other, 1024, 1), 0);
  EXPECT_EQ(IsamUnlockRegion(other, 1024, 1), 0);
  EXPECT_EQ(IsamCloseHandle(other), 0);
  EXPECT_EQ(IsamCloseHandle(slot), 0);
}

TEST_F(IsamHandles, OnlySharedWritableFilesTakeRegionLocks) {
  ASSERT_EQ(IsamCreateFile(Name("g.rec").c_str()), 0);
  for (WORD mode : {WORD(0), WORD(kIsamWrite | kIsamExclusive), WORD(kIsamExclusive)}) {
    SHORT slot;
    ASSERT_EQ(IsamOpenFile(Name("g.rec").c_str(), mode, &slot), 0);
    EXPECT_EQ(IsamLockRegion(slot, 0, 1), 0);
    EXPECT_EQ(IsamLockCount(slot), 0) << mode;
    EXPECT_EQ(IsamCloseHandle(slot), 0);
  }
}

}  // namespace

namespace {

// A file put back to be taken back at its next use stands aside until then: another open may
// hold it alone meanwhile, and a use while it does, or after the name was given to another
// file, fails without touching either file.
TEST_F(IsamHandles, AFileTakenBackAtItsUseStandsAsideUntilThen) {
  ASSERT_TRUE(WriteWholeFile(Name("e.vix"), "kept"));
  SHORT slot;
  ASSERT_EQ(IsamOpenFile(Name("e.vix").c_str(), kIsamWrite, &slot), 0);
  ASSERT_EQ(IsamStandbyHandle(slot, true), 0);
  ASSERT_EQ(IsamStandbyHandle(slot, false, true), 0);
  HANDLE alone = CreateFileA(Name("e.vix").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, 0);
  ASSERT_NE(alone, INVALID_HANDLE_VALUE) << GetLastError();
  EXPECT_EQ(IsamWriteFile(slot, 0, "gone", 4), kIoAccessRefused);
  char buffer[4] = {};
  EXPECT_EQ(IsamReadFile(slot, 0, buffer, 4), kIoAccessRefused);
  CloseHandle(alone);
  EXPECT_EQ(ReadWholeFile(Name("e.vix")), "kept");

  // Used once the other let go, it is held again as any open file is.
  ASSERT_EQ(IsamWriteFile(slot, 0, "used", 4), 0);
  alone = CreateFileA(Name("e.vix").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, 0);
  EXPECT_EQ(alone, INVALID_HANDLE_VALUE);
  if (alone != INVALID_HANDLE_VALUE) CloseHandle(alone);
  EXPECT_EQ(ReadWholeFile(Name("e.vix")), "used");

  // Replaced under its name while it stood aside.
  ASSERT_EQ(IsamStandbyHandle(slot, true), 0);
  ASSERT_EQ(IsamStandbyHandle(slot, false, true), 0);
  ASSERT_TRUE(WriteWholeFile(Name("new.vix"), "newer"));
  ASSERT_EQ(std::rename(Name("new.vix").c_str(), Name("e.vix").c_str()), 0);
  EXPECT_EQ(IsamWriteFile(slot, 0, "lost", 4), kIoAccessRefused);
  EXPECT_EQ(ReadWholeFile(Name("e.vix")), "newer");
  // Nothing is taken back to close it.
  EXPECT_EQ(IsamCloseHandle(slot), 0);
  EXPECT_EQ(ReadWholeFile(Name("e.vix")), "newer");
}

TEST(IsamHandleParking, FilesAreParkedWhenTheSystemRunsOutOfHandles) {
  ScratchFolder scratch;
  IsamHandleInit();
  ChildProcess child("engine_helper", {"park", scratch.path()});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.ReadLine(), "ok");
  // The exclusive file was never parked: it is still held.
  SHORT slot;
  EXPECT_EQ(IsamOpenFile(scratch.Path("p0").c_str(), kIsamWrite, &slot), kIoAccessRefused);
  child.WriteLine("done");
  EXPECT_EQ(child.Wait(), 0);
}

// A parked file is opened again by name; when the name leads to another file by then, the slot
// is not given that file.
TEST(IsamHandleParking, AParkedFileReplacedUnderItsNameIsNotTakenForIt) {
  ScratchFolder scratch;
  ChildProcess child("engine_helper", {"park_replaced", scratch.path()});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.ReadLine(), "ok");
  EXPECT_EQ(child.Wait(), 0);
}

}  // namespace
