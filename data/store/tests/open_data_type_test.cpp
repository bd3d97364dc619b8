#include "data/store/open_data_type.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/engine/logical_file.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/initial_records.h"
#include "data/store/loading_guard.h"
#include "data/store/memo_owner.h"
#include "data/store/record_storage.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/tests/default_prefs_fixture.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"

namespace {

class OpenDataTypeTest : public DefaultPrefsTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    StartWithDefaultPrefs();
    Library().openOnDemand = 1;
    Library().keepMark = 0;
  }
  void TearDown() override {
    Library().keepMark = 0;
    CloseAllTypes(1, FALSE, 0, 0, 0);
    if (Library().dataFileHeader != 0) GlobalFree(Library().dataFileHeader);
    Library().dataFileHeader = 0;
    EndDefaultPrefs();
    ContainerTest::TearDown();
  }

  // Every type available, as an open on demand leaves them.
  void MakeAllAvailable() {
    Library().keepMark = 0;
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      ASSERT_EQ(OpenTypeFiles(attr->type, nullptr, 1, 0, 0, 0), 1);
  }

  void SetHeader(const DataFileHeader& header) {
    HGLOBAL block = GlobalAlloc(GHND, sizeof header);
    std::memcpy(GlobalLock(block), &header, sizeof header);
    GlobalUnlock(block);
    Library().dataFileHeader = block;
  }

  DWORD Count(int type) {
    DWORD blocks = 0, records = 0;
    IsamGetRecordCount(GetDataTypeState(type, kDataFileTable)->engineSlot, &blocks, &records);
    return records;
  }

};

TEST_F(OpenDataTypeTest, ANewFileUnpacksOnlyTheTypesThatAreUsed) {
  ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1);
  MakeAllAvailable();
  for (int type : {22, 1, 22}) {
    ASSERT_EQ(OpenDataType(type, 1), 1) << type << " " << GetFileError();
    const DataTypeState* slot = GetDataTypeState(type, kDataFileTable);
    EXPECT_EQ(slot->state, 1);
    EXPECT_NE(slot->engineSlot, kTypeNotOpen);
    EXPECT_EQ(Count(type), type == 22 ? 1u : 0u) << type;
    EXPECT_EQ(ReleaseDataType(type, 1), 1);
    EXPECT_EQ(slot->state, 0);
    EXPECT_EQ(slot->engineSlot, kTypeNotOpen);
    EXPECT_EQ(slot->changed, 0);
  }
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    bool used = attr->type == 1 || attr->type == 21 || attr->type == 22;
    EXPECT_EQ(TypeWorkFilesExist(attr->type, 1) != FALSE, used) << attr->type;
  }
}

TEST_F(OpenDataTypeTest, AStoredTypeIsUnpackedFromTheContainerOnFirstUse) {
  // Type 1 with one record, packed into a container from real engine files.
  ASSERT_EQ(CreateDataFile(1, 1), 1);
  ContainerPlan plan;
  for (int part = 0; part < 4; ++part)
    if (!WorkingName(1, part).empty()) plan.types[0][part] = ReadWholeFile(WorkingName(1, part));
  ASSERT_FALSE(plan.types[0][2].empty());
  for (int part = 0; part < 4; ++part) DeleteFileA(WorkingName(1, part).c_str());
  ResetDataTypeTable(kDataFileTable);
  FillSizes(plan);
  std::strcpy(Library().dataFileName, scratch_.Path("data").c_str());
  std::strcpy(Library().dataFileExtension, ".VR4");
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("data.VR4"), ContainerBytes(plan)));
  SetHeader(plan.header);
  MakeAllAvailable();

  ASSERT_EQ(OpenDataType(1, 1), 1) << GetFileError();
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->workingCopy, 1);
  EXPECT_EQ(ReleaseDataType(1, 1), 1);
  for (int part = 0; part < 4; ++part) {
    if (WorkingName(1, part).empty()) continue;
    EXPECT_TRUE(ReadWholeFile(WorkingName(1, part)) == plan.types[0][part]) << part;
  }
  // Type 2 is stored with all sizes 0: created empty.
  ASSERT_EQ(OpenDataType(2, 1), 1) << GetFileError();
  EXPECT_EQ(Count(2), 0u);
  EXPECT_EQ(ReleaseDataType(2, 1), 1);
}

TEST_F(OpenDataTypeTest, AFailedUnpackLeavesTheTypeNeverUnpacked) {
  ContainerPlan plan;
  plan.types[0][2] = Filled(64, 3);
  FillSizes(plan);
  std::strcpy(Library().dataFileName, scratch_.Path("missing").c_str());
  std::strcpy(Library().dataFileExtension, ".VR4");
  SetHeader(plan.header);
  MakeAllAvailable();
  EXPECT_EQ(OpenDataType(1, 1), 0);
  EXPECT_NE(GetFileError(), 0);
  const DataTypeState* slot = GetDataTypeState(1, kDataFileTable);
  EXPECT_EQ(slot->state, -1);
  EXPECT_EQ(slot->engineSlot, kTypeNotOpen);
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(GetFileAttributesA(WorkingName(1, part).c_str()), INVALID_FILE_ATTRIBUTES) << part;
}

TEST_F(OpenDataTypeTest, ATypeNotAvailableFailsWith605) {
  ClearFileError();
  EXPECT_EQ(OpenDataType(1, 1), 0);
  EXPECT_EQ(GetFileError(), kErrorTypeNotAvailable);
  ClearFileError();
  EXPECT_EQ(OpenDataType(81, 1), 0);
  EXPECT_EQ(GetFileError(), kErrorTypeNotAvailable);
}

TEST_F(OpenDataTypeTest, AFullCloseDeletesTheWorkingFilesAndForgetsTheType) {
  ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1);
  MakeAllAvailable();
  ASSERT_EQ(OpenDataType(22, 1), 1);
  ASSERT_EQ(ReleaseDataType(22, 1), 1);
  Library().keepMark = 0;
  EXPECT_EQ(CloseType(22, 1, 0, 0, 0), 1);
  const DataTypeState* slot = GetDataTypeState(22, kDataFileTable);
  EXPECT_EQ(slot->state, -1);
  EXPECT_EQ(slot->available, 0);
  EXPECT_FALSE(TypeWorkFilesExist(22, 1));
  EXPECT_EQ(CloseAllTypes(1, FALSE, 0, 0, 0), 1);
  EXPECT_FALSE(TypeWorkFilesExist(21, 1));
  EXPECT_EQ(GetDataTypeState(21, kDataFileTable)->state, -1);
}

TEST_F(OpenDataTypeTest, OutsideOpenOnDemandModeRecordCallsFindTheTypesOpen) {
  Library().openOnDemand = 0;
  EXPECT_EQ(OpenDataType(1, 1), 1);
  EXPECT_EQ(ReleaseDataType(1, 1), 1);
  Library().openOnDemand = 1;
}

}  // namespace

namespace {

MemoOwnerRecord TakeMemo(HGLOBAL block) {
  MemoOwnerRecord memo{};
  if (block == 0) return memo;
  memo = *static_cast<const MemoOwnerRecord*>(GlobalLock(block));
  GlobalUnlock(block);
  GlobalFree(block);
  return memo;
}

TEST_F(OpenDataTypeTest, MemoOwnersAreFoundAlongTheChainAndAppendedAtItsEnd) {
  ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1);
  MakeAllAvailable();
  MemoOwnerRecord company = TakeMemo(ReadMemoOwner(1, nullptr, 2, FALSE));
  EXPECT_STREQ(company.title, "会社");
  EXPECT_EQ(GetDataTypeState(21, kDataFileTable)->changed, 0);
  EXPECT_EQ(ReadMemoOwner(1, "営業", 3, FALSE), 0u);

  MemoOwnerRecord added = TakeMemo(ReadMemoOwner(1, "営業", 3, TRUE));
  EXPECT_STREQ(added.title, "営業");
  EXPECT_EQ(+added.division, 3u);
  EXPECT_EQ(+added.previous.word[1], +company.key.word[1]);
  EXPECT_EQ(+added.next.word[1], 0u);
  EXPECT_EQ(+TakeMemo(ReadMemoOwner(1, nullptr, 2, FALSE)).next.word[1], +added.key.word[1]);
  // Found again without a second owner.
  EXPECT_EQ(+TakeMemo(ReadMemoOwner(1, nullptr, 3, TRUE)).key.word[1], +added.key.word[1]);
  ASSERT_EQ(OpenDataType(21, 1), 1);
  EXPECT_EQ(Count(21), 4u);
  ReleaseDataType(21, 1);
  EXPECT_EQ(ReadMemoOwner(1, "x", 0, TRUE), 0u);
}

}  // namespace

namespace {

TEST_F(OpenDataTypeTest, ATypeLockedByAnotherProcessIsNotOpened) {
  ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1);
  MakeAllAvailable();
  ChildProcess holder("vrnfile_helper", {"hold_data_lock", Library().extension1, "22"});
  ASSERT_EQ(holder.ReadLine(), "locked");
  ClearFileError();
  EXPECT_EQ(OpenDataType(22, 1), 0);
  EXPECT_NE(GetFileError(), 0);
  EXPECT_EQ(GetDataTypeState(22, kDataFileTable)->state, -1);
  EXPECT_FALSE(TypeWorkFilesExist(22, 1));
  holder.WriteLine("release");
  EXPECT_EQ(holder.ReadLine(), "released");
  ClearFileError();
  ASSERT_EQ(OpenDataType(22, 1), 1) << GetFileError();
  EXPECT_EQ(ReleaseDataType(22, 1), 1);
}

}  // namespace
