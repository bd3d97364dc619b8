#include "data/settings/prefs_handles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/core/file_error.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/alarm_prefs_store.h"
#include "data/settings/app_prefs.h"
#include "data/settings/app_prefs_store.h"
#include "data/settings/data_prefs.h"
#include "platform/base/file_faults.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "testsupport/scratch_folder.h"

namespace {

constexpr SIZE_T kAppPrefsSize = 7755;
constexpr SIZE_T kAlermPrefsSize = 3622;

void PutHandle(void* record, size_t offset, HGLOBAL block) {
  std::memcpy(static_cast<char*>(record) + offset, &block, sizeof block);
}
void PutCount16(void* record, size_t offset, uint16_t count) {
  std::memcpy(static_cast<char*>(record) + offset, &count, sizeof count);
}
void PutCount32(void* record, size_t offset, int32_t count) {
  std::memcpy(static_cast<char*>(record) + offset, &count, sizeof count);
}
bool IsBlock(HGLOBAL block) { return GlobalSize(block) != 0; }

class PrefsHandles : public ::testing::Test {
 protected:
  void TearDown() override {
    for (PrefsKind kind : {kAppPrefs, kDataPrefs, kAlermPrefs}) {
      UnlockPrefs(kind);
      FreePrefs(kind);
    }
    SetDataPrefsPtr(nullptr);
  }
};

TEST_F(PrefsHandles, ARecordIsLockedHandedOutAndFreed) {
  EXPECT_EQ(GetAppPrefsPtr(), nullptr);
  EXPECT_EQ(LockPrefs(kAppPrefs), 0);
  HGLOBAL block = GlobalAlloc(GHND, kAppPrefsSize);
  AdoptPrefs(kAppPrefs, block);
  EXPECT_EQ(LockPrefs(kAppPrefs), 1);
  ASSERT_NE(GetAppPrefsPtr(), nullptr);
  EXPECT_EQ(GetAlermPrefsPtr(), nullptr);
  EXPECT_EQ(UnlockPrefs(kAppPrefs), 1);
  EXPECT_EQ(GetAppPrefsPtr(), nullptr);
  EXPECT_EQ(FreePrefs(kAppPrefs), 1);
  EXPECT_FALSE(IsBlock(block));
  EXPECT_EQ(FreePrefs(kAppPrefs), 0);
  EXPECT_EQ(UnlockPrefs(kAppPrefs), 0);
  EXPECT_EQ(LockPrefs(7), 0);
  EXPECT_EQ(FreePrefs(-1), 0);
}

TEST_F(PrefsHandles, UnlockOfDataPrefsSucceedsWithoutARecord) {
  EXPECT_EQ(UnlockPrefs(kDataPrefs), 1);
  EXPECT_EQ(FreePrefs(kDataPrefs), 0);
  EXPECT_EQ(GetDataPrefsPtr(), nullptr);
}

TEST_F(PrefsHandles, ApplicationListsDownToTheFormsAreFreed) {
  HGLOBAL record = GlobalAlloc(GHND, kAppPrefsSize);
  auto* prefs = static_cast<char*>(GlobalLock(record));
  HGLOBAL functions = GlobalAlloc(GHND, 365);
  HGLOBAL forms = GlobalAlloc(GHND, 326);
  HGLOBAL papers = GlobalAlloc(GHND, 104);
  auto* paper = static_cast<char*>(GlobalLock(papers));
  PutCount16(paper, 96, 1);
  PutHandle(paper, 98, forms);
  GlobalUnlock(papers);
  HGLOBAL categories = GlobalAlloc(GHND, 42);
  auto* category = static_cast<char*>(GlobalLock(categories));
  PutCount16(category, 36, 1);
  PutHandle(category, 38, papers);
  GlobalUnlock(categories);
  PutCount16(prefs, 3613, 1);
  PutHandle(prefs, 3615, functions);
  PutCount16(prefs, 3939, 1);
  PutHandle(prefs, 3941, categories);
  GlobalUnlock(record);

  AdoptPrefs(kAppPrefs, record);
  EXPECT_EQ(FreePrefs(kAppPrefs), 1);
  for (HGLOBAL block : {record, functions, forms, papers, categories}) EXPECT_FALSE(IsBlock(block));
}

TEST_F(PrefsHandles, PaperListWithoutEntriesFreesNothing) {
  char category[42] = {};
  HGLOBAL papers = GlobalAlloc(GHND, 104);
  PutHandle(category, 38, papers);
  EXPECT_EQ(FreeAdrsPaperList(category, 0), 0);
  EXPECT_EQ(FreeAdrsPaperList(nullptr, 1), 0);
  EXPECT_TRUE(IsBlock(papers));
  // A category whose paper count is 0 keeps its block too.
  EXPECT_EQ(FreeAdrsPaperList(category, 1), 1);
  EXPECT_TRUE(IsBlock(papers));
  GlobalFree(papers);
}

TEST_F(PrefsHandles, AlarmAddressBookIsFreedWithItsMailboxesAndAddressees) {
  HGLOBAL record = GlobalAlloc(GHND, kAlermPrefsSize);
  auto* prefs = static_cast<char*>(GlobalLock(record));
  HGLOBAL addressees = GlobalAlloc(GHND, 64);
  HGLOBAL mailboxes = GlobalAlloc(GHND, 72);
  auto* mailbox = static_cast<char*>(GlobalLock(mailboxes));
  PutCount32(mailbox, 64, 1);
  PutHandle(mailbox, 68, addressees);
  GlobalUnlock(mailboxes);
  HGLOBAL groups = GlobalAlloc(GHND, 72);
  auto* group = static_cast<char*>(GlobalLock(groups));
  PutCount32(group, 64, 1);
  PutHandle(group, 68, mailboxes);
  GlobalUnlock(groups);
  HGLOBAL alarms = GlobalAlloc(GHND, 812);
  PutHandle(prefs, 270, alarms);
  PutCount32(prefs, 3602, 1);
  PutHandle(prefs, 3606, groups);
  GlobalUnlock(record);

  AdoptPrefs(kAlermPrefs, record);
  EXPECT_EQ(LockPrefs(kAlermPrefs), 1);
  EXPECT_EQ(FreePrefs(kAlermPrefs), 1);
  EXPECT_EQ(GetAlermPrefsPtr(), nullptr);
  for (HGLOBAL block : {record, alarms, groups, mailboxes, addressees}) EXPECT_FALSE(IsBlock(block));
}

TEST_F(PrefsHandles, ALoadedDataFileLendsItsHeaderCopy) {
  HGLOBAL own = GlobalAlloc(GHND, 4206);
  AdoptPrefs(kDataPrefs, own);
  ASSERT_EQ(LockPrefs(kDataPrefs), 1);
  void* ownAddress = GetDataPrefsPtr();
  EXPECT_NE(ownAddress, nullptr);
  HGLOBAL header = GlobalAlloc(GHND, kDataHeaderSize);
  AdoptDataHeader(header);
  char* headerPrefs = static_cast<char*>(GetDataPrefsPtr());
  ASSERT_NE(headerPrefs, nullptr);
  EXPECT_EQ(GlobalHandle(headerPrefs - kDataHeaderPrefsOffset), header);
  // Freeing kind 1 releases the header block too.
  UnlockPrefs(kDataPrefs);
  EXPECT_EQ(FreePrefs(kDataPrefs), 1);
  EXPECT_FALSE(IsBlock(header));
  EXPECT_FALSE(IsBlock(own));
  EXPECT_EQ(GetDataPrefsPtr(), nullptr);
}

// The list blocks a data-file record holds.
std::vector<HGLOBAL> DataListBlocks(const DataPrefs* prefs) {
  std::vector<HGLOBAL> blocks;
  for (const DataPrefsList& list : kDataPrefsLists)
    if (HGLOBAL block = GetDataPrefsListBlock(prefs, list); block != 0) blocks.push_back(block);
  return blocks;
}

TEST_F(PrefsHandles, DataFileRecordsAreFreedWithTheirLists) {
  HGLOBAL own = AllocDefaultDataPrefs();
  ASSERT_NE(own, 0u);
  AdoptPrefs(kDataPrefs, own);
  ASSERT_EQ(LockPrefs(kDataPrefs), 1);
  std::vector<HGLOBAL> blocks = DataListBlocks(static_cast<DataPrefs*>(GetDataPrefsPtr()));
  ASSERT_FALSE(blocks.empty());
  // A loaded data file's copy in its header block owns lists of its own.
  HGLOBAL header = GlobalAlloc(GHND, kDataHeaderSize);
  AdoptDataHeader(header);
  auto* copy = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_EQ(FillDataPrefsDefaults(copy, nullptr), 0u);
  std::vector<HGLOBAL> copyBlocks = DataListBlocks(copy);
  ASSERT_FALSE(copyBlocks.empty());
  blocks.insert(blocks.end(), copyBlocks.begin(), copyBlocks.end());

  UnlockPrefs(kDataPrefs);
  EXPECT_EQ(FreePrefs(kDataPrefs), 1);
  for (HGLOBAL block : blocks) EXPECT_FALSE(IsBlock(block));
  EXPECT_FALSE(IsBlock(own));
  EXPECT_FALSE(IsBlock(header));
}

// A record handed in goes to the store in one replacement of the registry file and comes
// back from it; the library's own record is not replaced.
TEST_F(PrefsHandles, RecordsHandedInAreWrittenToTheirStores) {
  ScratchFolder scratch;
  HGLOBAL own = ReadAppPrefs("VRN2000.INI", 1);
  AdoptPrefs(kAppPrefs, own);
  ASSERT_EQ(LockPrefs(kAppPrefs), 1);
  void* ownPrefs = GetAppPrefsPtr();

  HGLOBAL given = ReadAppPrefs("VRN2000.INI", 1);
  auto* app = static_cast<AppPrefs*>(GlobalLock(given));
  app->protocol = 2;
  StartCountingFileCalls();
  EXPECT_TRUE(SetAppPrefsPtr(app));
  EXPECT_EQ(CountFileCalls(FileOperation::Move, "current_user.reg"), 1);
  ResetFileFaults();
  EXPECT_EQ(GetAppPrefsPtr(), ownPrefs);
  HGLOBAL read = ReadAppPrefs("VRN2000.INI", 1);
  EXPECT_EQ(static_cast<int>(static_cast<AppPrefs*>(GlobalLock(read))->protocol), 2);
  for (HGLOBAL block : {given, read}) {
    FreeAppPrefsHandles(GlobalLock(block));
    GlobalUnlock(block);
    GlobalUnlock(block);
    GlobalFree(block);
  }

  HGLOBAL alarmBlock = ReadAlermPrefs("alarm.ini", 1);
  auto* alarm = static_cast<AlermPrefs*>(GlobalLock(alarmBlock));
  alarm->dialUp = 1;
  StartCountingFileCalls();
  EXPECT_TRUE(SetAlermPrefsPtr(alarm));
  EXPECT_EQ(CountFileCalls(FileOperation::Move, "current_user.reg"), 1);
  ResetFileFaults();
  HGLOBAL alarmRead = ReadAlermPrefs("alarm.ini", 1);
  EXPECT_EQ(static_cast<int>(static_cast<AlermPrefs*>(GlobalLock(alarmRead))->dialUp), 1);
  for (HGLOBAL block : {alarmBlock, alarmRead}) {
    FreeAlermPrefsHandles(GlobalLock(block));
    GlobalUnlock(block);
    GlobalUnlock(block);
    GlobalFree(block);
  }

  EXPECT_FALSE(SetAppPrefsPtr(nullptr));
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(SetAlermPrefsPtr(nullptr));
}

TEST_F(PrefsHandles, ACallersDataPrefsReplaceTheLibrarysOwn) {
  HGLOBAL own = GlobalAlloc(GHND, 4206);
  AdoptPrefs(kDataPrefs, own);
  LockPrefs(kDataPrefs);
  char mine[4206] = {};
  EXPECT_EQ(SetDataPrefsPtr(mine), mine);
  EXPECT_FALSE(IsBlock(own));
  EXPECT_EQ(GetDataPrefsPtr(), mine);
}

}  // namespace
