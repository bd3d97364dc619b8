// A file of this user is told from a missing one and from one of another user.
#include "platform/base/file_owner.h"

#include <gtest/gtest.h>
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
