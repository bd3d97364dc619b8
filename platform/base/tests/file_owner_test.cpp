// A file of this user is told from a missing one and from one of another user, and a file safe
// to run from one that others could change.
#include "platform/base/file_owner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testsupport/scratch_folder.h"

namespace {

TEST(FileOwner, TellsThisUsersFilesFromOthers) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("mine"), "x"));
  EXPECT_TRUE(IsFileOfThisUser(scratch.Path("mine").c_str()));
  EXPECT_FALSE(IsFileOfThisUser(scratch.Path("missing").c_str()));
  EXPECT_FALSE(IsFileOfThisUser(""));
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the super-user";
  ASSERT_TRUE(WriteWholeFile(scratch.Path("theirs"), "x"));
  ASSERT_EQ(chown(scratch.Path("theirs").c_str(), 65534, 65534), 0);
  EXPECT_FALSE(IsFileOfThisUser(scratch.Path("theirs").c_str()));
}

}  // namespace

namespace {

// A file others could change, or put another in the place of, is no file to run.
TEST(FileOwner, RunsOnlyFilesNoOneElseCanChange) {
  ScratchFolder scratch;
  const std::string folder = scratch.Path("plugins");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string file = folder + "/impx.so";
  ASSERT_TRUE(WriteWholeFile(file, "x"));
  struct Mode {
    mode_t file;
    mode_t folder;
    bool safe;
  };
  const Mode modes[] = {
      {0644, 0755, true},  {0755, 0700, true},  {0664, 0755, false}, {0646, 0755, false},
      {0644, 0775, false}, {0644, 0757, false}, {0644, 01777, true},
  };
  for (const Mode& m : modes) {
    ASSERT_EQ(chmod(file.c_str(), m.file), 0);
    ASSERT_EQ(chmod(folder.c_str(), m.folder), 0);
    EXPECT_EQ(IsFileSafeToRun(file.c_str()) != FALSE, m.safe) << std::oct << m.file << " " << m.folder;
  }
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  EXPECT_FALSE(IsFileSafeToRun((folder + "/missing.so").c_str()));
  EXPECT_FALSE(IsFileSafeToRun(folder.c_str())) << "a folder is no file";
  EXPECT_FALSE(IsFileSafeToRun(""));
  ASSERT_EQ(symlink(file.c_str(), (folder + "/link.so").c_str()), 0);
  EXPECT_FALSE(IsFileSafeToRun((folder + "/link.so").c_str())) << "a link may point anywhere later";
  if (geteuid() != 0) return;
  // Only as the super-user: a file of another user is refused however its bits stand.
  ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(IsFileSafeToRun(file.c_str()));
}

}  // namespace
