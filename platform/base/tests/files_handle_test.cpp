/*
 * Runs the handle-based file calls against real files in a scratch folder and compares results,
 * last errors and the bytes left on disk with the Win32 rules. Opens go through one helper that
 * supplies read and write access and shared use unless a test asks otherwise. Several tests go
 * round the layer with POSIX calls to set up links and modes, or to see what really reached the
 * disk. Within a test the calls build on each other, because transfers and seeks move the file
 * pointer that the next call starts from.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/base/files.h"
#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
// Leaves out FILE_SHARE_DELETE, so a test that replaces a file while it is open has to add that
// flag itself.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

HANDLE Open(const std::string& path, DWORD creation, DWORD access = kReadWrite,
            DWORD share = kShareAll) {
  return CreateFileA(path.c_str(), access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, 0);
}

// Reads from the current pointer to the end, which shows as a successful read of 0 bytes. A failed
// read ends the loop too, so the caller gets the text up to there and no sign of the error.
std::string ReadAll(HANDLE file) {
  std::string text;
  char buffer[7];
  DWORD done = 0;
  while (ReadFile(file, buffer, sizeof buffer, &done, nullptr) && done > 0) {
    text.append(buffer, done);
  }
  return text;
}

// One open with a given disposition. `lastError` is checked for opens that succeed as well, since
// CREATE_ALWAYS and OPEN_ALWAYS use it to report that the file was already there.
struct DispositionCase {
  DWORD creation;
  bool fileExists;
  bool succeeds;
  DWORD lastError;
  std::string contentAfter;  // of the file after the open, "" when none is left
};

TEST(FileHandles, CreationDispositionsFollowTheWin32Rules) {
  const DispositionCase cases[] = {
      {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, ""},
      {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
      {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, ""},
      {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
  };
  for (const DispositionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "creation " << c.creation << " exists " << c.fileExists);
    ScratchFolder scratch;
    std::string path = scratch.Path("a.dat");
    if (c.fileExists) {
      ASSERT_TRUE(WriteWholeFile(path, "old"));
    }
    // A value that no case expects, so an open that succeeds without setting the last error is
    // caught.
    SetLastError(12345);
    HANDLE file = Open(path, c.creation);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.succeeds);
    EXPECT_EQ(GetLastError(), c.lastError);
    if (file != INVALID_HANDLE_VALUE) {
      EXPECT_TRUE(CloseHandle(file));
    }
    EXPECT_EQ(ReadWholeFile(path), c.contentAfter);
  }
}

TEST(FileHandles, MissingFolderAndBadArgumentsAreRefused) {
  ScratchFolder scratch;
  // The folder in the path does not exist, which is told apart from a file that is absent from an
  // existing folder. CREATE_ALWAYS gets the same answer, as it creates files and not folders.
  EXPECT_EQ(Open(scratch.Path("no/a.dat"), OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(Open(scratch.Path("no/a.dat"), CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(Open(scratch.Path("a.dat"), 9), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Open(scratch.path(), OPEN_EXISTING, GENERIC_READ), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(FileHandles, BackslashPathsReachTheSameFile) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("b.dat"), "xyz"));
  // Becomes a drive letter and backslashes throughout, so both have to be translated before the
  // path reaches the system.
  std::string windowsPath = "C:" + scratch.path() + "\\b.dat";
  for (char& c : windowsPath) {
    if (c == '/') c = '\\';
  }
  HANDLE file = Open(windowsPath, OPEN_EXISTING, GENERIC_READ);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(file), "xyz");
  CloseHandle(file);
}

TEST(FileHandles, NamesAreCodePage932OnTheWayInAndUtf8OnDisk) {
  ScratchFolder scratch;
  // The second byte of "表" and of "ソ" is the byte of "\\"; it must not split the name.
  std::string name = "表ソ.dat";
  // Confirms that the literal was compiled as code page 932. In another encoding the name would
  // contain no backslash byte and the test would prove nothing.
  ASSERT_EQ(name[1], '\\');
  HANDLE file = Open(scratch.path() + "\\" + name, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // The escapes spell the same two characters in UTF-8, byte by byte, so they do not depend on the
  // encoding of the source. access() asks the system directly, without the layer's own conversion.
  EXPECT_EQ(access(scratch.Path("\xE8\xA1\xA8\xE3\x82\xBD.dat").c_str(), F_OK), 0);
}

TEST(FileHandles, CreateNewDoesNotFollowAPlantedLink) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("victim"), "keep"));
  ASSERT_EQ(symlink(scratch.Path("victim").c_str(), scratch.Path("planted").c_str()), 0);
  // CREATE_NEW counts the link itself as an existing file, wherever it points.
  EXPECT_EQ(Open(scratch.Path("planted"), CREATE_NEW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  // A dangling link is not a way to create a file elsewhere either.
  ASSERT_EQ(symlink(scratch.Path("nowhere").c_str(), scratch.Path("dangling").c_str()), 0);
  EXPECT_EQ(Open(scratch.Path("dangling"), CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(Open(scratch.Path("dangling"), CREATE_NEW), INVALID_HANDLE_VALUE);
  // Had either open followed the dangling link, the file it points to would now exist.
  EXPECT_NE(access(scratch.Path("nowhere").c_str(), F_OK), 0);
  EXPECT_EQ(ReadWholeFile(scratch.Path("victim")), "keep");
}

TEST(FileHandles, ReadOnlyFileRefusesWriteAccessButOpensForReading) {
  ScratchFolder scratch;
  std::string path = scratch.Path("ro.dat");
  ASSERT_TRUE(WriteWholeFile(path, "data"));
  chmod(path.c_str(), 0444);
  EXPECT_EQ(Open(path, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // This disposition empties an existing file, so the refusal has to come before the contents are
  // cut. The read below confirms that they are intact.
  EXPECT_EQ(Open(path, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadWholeFile(path), "data");
  HANDLE file = Open(path, OPEN_EXISTING, GENERIC_READ);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(file), "data");
  CloseHandle(file);
}

TEST(FileHandles, ReadWriteSeekAndSize) {
  ScratchFolder scratch;
  HANDLE file = Open(scratch.Path("rw.dat"), CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD done = 0;
  ASSERT_TRUE(WriteFile(file, "hello world", 11, &done, nullptr));
  EXPECT_EQ(done, 11u);
  // Starts at 99 to show that GetFileSize really stores the high half.
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(file, &high), 11u);
  EXPECT_EQ(high, 0u);
  // At the end of the file a read succeeds with nothing.
  char buffer[16] = {};
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(SetFilePointer(file, 6, nullptr, FILE_BEGIN), 6u);
  ASSERT_TRUE(ReadFile(file, buffer, 5, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "world");
  // The read of "world" left the pointer at 11, so going back 5 gives 6. The next seek counts from
  // the end, 11 - 11 = 0.
  EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_CURRENT), 6u);
  EXPECT_EQ(SetFilePointer(file, -11, nullptr, FILE_END), 0u);
  // Replaces the "h" at offset 0. With the cut to 5 bytes further down, "hello world" becomes
  // "Jello".
  ASSERT_TRUE(WriteFile(file, "J", 1, &done, nullptr));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 1u);
  // Truncate at the pointer.
  EXPECT_EQ(SetFilePointer(file, 5, nullptr, FILE_BEGIN), 5u);
  ASSERT_TRUE(SetEndOfFile(file));
  EXPECT_EQ(GetFileSize(file, nullptr), 5u);
  EXPECT_TRUE(FlushFileBuffers(file));
  CloseHandle(file);
  EXPECT_EQ(ReadWholeFile(scratch.Path("rw.dat")), "Jello");
}

TEST(FileHandles, SeekErrorsAndTheHighPart) {
  ScratchFolder scratch;
  HANDLE file = Open(scratch.Path("seek.dat"), CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SetFilePointer(file, 10, nullptr, FILE_BEGIN);
  // 10 - 11 would be -1, and a position before the start of the file is refused.
  EXPECT_EQ(SetFilePointer(file, -11, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 10u);  // unchanged by the failure
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // Past 4 GiB only with the high part; a low part of all ones is told apart by the last error.
  LONG high = 1;
  // The two halves make one 64-bit distance: 1 in the high part and 0x10 in the low part is 4 GiB
  // + 16. The low half of the new position is returned and the high half is stored back in `high`.
  EXPECT_EQ(SetFilePointer(file, 0x10, &high, FILE_BEGIN), 0x10u);
  EXPECT_EQ(high, 1);
  high = 0;
  // With a high part given, the low part is taken as unsigned, so this is offset 0xFFFFFFFF and
  // not a step back by 1. The result equals INVALID_SET_FILE_POINTER although the call worked, so
  // a caller must also look at the last error.
  EXPECT_EQ(SetFilePointer(file, -1, &high, FILE_BEGIN), 0xFFFFFFFFu);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(high, 0);
  // 0xFFFFFFFF + 0x7FFFFFFF is 0x17FFFFFFE, which needs more than 32 bits. Without a pointer for
  // the high part the position could not be reported, so the seek is refused.
  EXPECT_EQ(SetFilePointer(file, 0x7FFFFFFF, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // Writing past the end fills the gap with zeros.
  SetFilePointer(file, 4, nullptr, FILE_BEGIN);
  DWORD done = 0;
  // The earlier seeks past the end did not make the file longer. This write at offset 4 does,
  // giving four zero bytes and the "x".
  ASSERT_TRUE(WriteFile(file, "x", 1, &done, nullptr));
  CloseHandle(file);
  EXPECT_EQ(ReadWholeFile(scratch.Path("seek.dat")), std::string("\0\0\0\0x", 5));
}

TEST(FileHandles, AccessModesAndHandlesAreChecked) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("m.dat"), "abc"));
  HANDLE reader = Open(scratch.Path("m.dat"), OPEN_EXISTING, GENERIC_READ);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  // Starts at 7 so the check after the refused write shows that the count is set to 0 on failure
  // too.
  DWORD done = 7;
  EXPECT_FALSE(WriteFile(reader, "x", 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(done, 0u);
  EXPECT_FALSE(SetEndOfFile(reader));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Needs write access like SetEndOfFile, although it changes no contents.
  EXPECT_FALSE(StartFileWriteBack(reader, 0, 3));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  HANDLE writer = Open(scratch.Path("m.dat"), OPEN_EXISTING, GENERIC_WRITE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  char c;
  EXPECT_FALSE(ReadFile(writer, &c, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
  CloseHandle(writer);
  // Nothing was opened since the two closes, so the old handle values must be unknown to every
  // call from here on.
  EXPECT_FALSE(ReadFile(reader, &c, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GetFileSize(reader, nullptr), INVALID_FILE_SIZE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(SetFilePointer(reader, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(StartFileWriteBack(writer, 0, 3));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(FileHandles, EachHandleHasItsOwnPointerAndDuplicatesShareOne) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("p.dat"), "0123456789"));
  HANDLE first = Open(scratch.Path("p.dat"), OPEN_EXISTING);
  HANDLE second = Open(scratch.Path("p.dat"), OPEN_EXISTING);
  HANDLE copy = 0;
  // The copy is made before the seek, so a pointer of 4 seen through it shows that the position is
  // shared and was not merely copied.
  ASSERT_TRUE(DuplicateHandle(0, first, 0, &copy, 0, FALSE, 0));
  SetFilePointer(first, 4, nullptr, FILE_BEGIN);
  EXPECT_EQ(SetFilePointer(second, 0, nullptr, FILE_CURRENT), 0u);
  EXPECT_EQ(SetFilePointer(copy, 0, nullptr, FILE_CURRENT), 4u);
  CloseHandle(first);
  char c = 0;
  DWORD done = 0;
  // Closing `first` does not end the open file while `copy` remains, and the read continues at the
  // shared offset 4.
  ASSERT_TRUE(ReadFile(copy, &c, 1, &done, nullptr));
  EXPECT_EQ(c, '4');
  CloseHandle(copy);
  CloseHandle(second);
}

TEST(FileHandles, FileTimesRoundTrip) {
  ScratchFolder scratch;
  HANDLE file = Open(scratch.Path("t.dat"), CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // 2001-02-03 04:05:06 UTC.
  const ULONGLONG ticks = 126256467060000000ULL;
  // A FILETIME holds a 64-bit count of 100-nanosecond units since 1601, split into two halves. The
  // cast keeps the low 32 bits and the shift yields the high ones.
  FILETIME when{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  // The null pointers leave the creation and access times as they are.
  ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &when));
  FILETIME write{};
  ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &write));
  EXPECT_EQ(write.dwLowDateTime, when.dwLowDateTime);
  EXPECT_EQ(write.dwHighDateTime, when.dwHighDateTime);
  CloseHandle(file);
  struct stat st;
  ASSERT_EQ(stat(scratch.Path("t.dat").c_str(), &st), 0);
  // 126256467060000000 units are 12625646706 seconds since 1601. Taking off the 11644473600
  // seconds between 1601 and 1970 leaves 981173106.
  EXPECT_EQ(st.st_mtime, 981173106);
}

TEST(FileHandles, NoDescriptorLeaksIntoStartedPrograms) {
  ScratchFolder scratch;
  HANDLE file = Open(scratch.Path("cloexec.dat"), CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Every descriptor the layer opens is closed across exec, so a started program cannot keep a
  // file's share marks or locks alive after the handle closes.
  bool found = false;
  bool allCloseOnExec = true;
  // Starts after the three standard streams. A number with no open descriptor makes fcntl return
  // -1 and is skipped below.
  for (int fd = 3; fd < 1024; ++fd) {
    int flags = fcntl(fd, F_GETFD);
    std::string target(256, '\0');
    ssize_t n =
        readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target.data(), target.size());
    // readlink adds no terminating zero, so the comparison is limited to the `n` bytes it
    // returned.
    if (flags >= 0 && n > 0 && target.substr(0, n) == scratch.Path("cloexec.dat")) {
      found = true;
      allCloseOnExec = allCloseOnExec && (flags & FD_CLOEXEC) != 0;
    }
  }
  // `allCloseOnExec` starts out true, so without this check the test would pass even if no
  // descriptor of the file had been found.
  EXPECT_TRUE(found);
  EXPECT_TRUE(allCloseOnExec);
  CloseHandle(file);
}

}  // namespace

namespace {

// The volume number and both halves of the index identify a file together. The defaulted
// comparison covers all three, as an index may occur again on another volume.
struct FileIdentity {
  DWORD volume, high, low;
  bool operator==(const FileIdentity&) const = default;
};

// If the call fails the test is marked as failed and goes on. The identity is then whatever `info`
// holds, so the comparisons made with it mean nothing.
FileIdentity IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  EXPECT_TRUE(GetFileInformationByHandle(file, &info));
  return {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

TEST(FileHandles, ATransferGivenAnOffsetStartsThereAndLeavesThePointerAfterIt) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("a.dat"), "0123456789"));
  HANDLE file = Open(scratch.Path("a.dat"), OPEN_EXISTING);
  // Used here just to carry an offset. The calls still finish before they return, so `done` and
  // the buffer can be read at once.
  OVERLAPPED at{};
  at.Offset = 6;
  char buffer[8] = {};
  DWORD done = 0;
  ASSERT_TRUE(ReadFile(file, buffer, 3, &done, &at));
  EXPECT_EQ(std::string(buffer, done), "678");
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 9u);
  // 2 of the 5 bytes asked for exist from offset 8 on, and the read succeeds with those.
  at.Offset = 8;  // past the end only what is there
  ASSERT_TRUE(ReadFile(file, buffer, 5, &done, &at));
  EXPECT_EQ(std::string(buffer, done), "89");
  at.Offset = 2;
  ASSERT_TRUE(WriteFile(file, "ab", 2, &done, &at));
  EXPECT_EQ(done, 2u);
  // Starting at 2 and writing 2 bytes leaves the pointer at 4, wherever the read before had put
  // it.
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 4u);
  at.Offset = 12;  // beyond the end the file grows
  // The file had 10 bytes, so offsets 10 and 11 are filled with zeros and the "z" at 12 makes it
  // 13 long. The refused transfers below must leave that length unchanged.
  ASSERT_TRUE(WriteFile(file, "z", 1, &done, &at));
  at.OffsetHigh = 0x40000000;  // no file pointer can be there
  EXPECT_FALSE(ReadFile(file, buffer, 1, &done, &at));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(WriteFile(file, "y", 1, &done, &at));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  CloseHandle(file);
  EXPECT_EQ(ReadWholeFile(scratch.Path("a.dat")), std::string("01ab456789\0\0z", 13));
}

TEST(FileHandles, InformationNamesTheFileWhateverNameOpenedIt) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("a.dat"), "12345"));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("b.dat"), "1"));
  // A hard link gives the same file a second name, so `linked` must show the identity of `a`, and
  // the link count below is 2.
  ASSERT_EQ(link(scratch.Path("a.dat").c_str(), scratch.Path("c.dat").c_str()), 0);
  // Sharing for delete is asked for on every handle opened before the move, because the move
  // replaces a.dat and renames b.dat while both are open.
  HANDLE a = Open(scratch.Path("a.dat"), OPEN_EXISTING, kReadWrite, kShareAll | FILE_SHARE_DELETE);
  HANDLE again = Open(scratch.Path("a.dat"), OPEN_EXISTING, kReadWrite, kShareAll | FILE_SHARE_DELETE);
  HANDLE b = Open(scratch.Path("b.dat"), OPEN_EXISTING, kReadWrite, kShareAll | FILE_SHARE_DELETE);
  HANDLE linked = Open(scratch.Path("c.dat"), OPEN_EXISTING, kReadWrite, kShareAll | FILE_SHARE_DELETE);
  EXPECT_EQ(IdentityOf(a), IdentityOf(again));
  EXPECT_EQ(IdentityOf(a), IdentityOf(linked));
  EXPECT_FALSE(IdentityOf(a) == IdentityOf(b));
  BY_HANDLE_FILE_INFORMATION info{};
  ASSERT_TRUE(GetFileInformationByHandle(a, &info));
  EXPECT_EQ(info.nFileSizeLow, 5u);
  EXPECT_EQ(info.nFileSizeHigh, 0u);
  EXPECT_EQ(info.nNumberOfLinks, 2u);
  EXPECT_EQ(info.dwFileAttributes, DWORD(FILE_ATTRIBUTE_NORMAL));
  // A file put in place of another under its name is another file.
  ASSERT_TRUE(MoveFileExA(scratch.Path("b.dat").c_str(), scratch.Path("a.dat").c_str(),
                          MOVEFILE_REPLACE_EXISTING));
  HANDLE replaced = Open(scratch.Path("a.dat"), OPEN_EXISTING);
  // `a` still refers to the old file, which also lives on under the name c.dat. Its index
  // therefore cannot have been given to another file, and the comparison is reliable.
  EXPECT_FALSE(IdentityOf(replaced) == IdentityOf(a));
  EXPECT_FALSE(GetFileInformationByHandle(replaced, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  for (HANDLE h : {a, again, b, linked, replaced}) CloseHandle(h);
  EXPECT_FALSE(GetFileInformationByHandle(a, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
