// An open copies the data file to its ".bk4" backup exactly when the effective backup mode is on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/engine/logical_file.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_type_state.h"
#include "data/store/open_data_file.h"
#include "data/store/open_data_type.h"
#include "data/store/save_modes.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

namespace {

// The library settings are global to the process, so the fixture saves the program kind and backup
// mode and puts them back for the tests that follow.
class OpenBackupTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    SHORT version;
    IsamInit(&version);
    ResetDataTypeTable(kDataFileTable);
    Library().openOnDemand = 1;
    Library().keepMark = 0;
    Library().extension1[0] = '\0';
    std::strcpy(Library().dataFileExtension, ".VR4");
    path_ = scratch_.Path("data");
    savedKind_ = Library().programKind;
    savedMode_ = Library().backupMode;
  }
  void TearDown() override {
    Library().keepMark = 0;
    CloseAllTypes(1, FALSE, 0, 0, 0);
    ResetDataTypeTable(kDataFileTable);
    Library().dataFileHeader = 0;
    // Preferences are still held here only when a failed assertion left a test before its own
    // cleanup.
    if (GetAppPrefsPtr() != nullptr) FreePrefs(kAppPrefs);
    Library().programKind = savedKind_;
    Library().backupMode = savedMode_;
    ContainerTest::TearDown();
  }

  // Hands over a zeroed preferences block with only the backup mode set. The ASSERT leaves just
  // this helper on failure, not the calling test.
  static void HoldAppPrefs(uint16_t backup) {
    HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
    static_cast<AppPrefs*>(GlobalLock(block))->backupMode = backup;
    GlobalUnlock(block);
    AdoptPrefs(kAppPrefs, block);
    ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  }

  std::string path_;
  int16_t savedKind_ = 0;
  int32_t savedMode_ = 0;
};

TEST_F(OpenBackupTest, TheBackupFollowsTheEffectiveMode) {
  struct Case {
    const char* name;
    int32_t mode;
    int preference;  // -1: no preferences held
    int16_t programKind;
    bool backedUp;
  };
  // Modes 0 and 1 override the preference, which is why the first two rows set it to the opposite
  // value. Mode -1 follows the preference and counts as off when none is held. Program kind 1
  // makes no backup even with both switched on.
  const Case cases[] = {
      {"off", 0, 1, 0, false},
      {"on", 1, 0, 0, true},
      {"preference off", -1, 0, 0, false},
      {"preference on", -1, 1, 0, true},
      {"no preferences", -1, -1, 0, false},
      {"alarm program", 1, 1, 1, false},
  };
  ContainerPlan plan;
  FillSizes(plan);
  const std::string bytes = ContainerBytes(plan);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file name of its own for each case (data0, data1 and so on) keeps an earlier case's backup
    // from being taken for this one's.
    const std::string path = scratch_.Path("data" + std::to_string(index++));
    ASSERT_TRUE(WriteWholeFile(path + ".VR4", bytes));
    if (c.preference >= 0) HoldAppPrefs(static_cast<uint16_t>(c.preference));
    Library().backupMode = c.mode;
    Library().programKind = c.programKind;

    ASSERT_EQ(LoadDBFile(path.c_str(), 1, nullptr, 0, 0, 100), 1) << GetFileError();
    EXPECT_EQ(GetFileAttributesA((path + ".bk4").c_str()) != INVALID_FILE_ATTRIBUTES, c.backedUp);
    if (c.backedUp) {
      EXPECT_TRUE(ReadWholeFile(path + ".bk4") == bytes);
    }
    EXPECT_TRUE(ReadWholeFile(path + ".VR4") == bytes);

    // TearDown runs only once, after the whole table, so each case has to undo its open here.
    CloseAllTypes(1, FALSE, 0, 0, 0);
    ResetDataTypeTable(kDataFileTable);
    Library().dataFileHeader = 0;
    Library().extension1[0] = '\0';
    // Without this the "no preferences" case would still find the preference of 1 from the case
    // before it and make a backup.
    if (GetAppPrefsPtr() != nullptr) FreePrefs(kAppPrefs);
  }
}

// Opening the backup itself with the mode on copies it onto itself and leaves it whole.
TEST_F(OpenBackupTest, OpeningTheBackupWithTheModeOnKeepsIt) {
  // Source and backup have the same name here, so a copy that emptied its target before reading
  // would lose the data.
  ContainerPlan plan;
  FillSizes(plan);
  const std::string bytes = ContainerBytes(plan);
  ASSERT_TRUE(WriteWholeFile(path_ + ".bk4", bytes));
  std::strcpy(Library().dataFileExtension, ".bk4");
  Library().backupMode = 1;
  Library().programKind = 0;
  ASSERT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 1) << GetFileError();
  EXPECT_TRUE(ReadWholeFile(path_ + ".bk4") == bytes);
}

}  // namespace
