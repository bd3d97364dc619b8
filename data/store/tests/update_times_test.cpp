#include "data/store/update_times.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/server/record_keys.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/tests/prefs_bytes.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"

namespace {

class UpdateTimesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDataPrefsPtr(prefs.data()); }
  void TearDown() override { SetDataPrefsPtr(nullptr); }
  std::vector<uint8_t> prefs = std::vector<uint8_t>(sizeof(DataPrefs), 0);
};

TEST_F(UpdateTimesTest, ALaterTimeIsStoredWithTheCurrentUser) {
  SetCurrentUserID(7);
  SetFileUpdateTime(11, 1000);
  EXPECT_EQ(GetFileUpdateTime(11), 1000);
  EXPECT_EQ(ReadAt(prefs.data(), 3828 + 4 * 7, 4), 1000);
  EXPECT_EQ(GetFileUpdateUser(11), 7);
  SetCurrentUserID(8);
  SetFileUpdateTime(11, 999);
  EXPECT_EQ(GetFileUpdateTime(11), 1000);
  EXPECT_EQ(GetFileUpdateUser(11), 7);
  // Times compare unsigned: a time with the top bit set counts as later.
  SetFileUpdateTime(11, -5);
  EXPECT_EQ(GetFileUpdateTime(11), -5);
  EXPECT_EQ(SetFileUpdateUser(11, 3), 8);
  EXPECT_EQ(GetFileUpdateUser(11), 3);
}

TEST_F(UpdateTimesTest, ServerTimesCompareSigned) {
  SetSrvrUpdateTime(110, 50);
  EXPECT_EQ(ReadAt(prefs.data(), 3988 + 4 * 19, 4), 50);
  SetSrvrUpdateTime(110, -1);
  EXPECT_EQ(GetSrvrUpdateTime(110), 50);
}

TEST_F(UpdateTimesTest, TypesBeyondTheArraysNeverTouchTheirNeighbours) {
  SetCurrentUserID(9);
  for (int type : {14, 22, 72, 41}) {
    SetFileUpdateTime(type, 100 + type);
    SetSrvrUpdateTime(type, 200 + type);
  }
  // The user array (3908) and the server array (3988) stay empty.
  for (int offset = 3908; offset < 4068; ++offset) EXPECT_EQ(prefs[offset], 0) << offset;
  for (int type : {14, 22, 72, 41}) {
    EXPECT_EQ(GetFileUpdateTime(type), 100 + type);
    EXPECT_EQ(GetFileUpdateUser(type), 9);
    EXPECT_EQ(GetSrvrUpdateTime(type), 200 + type);
  }
  EXPECT_EQ(ReadAt(prefs.data(), 4068, 4), 114);
  EXPECT_EQ(ReadAt(prefs.data(), 4174 + 12, 4), 241);
  EXPECT_EQ(ReadAt(prefs.data(), 4110, 2), 0);
  EXPECT_EQ(ReadAt(prefs.data(), 4170, 4), 0);
}

TEST_F(UpdateTimesTest, TypesWithoutSlotsAndMissingPrefsGiveZero) {
  SetFileUpdateTime(95, 100);
  EXPECT_EQ(GetFileUpdateTime(95), 0);
  EXPECT_EQ(SetFileUpdateUser(95, 4), 0);
  SetDataPrefsPtr(nullptr);
  EXPECT_EQ(GetFileUpdateTime(1), 0);
  EXPECT_EQ(SetFileUpdateUser(1, 4), 0);
}

TEST_F(UpdateTimesTest, ToDoPersonsAreFoundIgnoringCaseOrAppended) {
  EXPECT_EQ(AddToDoPersonName(""), -1);
  EXPECT_EQ(AddToDoPersonName("Sato"), 0);
  EXPECT_EQ(AddToDoPersonName("鈴木"), 1);
  EXPECT_EQ(AddToDoPersonName("SATO"), 0);
  EXPECT_EQ(ReadAt(prefs.data(), 890, 2), 2);
  HGLOBAL list = static_cast<HGLOBAL>(ReadAt(prefs.data(), 892, 4));
  EXPECT_EQ(GlobalSize(list), 64u);
  EXPECT_EQ(TextAt(BlockBytes(list), 32, 32), "鈴木");
  GlobalUnlock(list);
  GlobalFree(list);
}

TEST(SaveFolder, ASaveFolderThatIsGoneGivesTheDocumentsFolder) {
  ScratchFolder scratch;
  HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
  auto* app = static_cast<AppPrefs*>(GlobalLock(block));
  std::strcpy(app->backupFolder, SystemPath(scratch.Path("gone")).c_str());
  GlobalUnlock(block);
  AdoptPrefs(kAppPrefs, block);
  ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  char folder[MAX_PATH];
  EXPECT_EQ(GetSaveFolder(folder), 1);
  EXPECT_EQ(std::string(folder), SystemPath(DocumentsFolder()));

  ASSERT_TRUE(CreateDirectoryA(scratch.Path("gone").c_str(), nullptr));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("gone/a.VR4"), "x"));
  std::string saved = SystemPath(scratch.Path("gone"));
  EXPECT_EQ(GetSaveFolder(folder), static_cast<int>(saved.size()));
  EXPECT_EQ(std::string(folder), saved);
  FreePrefs(kAppPrefs);
}

}  // namespace
