// A power cut through the fault hook leaves files as a machine that lost power would: what was
// not synced is dropped or torn, nothing changes after the cut, and what was synced stays.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/base/atomic_file.h"
#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

class PowerLossTest : public testing::Test {
 protected:
  // The planned cut and the planned failures are set by free functions and not kept in the
  // fixture, so without this a test that ended early would leave them armed for the next one.
  void TearDown() override { ResetFileFaults(); }

  // OPEN_ALWAYS makes a missing file and keeps the contents of one that exists; a test that wants
  // the old contents gone must ask for CREATE_ALWAYS.
  HANDLE Open(const std::string& name, DWORD creation = OPEN_ALWAYS) {
    return CreateFileA(scratch_.Path(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                       creation, 0, 0);
  }
  // Gives 0 on success and the error code otherwise, so a single comparison in a test checks both
  // the outcome and its reason.
  static DWORD WriteAt(HANDLE file, DWORD offset, const std::string& text) {
    if (SetFilePointer(file, static_cast<LONG>(offset), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
      return GetLastError();
    DWORD written = 0;
    BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return ok ? 0 : GetLastError();
  }
  std::string Contents(const std::string& name) { return ReadWholeFile(scratch_.Path(name)); }

  ScratchFolder scratch_;
};

TEST_F(PowerLossTest, UnsyncedChangesAreDroppedAndSyncedOnesStay) {
  // Written before the cut is armed, so it takes no part in the count and is the state that
  // unsynced changes must fall back to.
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("kept.dat"), "before"));
  // The empty name makes writes to both files count together, so the fifth write overall is the
  // one that fails, whichever file it goes to.
  CutPowerAtNthWrite("", 5, PowerLoss::DropUnsynced);
  HANDLE kept = Open("kept.dat");
  HANDLE synced = Open("synced.dat");
  EXPECT_EQ(WriteAt(kept, 0, "BEFORE-and-more"), 0u);   // write 1
  EXPECT_EQ(WriteAt(synced, 0, "first"), 0u);           // write 2
  ASSERT_TRUE(FlushFileBuffers(synced));
  // Changes bytes that are already synced: the file would now read "fiXYt", and with no second
  // flush it has to come back as "first".
  EXPECT_EQ(WriteAt(synced, 2, "XY"), 0u);              // write 3, after the sync
  // Starts past the 15 bytes written so far, so dropping the changes has to restore the old length
  // of 6 as well as the old bytes.
  EXPECT_EQ(WriteAt(kept, 20, "tail"), 0u);             // write 4
  EXPECT_FALSE(PowerIsCut());
  EXPECT_EQ(WriteAt(kept, 0, "cut"), ERROR_NOT_READY);  // write 5: the power fails
  EXPECT_TRUE(PowerIsCut());
  CloseHandle(kept);
  CloseHandle(synced);
  EXPECT_EQ(Contents("kept.dat"), "before");
  EXPECT_EQ(Contents("synced.dat"), "first");
}

// Starting the write-back early makes nothing durable: the flush alone does.
TEST_F(PowerLossTest, AStartedWriteBackIsNoSync) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("kept.dat"), "before"));
  CutPowerAtNthWrite("", 3, PowerLoss::DropUnsynced);
  HANDLE kept = Open("kept.dat");
  HANDLE synced = Open("synced.dat");
  EXPECT_EQ(WriteAt(kept, 0, "BEFORE-and-more"), 0u);  // write 1
  EXPECT_EQ(WriteAt(synced, 0, "first"), 0u);          // write 2
  EXPECT_TRUE(StartFileWriteBack(kept, 0, 15));
  EXPECT_TRUE(StartFileWriteBack(synced, 0, 5));
  // Both files had their whole length handed to write-back; this flush is the one difference
  // between them, and it decides which contents survive.
  ASSERT_TRUE(FlushFileBuffers(synced));
  // A range past what a file offset can reach is refused; an empty one asks nothing.
  EXPECT_FALSE(StartFileWriteBack(kept, 1, 0xFFFFFFFFFFFFFFFFull));
  // An offset of 1 plus the largest 64-bit length wraps round to 0, so a check of the sum alone
  // would let this range through.
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(StartFileWriteBack(kept, 15, 0));
  EXPECT_EQ(WriteAt(kept, 0, "cut"), ERROR_NOT_READY);  // write 3: the power fails
  CloseHandle(kept);
  CloseHandle(synced);
  EXPECT_EQ(Contents("kept.dat"), "before");
  EXPECT_EQ(Contents("synced.dat"), "first");
}

TEST_F(PowerLossTest, InOrderTheWritesBeforeTheCutStayAndATornOneReachesHalfway) {
  struct Case {
    PowerLoss loss;
    const char* left;
  };
  // The first two writes turn "0123456789" into "ab23456789" and then "ab23cd6789". The third,
  // "WXYZ" at 6, meets the cut: KeepInOrder loses it whole, while TearInOrder lets two of its four
  // bytes through, giving "ab23cdWX89".
  for (Case c : {Case{PowerLoss::KeepInOrder, "ab23cd6789"}, Case{PowerLoss::TearInOrder, "ab23cdWX89"}}) {
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("file.dat"), "0123456789"));
    // Only writes to file.dat count here. If the one to other.dat counted too, "cd" would be the
    // third write and would fail in place of "WXYZ".
    CutPowerAtNthWrite("file.dat", 3, c.loss);
    HANDLE other = Open("other.dat");
    HANDLE file = Open("file.dat");
    EXPECT_EQ(WriteAt(file, 0, "ab"), 0u);
    EXPECT_EQ(WriteAt(other, 0, "not counted"), 0u);
    EXPECT_EQ(WriteAt(file, 4, "cd"), 0u);
    EXPECT_EQ(WriteAt(file, 6, "WXYZ"), ERROR_NOT_READY);
    EXPECT_EQ(WriteAt(file, 0, "zz"), ERROR_NOT_READY);
    CloseHandle(file);
    CloseHandle(other);
    EXPECT_EQ(Contents("file.dat"), c.left);
    // Brings the power back and clears the count, so that the second case starts from the same
    // state as the first.
    ResetFileFaults();
  }
}

TEST_F(PowerLossTest, ATruncationAndARecreatedFileAreUndone) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("short.dat"), "long contents"));
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("again.dat"), "old file"));
  // Shortening a file is not counted as a write, so it still succeeds with the cut armed at 1. The
  // write to again.dat then brings the cut, which has to undo both the truncation and the
  // recreation.
  CutPowerAtNthWrite("", 1, PowerLoss::DropUnsynced);
  HANDLE shortened = Open("short.dat");
  ASSERT_NE(SetFilePointer(shortened, 4, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  ASSERT_TRUE(SetEndOfFile(shortened));
  // Closing is not syncing: this file is closed before the power fails and must still get its old
  // length back.
  CloseHandle(shortened);
  HANDLE again = Open("again.dat", CREATE_ALWAYS);
  EXPECT_EQ(WriteAt(again, 0, "new"), ERROR_NOT_READY);
  CloseHandle(again);
  EXPECT_EQ(Contents("short.dat"), "long contents");
  EXPECT_EQ(Contents("again.dat"), "old file");
}

TEST_F(PowerLossTest, NothingChangesAfterTheCut) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("a.dat"), "a"));
  CutPowerAtNthWrite("", 1, PowerLoss::DropUnsynced);
  HANDLE file = Open("a.dat");
  EXPECT_EQ(WriteAt(file, 0, "b"), ERROR_NOT_READY);
  char byte = 0;
  DWORD read = 0;
  ASSERT_NE(SetFilePointer(file, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_TRUE(ReadFile(file, &byte, 1, &read, nullptr));  // reading still works
  EXPECT_EQ(byte, 'a');
  // A flush that reported success now would make its caller believe that data is durable when it
  // is not.
  EXPECT_FALSE(FlushFileBuffers(file));
  EXPECT_EQ(GetLastError(), ERROR_NOT_READY);
  CloseHandle(file);
  std::string a = scratch_.Path("a.dat");
  std::string b = scratch_.Path("b.dat");
  EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
  EXPECT_FALSE(CopyFileA(a.c_str(), b.c_str(), FALSE));
  EXPECT_FALSE(DeleteFileA(a.c_str()));
  // Opening a missing file would create it, which changes the folder, so it fails like the writes
  // do. a.dat could be opened because that came before the cut.
  EXPECT_EQ(Open("c.dat"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_NOT_READY);
  EXPECT_NE(ReplaceFileAtomically(a, "replaced"), 0);
  EXPECT_EQ(Contents("a.dat"), "a");
  // b.dat was the target of both the move and the copy, and neither may have left even an empty
  // file.
  EXPECT_EQ(GetFileAttributesA(b.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The replacement is synced before it takes the target's name, so a later cut keeps it whole;
// a cut at its own write keeps the old file.
TEST_F(PowerLossTest, AnAtomicReplacementIsOldOrNewWhole) {
  std::string path = scratch_.Path("settings.txt");
  for (PowerLoss loss : {PowerLoss::DropUnsynced, PowerLoss::KeepInOrder, PowerLoss::TearInOrder}) {
    ASSERT_TRUE(WriteWholeFile(path, "old settings"));
    // The replacement's own write is number 1, so the cut comes with the write to later.dat, once
    // the new file already has its name.
    CutPowerAtNthWrite("", 2, loss);
    ASSERT_EQ(ReplaceFileAtomically(path, "new settings"), 0);
    HANDLE later = Open("later.dat");
    EXPECT_EQ(WriteAt(later, 0, "x"), ERROR_NOT_READY);
    CloseHandle(later);
    EXPECT_EQ(ReadWholeFile(path), "new settings");
    ResetFileFaults();

    // With the count started afresh, the replacement's own write is now the one that fails, and
    // the contents from the first half of the round must remain.
    CutPowerAtNthWrite("", 1, loss);
    EXPECT_NE(ReplaceFileAtomically(path, "lost settings"), 0);
    EXPECT_EQ(ReadWholeFile(path), "new settings");
    ResetFileFaults();
  }
}

TEST_F(PowerLossTest, TheHookSeesTheSyncOfAnAtomicReplacement) {
  std::string path = scratch_.Path("settings.txt");
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  // The fault is set for the target's name, and the flush made during the replacement has to match
  // it. When that flush fails, the new contents must not take the old file's place.
  FailNthFileCall(FileOperation::Flush, "settings.txt", 1, ERROR_WRITE_FAULT);
  EXPECT_NE(ReplaceFileAtomically(path, "new"), 0);
  EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST_F(PowerLossTest, AReplacementWithAModeIsOnlyEverTheUsers) {
  std::string path = scratch_.Path("secret");
  ASSERT_TRUE(WriteWholeFile(path, "planted"));
  // The old file is readable by everyone, so a replacement that took over its mode would end as
  // 0644 and not as the 0600 asked for.
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  ASSERT_EQ(ReplaceFileAtomically(path, "mine", 0600), 0);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadWholeFile(path), "mine");
}

}  // namespace
