/*
 * Checks full path names, the current folder, temporary file names and disk space figures. Several
 * calls report through both a return value and a buffer, so the tests compare the two and also
 * check that a buffer which is too small stays untouched. The current folder is shared by the
 * whole process; tests that change it go back to "/" at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

struct FullPathCase {
  const char* input;
  const char* expected;  // below the current folder unless it starts with "/"
  const char* filePart;  // null when there is none
};

TEST(FullPath, ResolvesSeparatorsDotsAndTheCurrentFolder) {
  ScratchFolder scratch;
  // Relative inputs resolve against this folder, so "name.dat" must come out as the scratch path
  // plus "/name.dat".
  ASSERT_EQ(chdir(scratch.path().c_str()), 0);
  const std::string here = scratch.path();
  // A drive letter is dropped, ".." removes the folder before it but stops at the root, and a
  // closing slash is kept and means there is no file part.
  const FullPathCase cases[] = {
      {"C:\\data\\file.vr4", "/data/file.vr4", "file.vr4"},
      {"/data//sub/./../file.vr4", "/data/file.vr4", "file.vr4"},
      {"name.dat", "name.dat", "name.dat"},
      {"sub\\..\\x\\y.dat", "x/y.dat", "y.dat"},
      {"/data/folder/", "/data/folder/", nullptr},
      {"/..", "/", nullptr},
  };
  for (const FullPathCase& c : cases) {
    std::string expected = c.expected[0] == '/' ? c.expected : here + "/" + c.expected;
    char buffer[MAX_PATH];
    // A non-null start value, never followed, proves that the call itself writes null when there
    // is no file part.
    char* filePart = reinterpret_cast<char*>(1);
    DWORD length = GetFullPathNameA(c.input, sizeof buffer, buffer, &filePart);
    EXPECT_EQ(std::string(buffer), expected) << c.input;
    // On success the length leaves out the terminating null.
    EXPECT_EQ(length, expected.size());
    if (c.filePart) {
      ASSERT_NE(filePart, nullptr);
      EXPECT_STREQ(filePart, c.filePart);
      // The file part points into the buffer itself, so the character before it is the last
      // separator.
      EXPECT_EQ(filePart[-1], '/');
    } else {
      EXPECT_EQ(filePart, nullptr);
    }
  }
  ASSERT_EQ(chdir("/"), 0);
}

TEST(FullPath, ATooSmallBufferGetsTheSizeNeeded) {
  char buffer[4] = "abc";
  char* filePart = nullptr;
  // The path has 14 characters; with the terminating null it needs 15.
  EXPECT_EQ(GetFullPathNameA("/data/file.vr4", sizeof buffer, buffer, &filePart), 15u);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(filePart, nullptr);
  EXPECT_EQ(GetFullPathNameA("", sizeof buffer, buffer, &filePart), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

TEST(CurrentDirectory, IsTheProcesssFolderOrTheSizeItNeeds) {
  ScratchFolder scratch;
  ASSERT_EQ(chdir(scratch.path().c_str()), 0);
  char buffer[MAX_PATH];
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), scratch.path().size());
  EXPECT_EQ(std::string(buffer), scratch.path());
  char tiny[2] = "x";
  // The size needed counts the terminating null, unlike the length returned on success above.
  EXPECT_EQ(GetCurrentDirectoryA(sizeof tiny, tiny), scratch.path().size() + 1);
  EXPECT_STREQ(tiny, "x");
  ASSERT_EQ(chdir("/"), 0);
}

TEST(CurrentDirectory, IsSetToAFolderThatExists) {
  ScratchFolder scratch;
  ASSERT_EQ(mkdir(scratch.Path("inner").c_str(), 0700), 0);
  EXPECT_TRUE(SetCurrentDirectoryA(scratch.Path("inner").c_str()));
  char buffer[MAX_PATH];
  GetCurrentDirectoryA(sizeof buffer, buffer);
  EXPECT_EQ(std::string(buffer), scratch.Path("inner"));
  EXPECT_FALSE(SetCurrentDirectoryA(scratch.Path("missing").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // Asks again, because the buffer still holds the answer from before the failed change.
  GetCurrentDirectoryA(sizeof buffer, buffer);
  EXPECT_EQ(std::string(buffer), scratch.Path("inner")) << "a failed change leaves the folder";
  ASSERT_EQ(chdir("/"), 0);
}

TEST(TempFileName, UniqueZeroCreatesAFreshFile) {
  ScratchFolder scratch;
  char first[MAX_PATH], second[MAX_PATH];
  // Only the first three letters of the prefix are used, so "vrnwork" gives "vrn".
  UINT a = GetTempFileNameA(scratch.path().c_str(), "vrnwork", 0, first);
  // The folder may also end in a separator.
  UINT b = GetTempFileNameA((scratch.path() + "\\").c_str(), "vrnwork", 0, second);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(std::string(first), std::string(second));
  char expected[32];
  // The returned number appears in the name as capital hex digits without padding.
  std::snprintf(expected, sizeof expected, "/vrn%X.tmp", a);
  EXPECT_EQ(std::string(first), scratch.path() + expected);
  EXPECT_EQ(access(first, F_OK), 0);
  EXPECT_EQ(access(second, F_OK), 0);
}

TEST(TempFileName, AGivenNumberOnlyFormsTheName) {
  ScratchFolder scratch;
  char name[MAX_PATH];
  EXPECT_EQ(GetTempFileNameA(scratch.path().c_str(), "ab", 0x1A2B, name), 0x1A2Bu);
  EXPECT_EQ(std::string(name), scratch.path() + "/ab1A2B.tmp");
  // With a number given, the name is only built and no file is created.
  EXPECT_NE(access(name, F_OK), 0);
  // A double-byte character of the prefix is not cut in half.
  EXPECT_EQ(GetTempFileNameA(scratch.path().c_str(), "住所録データ", 0x10, name), 0x10u);
  // The prefix limit counts characters, not bytes: three whole characters remain, followed by 0x10
  // written as "10".
  EXPECT_EQ(std::string(name), scratch.path() + "/" + std::string("住所録") + "10.tmp");
}

TEST(TempFileName, AMissingFolderFails) {
  ScratchFolder scratch;
  char name[MAX_PATH];
  EXPECT_EQ(GetTempFileNameA(scratch.Path("missing").c_str(), "x", 0, name), 0u);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(DiskSpace, BothFormsDescribeTheSameFileSystem) {
  ScratchFolder scratch;
  ULARGE_INTEGER freeToCaller{}, total{}, totalFree{};
  ASSERT_TRUE(GetDiskFreeSpaceExA(scratch.path().c_str(), &freeToCaller, &total, &totalFree));
  EXPECT_GT(total.QuadPart, 0u);
  // The caller's share can be smaller than all free space, since a file system may hold some back.
  EXPECT_LE(freeToCaller.QuadPart, totalFree.QuadPart);
  EXPECT_LE(totalFree.QuadPart, total.QuadPart);
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA(scratch.path().c_str(), &sectorsPerCluster, &bytesPerSector,
                                &freeClusters, &totalClusters));
  EXPECT_EQ(bytesPerSector, 512u);
  ULONGLONG cluster = ULONGLONG(sectorsPerCluster) * bytesPerSector;
  // The older form counts clusters in 32 bits, so the count is capped. With 8 sectors of 512 bytes
  // a cluster is 4096 bytes, and the cap is reached at about 16 TiB.
  ULONGLONG expectedTotal = std::min<ULONGLONG>(total.QuadPart / cluster, 0xFFFFFFFFu);
  EXPECT_EQ(totalClusters, expectedTotal);
  EXPECT_LE(freeClusters, totalClusters);
  EXPECT_FALSE(
      GetDiskFreeSpaceExA(scratch.Path("missing/x").c_str(), &freeToCaller, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
