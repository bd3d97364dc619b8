#include "data/store/save_modes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/core/data_extensions.h"
#include "data/core/library_state.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

namespace {

void HoldAppPrefs(uint16_t backup, uint16_t fastSave) {
  HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
  auto* prefs = static_cast<AppPrefs*>(GlobalLock(block));
  prefs->backupMode = backup;
  prefs->fastSave = fastSave;
  GlobalUnlock(block);
  AdoptPrefs(kAppPrefs, block);
  ASSERT_EQ(LockPrefs(kAppPrefs), 1);
}

TEST(SaveModes, MinusOneFollowsThePreferences) {
  Library().programKind = 0;
  Library().backupMode = -1;
  Library().fastSaveMode = -1;
  EXPECT_EQ(GetBackupMode(), 0);
  EXPECT_EQ(GetFastSaveMode(), 1);
  HoldAppPrefs(1, 1);
  EXPECT_EQ(GetBackupMode(), 1);
  EXPECT_EQ(SetFastSaveMode(0), 1);
  EXPECT_EQ(GetFastSaveMode(), 0);
  EXPECT_EQ(SetFastSaveMode(-1), 0);
  EXPECT_EQ(GetFastSaveMode(), 1);
  EXPECT_EQ(SetBackupMode(0), 1);
  EXPECT_EQ(GetBackupMode(), 0);
  FreePrefs(kAppPrefs);
}

TEST(SaveModes, TheAlarmProgramNeverBacksUp) {
  Library().programKind = 1;
  SetBackupMode(1);
  EXPECT_EQ(GetBackupMode(), 0);
  Library().programKind = 0;
  EXPECT_EQ(GetBackupMode(), 1);
}

TEST(DataExtensions, CutNamesKeepTheirExtensionBehindTheTerminator) {
  char name[32] = "family.VR4";
  ASSERT_EQ(CutDataExtension(name, 0), 1);
  EXPECT_STREQ(name, "family");
  char extension[5];
  std::strcpy(Library().dataFileExtension, ".VR4");
  EXPECT_EQ(GetDataExt(name, extension), 1);
  EXPECT_STREQ(extension, ".VR4");
  ASSERT_EQ(CutDataExtension(name, 1), 1);
  EXPECT_STREQ(name, "family.VR4");

  char text[32] = "family.txt";
  EXPECT_EQ(CutDataExtension(text, 0), 0);
  EXPECT_STREQ(text, "family.txt");
}

TEST(DataExtensions, ANameWithoutAKnownExtensionGetsTheCurrentOne) {
  std::strcpy(Library().dataFileExtension, ".VR4");
  char bare[16] = "family";
  char extension[5] = "xxxx";
  EXPECT_EQ(GetDataExt(bare, extension), 0);
  EXPECT_STREQ(extension, ".VR4");
  char backup[16] = "old.BK4";
  EXPECT_EQ(GetDataExt(backup, extension), 1);
  EXPECT_STREQ(extension, ".BK4");
  char shortName[16] = "a.v";
  EXPECT_EQ(GetDataExt(shortName, extension), 0);
}

TEST(DataExtensions, SetDataExtReplacesOrStoresBehindTheName) {
  char full[16] = "family.VR4";
  EXPECT_EQ(SetDataExt(full, ".bk4"), 0);
  EXPECT_STREQ(full, "family.bk4");
  char bare[16] = "family";
  SetDataExt(bare, "bk4");
  EXPECT_STREQ(bare, "family");
  EXPECT_STREQ(bare + 7, "bk4");
  // Only three letters ever go behind the name.
  char longer[16] = "a";
  SetDataExt(longer, ".vrnx");
  EXPECT_STREQ(longer + 2, "vrn");
}

}  // namespace
