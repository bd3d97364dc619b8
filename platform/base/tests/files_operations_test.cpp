/*
 * Checks copying, moving and deleting files, file attributes and folder creation and removal, each
 * with the error code a failure must leave. The tests work in a scratch folder of their own and
 * pair most refused calls with a look at the files, so that a failure which still changed
 * something would show. Setup and checks partly go around the tested calls, using stat, symlink
 * and utimensat directly. One test also looks through the process's open descriptors, to prove
 * that a file without a name is no longer held open.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <dirent.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/base/background_close.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

// Follows links and accepts folders as well as files.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Whether any descriptor of this process is open on the file `st` describes.
bool OpenHere(const struct stat& st) {
  // Each entry here is a link to an open file, and stat through it reaches that file even after
  // its name is gone. Device and inode together identify the file, so the caller must have taken
  // `st` while the name still existed.
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return false;
  bool found = false;
  // The loop ends at the first match, before another entry is read.
  for (dirent* entry; !found && (entry = readdir(folder)) != nullptr;) {
    struct stat open;
    std::string path = std::string("/proc/self/fd/") + entry->d_name;
    // Names starting with a dot are the folder's own "." and "..", not descriptors.
    found = entry->d_name[0] != '.' && stat(path.c_str(), &open) == 0 && open.st_dev == st.st_dev &&
            open.st_ino == st.st_ino;
  }
  closedir(folder);
  return found;
}

TEST(FileOperations, CopyFileCopiesAndHonoursFailIfExists) {
  ScratchFolder scratch;
  std::string from = scratch.Path("from.dat"), to = scratch.Path("to.dat");
  ASSERT_TRUE(WriteWholeFile(from, "payload"));
  ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), TRUE));
  EXPECT_EQ(ReadWholeFile(to), "payload");
  // New content in the source would reveal a copy that went ahead despite the refusal.
  ASSERT_TRUE(WriteWholeFile(from, "second"));
  EXPECT_FALSE(CopyFileA(from.c_str(), to.c_str(), TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(ReadWholeFile(to), "payload");
  ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE));
  EXPECT_EQ(ReadWholeFile(to), "second");
  // A missing source is reported as a missing file, a missing target folder just below as a
  // missing path.
  EXPECT_FALSE(CopyFileA(scratch.Path("missing").c_str(), to.c_str(), FALSE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CopyFileA(from.c_str(), scratch.Path("no/to.dat").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(FileOperations, CopyFileLeavesNothingBehindAndKeepsTheWriteTime) {
  ScratchFolder scratch;
  std::string from = scratch.Path("from.dat"), to = scratch.Path("to.dat");
  ASSERT_TRUE(WriteWholeFile(from, "payload"));
  // A time far in the past cannot be mistaken for the moment of the copy.
  timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, from.c_str(), times, 0), 0);
  ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE));
  struct stat st;
  ASSERT_EQ(stat(to.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1000000000);
  // Only the two files are in the folder: the copy's working name is gone.
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((scratch.path() + "/*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  int files = 0;
  do {
    // Skips folders, which leaves "." and ".." out of the count.
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ++files;
  } while (FindNextFileA(find, &data));
  FindClose(find);
  EXPECT_EQ(files, 2);
}

TEST(FileOperations, CopyOntoAReadOnlyTargetIsRefused) {
  ScratchFolder scratch;
  std::string from = scratch.Path("from.dat"), to = scratch.Path("to.dat");
  ASSERT_TRUE(WriteWholeFile(from, "new"));
  ASSERT_TRUE(WriteWholeFile(to, "old"));
  ASSERT_TRUE(SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_READONLY));
  // Permission to overwrite does not extend to a read-only target, and its old content must
  // survive.
  EXPECT_FALSE(CopyFileA(from.c_str(), to.c_str(), FALSE));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadWholeFile(to), "old");
}

TEST(FileOperations, MoveFileRefusesAnExistingTargetUnlessReplacing) {
  ScratchFolder scratch;
  std::string a = scratch.Path("a.dat"), b = scratch.Path("b.dat");
  ASSERT_TRUE(WriteWholeFile(a, "A"));
  ASSERT_TRUE(WriteWholeFile(b, "B"));
  EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Without flags the extended call refuses an existing target just as MoveFileA does.
  EXPECT_FALSE(MoveFileExA(a.c_str(), b.c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(ReadWholeFile(b), "B");
  ASSERT_TRUE(
      MoveFileExA(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(ReadWholeFile(b), "A");
  EXPECT_FALSE(Exists(a));
  ASSERT_TRUE(MoveFileA(b.c_str(), scratch.Path("c.dat").c_str()));
  EXPECT_EQ(ReadWholeFile(scratch.Path("c.dat")), "A");
  // The first file was moved away above, so now the source is what is missing.
  EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A null target without any flag is a bad argument, although the source exists.
  EXPECT_FALSE(MoveFileExA(scratch.Path("c.dat").c_str(), nullptr, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// A file that loses its last name to a move, a copy or a delete is closed by this process
// once the closes handed to the background are done, large or small.
TEST(FileOperations, AFileWhoseNameIsGoneIsLetGo) {
  // One way for the old file to lose its name. `oldBytes` sets its size, since large and small
  // files must both be let go, and `targetStays` tells whether the target name exists afterwards.
  struct Case {
    const char* what;
    size_t oldBytes;
    // Gets both paths; the delete case ignores the source.
    std::function<BOOL(const std::string& from, const std::string& to)> change;
    bool targetStays;
  };
  const Case cases[] = {
      {"move over large", 3 << 20,
       [](auto& from, auto& to) { return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); }, true},
      {"move over small", 100,
       [](auto& from, auto& to) { return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING); }, true},
      {"copy over large", 3 << 20, [](auto& from, auto& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE); }, true},
      {"delete large", 3 << 20, [](auto&, auto& to) { return DeleteFileA(to.c_str()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    std::string from = scratch.Path("new.dat"), to = scratch.Path("old.dat");
    ASSERT_TRUE(WriteWholeFile(from, "new"));
    ASSERT_TRUE(WriteWholeFile(to, std::string(c.oldBytes, 'o')));
    struct stat old;
    // Has to come before the change, because afterwards the path names the new file or nothing.
    ASSERT_EQ(stat(to.c_str(), &old), 0);
    ASSERT_TRUE(c.change(from, to));
    // Without this wait a close still pending in the background would leave the descriptor open
    // and fail the next check.
    FinishBackgroundCloses();
    EXPECT_FALSE(OpenHere(old));
    EXPECT_EQ(Exists(to), c.targetStays);
    if (c.targetStays) {
      EXPECT_EQ(ReadWholeFile(to), "new");
    }
  }
}

TEST(FileOperations, MoveFileRenamesFolders) {
  ScratchFolder scratch;
  ASSERT_TRUE(CreateDirectoryA(scratch.Path("old").c_str(), nullptr));
  // A file inside shows that the folder's content travels with the rename.
  ASSERT_TRUE(WriteWholeFile(scratch.Path("old/f"), "x"));
  ASSERT_TRUE(MoveFileA(scratch.Path("old").c_str(), scratch.Path("new").c_str()));
  EXPECT_EQ(ReadWholeFile(scratch.Path("new/f")), "x");
}

TEST(FileOperations, MoveAcrossFileSystemsNeedsCopyAllowed) {
  ScratchFolder scratch;
  // /dev/shm is a memory file system on every Linux machine, a different one from the scratch
  // folder's unless that lies there too.
  struct stat shm, here;
  if (stat("/dev/shm", &shm) != 0 || stat(scratch.path().c_str(), &here) != 0 ||
      shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second file system";
  }
  std::string from = scratch.Path("from.dat");
  // The process number keeps test runs at the same time from sharing a name.
  std::string to = "/dev/shm/vrn-move-" + std::to_string(getpid());
  ASSERT_TRUE(WriteWholeFile(from, "travels"));
  // A rename cannot cross file systems; without leave to copy, the call fails and the source
  // stays.
  EXPECT_FALSE(MoveFileExA(from.c_str(), to.c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SAME_DEVICE);
  EXPECT_TRUE(Exists(from));
  ASSERT_TRUE(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED));
  EXPECT_EQ(ReadWholeFile(to), "travels");
  EXPECT_FALSE(Exists(from));
  // MoveFileA allows the copy.
  ASSERT_TRUE(MoveFileA(to.c_str(), from.c_str()));
  // Moving the file back also clears it out of /dev/shm, which is outside the scratch folder.
  EXPECT_EQ(ReadWholeFile(from), "travels");
  EXPECT_FALSE(Exists(to));
}

TEST(FileOperations, DeleteFileErrors) {
  ScratchFolder scratch;
  std::string path = scratch.Path("d.dat");
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(DeleteFileA(scratch.Path("no/d.dat").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // A folder is refused as access denied, not as a missing file.
  EXPECT_FALSE(DeleteFileA(scratch.path().c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(DeleteFileA(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // The read-only mark has to be taken off before the delete can succeed.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileA(path.c_str()));
  EXPECT_FALSE(Exists(path));
}

TEST(FileOperations, DeletingALinkRemovesOnlyTheLink) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("real"), "x"));
  // The link points at a real file, so a delete that followed it would remove "real" instead.
  ASSERT_EQ(symlink(scratch.Path("real").c_str(), scratch.Path("link").c_str()), 0);
  EXPECT_TRUE(DeleteFileA(scratch.Path("link").c_str()));
  EXPECT_EQ(ReadWholeFile(scratch.Path("real")), "x");
}

TEST(FileOperations, AttributesFollowTheWriteBits) {
  ScratchFolder scratch;
  std::string path = scratch.Path("attr.dat");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  // A writable plain file has no other attribute, which is reported as NORMAL and not as zero.
  EXPECT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesA(scratch.path().c_str()), FILE_ATTRIBUTE_DIRECTORY);
  // The archive bit is accepted but not kept: only READONLY reads back.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_READONLY);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // 0222 covers the write bits of owner, group and others; all three must be off.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesA(scratch.Path("missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributesA(scratch.Path("no/missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(SetFileAttributesA(scratch.Path("missing").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(FileOperations, ANewFileCanBeCreatedReadOnly) {
  ScratchFolder scratch;
  std::string path = scratch.Path("lock.000");
  // CREATE_NEW insists that the name is free, and the attribute applies to the file it makes.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_READONLY, 0);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD done = 0;
  EXPECT_TRUE(WriteFile(file, "x", 1, &done, nullptr));  // the handle keeps its write access
  CloseHandle(file);
  EXPECT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_READONLY);
}

TEST(FileOperations, CreateAndRemoveDirectories) {
  ScratchFolder scratch;
  std::string folder = scratch.Path("sub");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryA(folder.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectoryA(scratch.Path("no/sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  ASSERT_TRUE(WriteWholeFile(folder + "/f", "x"));
  EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  // Naming a file here has its own error, distinct from a folder that is missing or not empty.
  EXPECT_FALSE(RemoveDirectoryA((folder + "/f").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  // The backslash is deliberate: it must work as a separator like "/" above, and the delete
  // empties the folder for its removal.
  ASSERT_TRUE(DeleteFileA((folder + "\\f").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
  EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
