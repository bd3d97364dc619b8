#include "data/store/update_times.h"

#include <gtest/gtest.h>

#include <cstdint>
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
  SetFileUpdateTime(11, 1001);
  EXPECT_EQ(GetFileUpdateTime(11), 1001);
  EXPECT_EQ(SetFileUpdateUser(11, 3), 8);
  EXPECT_EQ(GetFileUpdateUser(11), 3);
}

struct TimeCase {
  const char* name;
  int32_t stored;
  int32_t given;
  bool taken;
};

// Both kinds of update time compare as the signed 32-bit times they are stored as: a stored
// time with the top bit set (before 1970, or -1) never keeps a real time out, and such a time
// never replaces a real one or "none" (0).
TEST_F(UpdateTimesTest, LocalAndServerTimesCompareAsTheSignedTimesStored) {
  const TimeCase cases[] = {
      {"first time", 0, 1000, true},
      {"earlier", 1000, 999, false},
      {"same", 1000, 1000, false},
      {"later", 1000, 1001, true},
      {"stored -1", -1, 1000, true},
      {"stored top bit", INT32_MIN, 1, true},
      {"given -1 over none", 0, -1, false},
      {"given top bit over real", 1000, -5, false},
      {"latest over earliest", INT32_MIN, INT32_MAX, true},
      {"earliest over latest", INT32_MAX, INT32_MIN, false},
  };
  constexpr int kType = 21;  // slot 10
  constexpr int kLocal = 3828 + 4 * 10, kUser = 3908 + 4 * 10, kServer = 3988 + 4 * 10;
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::memcpy(prefs.data() + kLocal, &c.stored, 4);
    std::memcpy(prefs.data() + kServer, &c.stored, 4);
    const int32_t before = 4;
    std::memcpy(prefs.data() + kUser, &before, 4);
    SetCurrentUserID(9);
    SetFileUpdateTime(kType, c.given);
    SetSrvrUpdateTime(kType, c.given);
    const int32_t expected = c.taken ? c.given : c.stored;
    EXPECT_EQ(GetFileUpdateTime(kType), expected);
    EXPECT_EQ(GetFileUpdateUser(kType), c.taken ? 9 : 4);
    EXPECT_EQ(GetSrvrUpdateTime(kType), expected);
  }
  SetCurrentUserID(0);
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
