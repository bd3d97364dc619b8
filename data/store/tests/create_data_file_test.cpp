#include "data/store/create_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_type_state.h"
#include "data/store/initial_records.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/record_storage.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/tests/default_prefs_fixture.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kMemoCounterOffset = 44;

class CreateDataFileTest : public DefaultPrefsTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    StartWithDefaultPrefs();
  }
  void TearDown() override {
    EndDefaultPrefs();
    ContainerTest::TearDown();
  }

  DWORD MemoCounter() const {
    DWORD value;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(prefs_) + kMemoCounterOffset, sizeof value);
    return value;
  }

  // Every record of a working type in record order, each `size` bytes.
  std::vector<std::string> Records(int type, DWORD size) {
    char base[MAX_PATH];
    GetWorkFolder(type, base, TRUE, kWorkDataFile);
    SHORT slot = -1;
    std::vector<std::string> records;
    EXPECT_EQ(IsamOpen(base, 1, &slot), 0) << IsamErrorCode();
    IsamSelectKey(0);
    for (SHORT at = IsamMove(slot, kMoveFirst, 0); at == 0; at = IsamMove(slot, kMoveNext, 0)) {
      std::string record(size, '\0');
      DWORD length = 0;
      EXPECT_EQ(ReadCurrentRecord(type, kDataFileTable, slot, record.data(), size, &length), 1);
      records.push_back(record.substr(0, length));
    }
    IsamClose(slot);
    return records;
  }

};

MemoOwnerRecord AsMemo(const std::string& bytes) {
  MemoOwnerRecord memo{};
  std::memcpy(&memo, bytes.data(), std::min(bytes.size(), sizeof memo));
  return memo;
}

TEST_F(CreateDataFileTest, ANewFileHoldsTheMemoRootAndTheTwoOwners) {
  DWORD counter = MemoCounter();
  ASSERT_EQ(StartNewFile(1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(MemoCounter(), counter + 2);

  std::vector<std::string> memos = Records(21, kMemoRecordSize);
  ASSERT_EQ(memos.size(), 3u);
  MemoOwnerRecord root{}, personal{}, company{};
  for (const std::string& bytes : memos) {
    MemoOwnerRecord memo = AsMemo(bytes);
    if (memo.key.word[1] == 0) root = memo;
    else if (memo.division == 1) personal = memo;
    else company = memo;
  }
  EXPECT_EQ(+root.owner, 0);
  EXPECT_EQ(+root.next.word[1], counter + 1);
  EXPECT_EQ(+root.previous.word[1], counter + 2);
  EXPECT_EQ(+personal.key.word[0], 0u);
  EXPECT_EQ(+personal.key.word[1], counter + 1);
  EXPECT_STREQ(personal.title, "個人");
  EXPECT_EQ(+personal.owner, 1);
  EXPECT_EQ(+personal.next.word[1], counter + 2);
  EXPECT_EQ(+personal.previous.word[1], 0u);
  EXPECT_EQ(+company.key.word[1], counter + 2);
  EXPECT_EQ(+company.division, 2u);
  EXPECT_STREQ(company.title, "会社");
  EXPECT_EQ(+company.next.word[1], 0u);
  EXPECT_EQ(+company.previous.word[1], counter + 1);

  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    const DataTypeState* state = GetDataTypeState(attr->type, kDataFileTable);
    EXPECT_EQ(state->workingCopy, 1) << attr->type;
    EXPECT_EQ(state->changed, 0) << attr->type;
    EXPECT_EQ(state->state, attr->type == 21 ? 0 : -1) << attr->type;
    EXPECT_EQ(TypeWorkFilesExist(attr->type, 1) != FALSE, attr->type == 21) << attr->type;
  }
  EXPECT_EQ(Library().keepMark, 1);
  EXPECT_EQ(OpenBitmapIndex(1), 1);
  EXPECT_EQ(OpenBitmapFile(1), 1);
}

TEST_F(CreateDataFileTest, TreeAndPdaTypesGetTheirFirstRecord) {
  struct Case {
    int type;
    DWORD size;
    std::vector<std::pair<size_t, DWORD>> dwords;
  };
  const Case cases[] = {
      {22, kTreeRecordSize, {{12, 3}, {32, 1}, {36, 1}, {44, 2}, {48, 1}}},
      {42, kPdaInfoRecordSize, {{8, 8}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(CreateDataFile(c.type, 1), 1) << c.type << " " << GetFileError();
    std::vector<std::string> records = Records(c.type, c.size);
    ASSERT_EQ(records.size(), 1u) << c.type;
    std::string expected(c.size, '\0');
    for (auto [offset, value] : c.dwords) std::memcpy(expected.data() + offset, &value, 4);
    EXPECT_EQ(records[0], expected) << c.type;
    EXPECT_EQ(GetDataTypeState(c.type, kDataFileTable)->changed, 0);
  }
}

TEST_F(CreateDataFileTest, ATypeWithoutInitialRecordsIsEmptyWithEveryKey) {
  ASSERT_EQ(CreateDataFile(1, 1), 1) << GetFileError();
  EXPECT_TRUE(Records(1, 4096).empty());
  char base[MAX_PATH];
  GetWorkFolder(1, base, TRUE, kWorkDataFile);
  SHORT slot = -1;
  ASSERT_EQ(IsamOpen(base, 1, &slot), 0);
  const RecordTypeAttr* attr = FindRecordTypeAttr(1);
  KeyDescription key;
  EXPECT_EQ(IsamGetKeyInfo(attr->keyCount, &key), 0);
  EXPECT_NE(IsamGetKeyInfo(attr->keyCount + 1, &key), 0);
  IsamClose(slot);
}

TEST_F(CreateDataFileTest, FilesAnotherProcessBuiltAreUsedAsTheyAre) {
  std::string rec = WorkingName(21, 2);
  ASSERT_TRUE(WriteWholeFile(rec, "built elsewhere"));
  DWORD counter = MemoCounter();
  EXPECT_EQ(CreateDataFile(21, 1), 1);
  EXPECT_EQ(ReadWholeFile(rec), "built elsewhere");
  EXPECT_EQ(MemoCounter(), counter);
}

TEST_F(CreateDataFileTest, AFailedBuildLeavesNoFileOfTheType) {
  // The record file is moved into place last: its move failing must leave nothing.
  FailNthFileCall(FileOperation::Move, "memo4.rec", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(CreateDataFile(21, 1), 0);
  EXPECT_NE(GetFileError(), 0);
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(GetFileAttributesA(WorkingName(21, part).c_str()), INVALID_FILE_ATTRIBUTES) << part;
  EXPECT_FALSE(TypeWorkFilesExist(21, 1));
  EXPECT_EQ(GetDataTypeState(21, kDataFileTable)->state, -1);
  ResetFileFaults();
  ClearFileError();
  EXPECT_EQ(CreateDataFile(21, 1), 1) << GetFileError();
  EXPECT_EQ(Records(21, kMemoRecordSize).size(), 3u);
}

TEST_F(CreateDataFileTest, ATypeWithoutEngineFilesIsRefused) {
  EXPECT_EQ(CreateDataFile(81, 1), 0);
  EXPECT_EQ(CreateDataFile(9999, 1), 0);
}

}  // namespace

namespace {

DWORD RecordCount(const std::string& base) {
  SHORT slot = -1;
  if (IsamOpen(base.c_str(), 1, &slot) != 0) return 0xFFFFFFFF;
  DWORD blocks = 0, records = 0;
  IsamGetRecordCount(slot, &blocks, &records);
  IsamClose(slot);
  return records;
}

TEST_F(CreateDataFileTest, ANamedSetGetsEveryTypeWithItsInitialRecords) {
  std::string path = scratch_.Path("named.VR4");
  ASSERT_EQ(BuildAllTypeFiles(path.c_str(), 0, 0, 100), 1) << GetFileError();
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    char base[MAX_PATH];
    MakeTypeFilePath(path.c_str(), attr->type, base);
    DWORD expected = attr->type == 21 ? 3 : attr->type == 22 || attr->type == 42 ? 1 : 0;
    EXPECT_EQ(RecordCount(base), expected) << attr->type;
  }
}

TEST_F(CreateDataFileTest, OneTypeOfANamedSetNeedsAPath) {
  ClearFileError();
  EXPECT_EQ(BuildTypeFiles(22, nullptr, 0, 0, 0, 100), 0);
  EXPECT_EQ(GetFileError(), -606);
  std::string path = scratch_.Path("set_");
  ASSERT_EQ(BuildTypeFiles(22, path.c_str(), 0, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(RecordCount(path + "tree4"), 1u);
  ASSERT_EQ(BuildTypeFiles(42, nullptr, 1, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(Records(42, kPdaInfoRecordSize).size(), 1u);
  EXPECT_EQ(GetDataTypeState(42, kDataFileTable)->state, 0);
}

}  // namespace
