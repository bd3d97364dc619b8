#include "data/store/work_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/core/library_state.h"
#include "platform/base/folders.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"

namespace {

std::string TempText() { return SystemPath(TempFolder() + "/"); }

TEST(WorkFiles, EngineNamesComeFromTheTempFolderAndThePrefix) {
  ScratchFolder scratch;
  std::strcpy(Library().extension1, "d012");
  std::strcpy(Library().extension2, "d013");
  Library().workingFolder[0] = '\0';
  char name[MAX_PATH];
  GetWorkFolder(11, name, FALSE, kWorkDataFile);
  EXPECT_EQ(std::string(name), TempText() + "d012adrs4");
  GetWorkFolder(11, name, FALSE, kWorkFolderWork);
  EXPECT_EQ(std::string(name), TempText() + "workadrs4");
  GetWorkFolder(1, name, FALSE, 1);
  EXPECT_EQ(std::string(name), TempText() + "d013scjl4");

  // The remembered folder stays until it is cleared.
  std::strcpy(Library().extension1, "d099");
  GetWorkFolder(21, name, TRUE, kWorkDataFile);
  EXPECT_EQ(std::string(name), TempText() + "d012memo4");

  char par[MAX_PATH], idx[MAX_PATH], rec[MAX_PATH], vix[MAX_PATH] = "x";
  GetEngineFileNames(5, par, idx, rec, vix, TRUE, kWorkDataFile);
  EXPECT_EQ(std::string(rec), TempText() + "d012hori4.rec");
  EXPECT_STREQ(vix, "");
  GetEngineFileNames(1, nullptr, nullptr, nullptr, vix, TRUE, kWorkDataFile);
  EXPECT_EQ(std::string(vix), TempText() + "d012scjl4.vix");
}

TEST(WorkFiles, PrefixedNamesAcceptOnlyIssuedPrefixes) {
  ScratchFolder scratch;
  char rec[MAX_PATH] = "x";
  GetPrefixedEngineFileNames(1, "d007", nullptr, nullptr, rec, nullptr);
  EXPECT_EQ(std::string(rec), TempText() + "d007scjl4.rec");
  for (const char* bad : {"", "../d", "d07", "d0077", "D007", "d/07"}) {
    std::strcpy(rec, "x");
    GetPrefixedEngineFileNames(1, bad, nullptr, nullptr, rec, nullptr);
    EXPECT_STREQ(rec, "") << bad;
  }
}

TEST(WorkFiles, DerivedNames) {
  struct Case {
    const char* path;
    const char* typePath;
    const char* namePart;
    const char* backup;
  } cases[] = {
      {"C:\\DATA\\abc", "C:\\DATA\\memo4abc", "abc", "C:\\DATA\\abc.bk4"},
      {"/home/u/family.VR4", "/home/u/memo4family.VR4", "family.VR4", "/home/u/family.bk4"},
      {"plain", "memo4plain", "plain", "plain.bk4"},
      {"C:\\a.b\\c", "C:\\a.b\\memo4c", "c", "C:\\a.b\\c.bk4"},
      // The second byte of 表 is a backslash byte and never separates.
      {"C:\\表x", "C:\\memo4表x", "表x", "C:\\表x.bk4"},
  };
  for (const Case& c : cases) {
    char out[MAX_PATH];
    MakeTypeFilePath(c.path, 21, out);
    EXPECT_STREQ(out, c.typePath);
    GetFileNamePart(c.path, out);
    EXPECT_STREQ(out, c.namePart);
    GetBackupFileName(c.path, out);
    EXPECT_STREQ(out, c.backup);
  }
  char out[MAX_PATH];
  ReplaceFileExt("C:\\d\\f.VR4", "", out);
  EXPECT_STREQ(out, "C:\\d\\f");
  char kept[MAX_PATH] = "unchanged";
  EXPECT_FALSE(GetTypeBaseName(8, kept));
  EXPECT_STREQ(kept, "unchanged");
  EXPECT_TRUE(GetTypeBaseName(91, kept));
  EXPECT_STREQ(kept, "user4");
}

TEST(WorkFiles, ClearStringTailZeroesBehindTheText) {
  char text[8] = {'a', 'b', '\0', 'x', 'y', 'z', 'w', 'v'};
  EXPECT_EQ(ClearStringTail(text, 8), 8);
  EXPECT_EQ(std::string(text, 8), std::string("ab\0\0\0\0\0\0", 8));
}

}  // namespace
