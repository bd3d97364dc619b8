/*
 * Injects faults into the file calls and checks what callers then see: failed calls, short reads,
 * a disk that fills up, and a hook that decides call by call. Faults are added through free
 * functions and not tied to a file object, so the fixture clears them after each test. The last
 * test joins the two halves: a clean run counts the calls of a save, then the save is repeated
 * with each of those calls failing in turn.
 */
#include "platform/base/file_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

class FileFaults : public testing::Test {
 protected:
  // Runs after a failed ASSERT too, and before `scratch_` is destroyed, so neither the folder's
  // cleanup nor the next test meets faults left over from this one.
  void TearDown() override { ResetFileFaults(); }

  HANDLE Create(const std::string& name) {
    return CreateFileA(scratch_.Path(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                       CREATE_ALWAYS, 0, 0);
  }
  // Writes `text`; returns 0 or the last error, with the count written in `done`.
  static DWORD Write(HANDLE file, const std::string& text, DWORD* done = nullptr) {
    DWORD written = 0;
    BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (done) *done = written;
    // The last error has to be read before any other call that could set it, so nothing that
    // touches files belongs between the write and this line.
    return ok ? 0 : GetLastError();
  }

  ScratchFolder scratch_;
};

TEST_F(FileFaults, TheNthWriteToAMatchingPathFails) {
  // Counts matching writes from 1: "1" and "2" pass, "x" goes to another path and is not counted,
  // "3" is the third and fails, "4" passes as the fourth. The file therefore ends as "124".
  FailNthFileCall(FileOperation::Write, "data.rec", 3, ERROR_WRITE_FAULT);
  HANDLE file = Create("data.rec");
  HANDLE other = Create("other.dat");
  EXPECT_EQ(Write(file, "1"), 0u);
  EXPECT_EQ(Write(other, "x"), 0u);  // another path is not counted
  EXPECT_EQ(Write(file, "2"), 0u);
  DWORD done = 9;
  EXPECT_EQ(Write(file, "3", &done), ERROR_WRITE_FAULT);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(Write(file, "4"), 0u);  // only the n-th one
  CloseHandle(file);
  CloseHandle(other);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("data.rec")), "124");
}

TEST_F(FileFaults, AShortReadSucceedsWithFewerBytes) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("in.dat"), "abcdefgh"));
  // Cuts the first read to 3 bytes. The buffer holds all 8 bytes of the file, so without the fault
  // one read would take everything; with it the reads give 3 and then the remaining 5.
  ShortenNthRead("in.dat", 1, 3);
  HANDLE file = CreateFileA(scratch_.Path("in.dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, 0);
  char buffer[8];
  DWORD done = 0;
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "abc");
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "defgh");  // the pointer moved by what was read
  CloseHandle(file);
}

TEST_F(FileFaults, AFullDiskTakesPartOfAWriteAndThenRefuses) {
  // Room for 10 bytes: the first write takes 6, the second fits 4 of its 6 and fails with a count
  // of 4, and the third finds no room and writes 0. A caller must look at the count even when the
  // write fails.
  FillDiskAfter("full.dat", 10);
  HANDLE file = Create("full.dat");
  DWORD done = 0;
  EXPECT_EQ(Write(file, "123456", &done), 0u);
  EXPECT_EQ(Write(file, "abcdef", &done), ERROR_DISK_FULL);
  EXPECT_EQ(done, 4u);
  EXPECT_EQ(Write(file, "z", &done), ERROR_DISK_FULL);
  EXPECT_EQ(done, 0u);
  CloseHandle(file);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("full.dat")), "123456abcd");
}

TEST_F(FileFaults, AHookSeesEveryCallAndCanFailARename) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("new.tmp"), "new"));
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("data.vr4"), "old"));
  std::vector<std::string> seen;
  // The hook refers to the local `seen`, so it must not be called once the test body has ended. A
  // FileFault left as constructed lets its call through, so here moves alone are refused.
  SetFileFaultHook([&](const FileCall& call) {
    FileFault fault;
    if (call.operation == FileOperation::Move) {
      seen.push_back(call.path + " -> " + call.target);
      fault.error = ERROR_ACCESS_DENIED;
    }
    return fault;
  });
  EXPECT_FALSE(MoveFileExA(scratch_.Path("new.tmp").c_str(), scratch_.Path("data.vr4").c_str(),
                           MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(seen, (std::vector<std::string>{scratch_.Path("new.tmp") + " -> " +
                                            scratch_.Path("data.vr4")}));
  // The target still holds its old text, so the refused move was stopped before it touched either
  // file.
  EXPECT_EQ(ReadWholeFile(scratch_.Path("data.vr4")), "old");
  // A hook that lets calls pass changes nothing.
  SetFileFaultHook([](const FileCall&) { return FileFault{}; });
  HANDLE file = Create("plain.dat");
  EXPECT_EQ(Write(file, "abc"), 0u);
  CloseHandle(file);
  EXPECT_EQ(ReadWholeFile(scratch_.Path("plain.dat")), "abc");
}

TEST_F(FileFaults, EveryKindOfCallCanBeFailed) {
  std::string path = scratch_.Path("k.dat");
  ASSERT_TRUE(WriteWholeFile(path, "k"));
  FailNthFileCall(FileOperation::Any, "k.dat", 1, ERROR_GEN_FAILURE);
  // `operation` is left at its default, which has to cover every kind of call, since opens,
  // deletes, copies, attribute calls and searches all fail below. `repeat` keeps the rule active
  // after its first hit, unlike the single failure set just above.
  FileFaultRule rule;
  rule.pathPart = "k.dat";
  rule.repeat = true;
  rule.error = ERROR_GEN_FAILURE;
  AddFileFault(rule);
  EXPECT_EQ(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, 0),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_FALSE(CopyFileA(path.c_str(), scratch_.Path("copy").c_str(), FALSE));
  EXPECT_FALSE(CopyFileA(scratch_.Path("x").c_str(), path.c_str(), FALSE));  // target matches too
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  WIN32_FIND_DATAA data;
  EXPECT_EQ(FindFirstFileA(path.c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  ResetFileFaults();
  // The text is still there, so the failed DeleteFileA above never reached the disk.
  EXPECT_EQ(ReadWholeFile(path), "k");
  EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileFaults, HandleCallsCanBeFailed) {
  HANDLE file = Create("h.dat");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FileFaultRule rule;
  rule.pathPart = "h.dat";
  rule.repeat = true;
  rule.error = ERROR_WRITE_PROTECT;
  // Added after the open, because a repeating rule would fail the create as well. The calls below
  // pass just a handle, so they are matched by the path it was opened with.
  AddFileFault(rule);
  EXPECT_EQ(Write(file, "x"), ERROR_WRITE_PROTECT);
  EXPECT_FALSE(FlushFileBuffers(file));
  EXPECT_FALSE(SetEndOfFile(file));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetFileSize(file, nullptr), INVALID_FILE_SIZE);
  EXPECT_FALSE(LockFile(file, 0, 0, 1, 0));
  EXPECT_EQ(GetLastError(), ERROR_WRITE_PROTECT);
  CloseHandle(file);
}

// A small save as the data library does it: write a new file beside the data file, flush it,
// and move it over the data file.
bool Save(const std::string& folder, const std::string& contents) {
  std::string temporary = folder + "/save.tmp", target = folder + "/data.vr4";
  HANDLE file =
      CreateFileA(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  // Writes in pieces of 4 bytes so that one save makes several calls that can fail. The loop stops
  // at the first failure, and a write that succeeds with fewer bytes than asked counts as one.
  for (size_t at = 0; ok && at < contents.size(); at += 4) {
    std::string part = contents.substr(at, 4);
    DWORD done = 0;
    ok = WriteFile(file, part.data(), static_cast<DWORD>(part.size()), &done, nullptr) &&
         done == part.size();
  }
  ok = ok && FlushFileBuffers(file);
  // Closed on success and failure alike. The file was opened without any sharing, so the handle
  // has to be gone before the move or the delete.
  CloseHandle(file);
  // Reached with `ok` still true only if every piece was written and the flush succeeded, so an
  // incomplete file never takes the place of the data file.
  ok = ok && MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

TEST_F(FileFaults, CountedCallsLetATestFailASaveAtEveryPoint) {
  const std::string before = "the old contents", after = "the new contents, longer";
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("data.vr4"), before));
  StartCountingFileCalls();
  ASSERT_TRUE(Save(scratch_.path(), after));
  // Taken from a run without faults, so it is the number of places where a save can fail. A save
  // makes one create, six writes, one flush and one move, and the loop below gives each its turn.
  int calls = CountFileCalls(FileOperation::Any);
  EXPECT_EQ(CountFileCalls(FileOperation::Write, "save.tmp"), 6);  // 24 bytes, 4 at a time
  EXPECT_EQ(CountFileCalls(FileOperation::Move), 1);
  ResetFileFaults();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    // Done before the rule is added, so that only the calls of Save count towards `n`.
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("data.vr4"), before));
    FailNthFileCall(FileOperation::Any, "", n, ERROR_GEN_FAILURE);
    EXPECT_FALSE(Save(scratch_.path(), after));
    ResetFileFaults();
    // Whatever failed, the data file is whole: the old contents, never a mixture.
    EXPECT_EQ(ReadWholeFile(scratch_.Path("data.vr4")), before);
  }
}

}  // namespace
