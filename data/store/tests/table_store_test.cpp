// The lists changed by the table calls travel with the preferences into a data file and come
// back from it unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/group_table.h"
#include "data/settings/tel_type_table.h"
#include "data/store/container_io.h"
#include "data/store/container_reader.h"
#include "data/store/container_writer.h"
#include "data/store/table_data.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/user_id_file.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

namespace {

// Both global blocks are members, so TearDown frees them even when an ASSERT leaves the test
// early; a handle still 0 was never filled.
class TableStore : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    // SaveAndLoad copies these two files and the user ID list into the container, so they must
    // exist before it runs. Their bytes are filler that the test never looks at.
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("bitmap.idx"), Filled(16, 'i')));
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("bitmap.rec"), Filled(8, 'f')));
    ASSERT_EQ(CreateUserIDFile(1), 1);
  }
  void TearDown() override {
    for (HGLOBAL* block : {&written_, &loaded_}) {
      if (*block == 0) continue;
      // The preferences hold handles to further global blocks. Those go first, since GlobalFree
      // releases just the outer block and the handles would be lost with it.
      FreeDataPrefsHandles(&static_cast<DataFileHeader*>(GlobalLock(*block))->prefs);
      GlobalUnlock(*block);
      GlobalFree(*block);
    }
    ContainerTest::TearDown();
  }

  // Saves the preferences into a new data file and reads them back; the loaded copy.
  DataPrefs* SaveAndLoad(DataPrefs* prefs) {
    std::string target = scratch_.Path("data.VR4");
    ContainerWriter writer;
    // Each step runs only if the one before it succeeded, so Commit is not reached after a failed
    // section.
    bool done =
        writer.Begin(scratch_.Path("data.new").c_str()) && writer.WritePrefs(&written_, prefs) &&
        writer.AddSection(ContainerSection::BitmapIndex, scratch_.Path("bitmap.idx").c_str()) &&
        writer.AddSection(ContainerSection::BitmapFile, scratch_.Path("bitmap.rec").c_str()) &&
        writer.AddUserIds(1) && writer.Commit(target.c_str());
    EXPECT_TRUE(done) << GetFileError();
    if (!done) return nullptr;
    HANDLE file = OpenMyFile(target.c_str(), FALSE);
    ULONGLONG position = 0;
    loaded_ = LoadDataPrefs(file, &position, 0);
    CloseHandle(file);
    EXPECT_NE(loaded_, 0u) << GetFileError();
    if (loaded_ == 0) return nullptr;
    // The block stays locked on return, which keeps the pointer valid until TearDown frees it.
    return &static_cast<DataFileHeader*>(GlobalLock(loaded_))->prefs;
  }

  HGLOBAL written_ = 0;
  HGLOBAL loaded_ = 0;
};

TEST_F(TableStore, NewNamesAndKeysComeBackFromTheDataFile) {
  DataPrefs prefs;
  ASSERT_EQ(FillDataPrefsDefaults(&prefs, nullptr), 0u);
  ASSERT_EQ(GetGroupKeyIn(&prefs, 1, "打合せ"), 18u);
  ASSERT_EQ(GetGroupKeyIn(&prefs, 11, "取引先候補"), 10u);
  ASSERT_EQ(GetTelTypeKeyIn(&prefs, "社内", 3), 9u);
  CategoryEntry todo{};
  strcpy(todo.name, "買い物");
  ASSERT_EQ(WriteTableDataIn(&prefs, 103, &todo, sizeof todo), 1);
  ASSERT_EQ(DeleteTableDataIn(&prefs, 102, 3), 1);

  DataPrefs* loaded = SaveAndLoad(&prefs);
  ASSERT_NE(loaded, nullptr);
  char name[32];
  int type = 0;
  EXPECT_EQ(GetGroupNameIn(loaded, 1, 18, name), 1);
  EXPECT_STREQ(name, "打合せ");
  EXPECT_EQ(GetGroupNameIn(loaded, 11, 10, name), 1);
  EXPECT_STREQ(name, "取引先候補");
  EXPECT_EQ(GetTelTypeNameIn(loaded, 9, name, &type), 1);
  EXPECT_STREQ(name, "社内");
  EXPECT_EQ(type, 3);
  EXPECT_EQ(GetGroupNameIn(loaded, 3, todo.key, name), 1);
  EXPECT_STREQ(name, "買い物");
  // Deleting key 3 does not renumber the list: 4 still finds its own entry.
  EXPECT_EQ(GetGroupNameIn(loaded, 2, 3, name), 0);
  EXPECT_EQ(GetGroupNameIn(loaded, 2, 4, name), 1);
  EXPECT_STREQ(name, "休暇");

  // The counters came back too: the next keys follow on.
  EXPECT_EQ(GetGroupKeyIn(loaded, 1, "来週の打合せ"), 19u);
  EXPECT_EQ(GetTelTypeKeyIn(loaded, "社外", 3), 10u);
  // A new name gets 17, not the 3 that the delete gave up, so old references to 3 cannot turn into
  // the new entry.
  EXPECT_EQ(GetGroupKeyIn(loaded, 2, "期間の新分類"), 17u);
  const DWORD range[2] = {1, 0};
  int16_t count = 0;
  HGLOBAL stamped = FindTableDataIn(loaded, 103, kFindByUpdateTime, range, &count);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(static_cast<const CategoryEntry*>(GlobalLock(stamped))->name, "買い物");
  GlobalFree(stamped);
}

}  // namespace
