#include "data/store/container_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/settings/data_prefs.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/container_reader.h"
#include "data/store/tests/container_test_support.h"
#include "data/store/user_id_file.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

class ContainerWriting : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    target_ = scratch_.Path("data.VR4");
    temp_ = scratch_.Path("d001.new");
    bitmapIndex_ = scratch_.Path("bitmap.idx");
    bitmapFile_ = scratch_.Path("bitmap.rec");
    WriteWorkingFiles('A');
    ASSERT_TRUE(WriteWholeFile(bitmapIndex_, Filled(16 + 26, 'i')));
    ASSERT_TRUE(WriteWholeFile(bitmapFile_, Filled(8 + 500, 'f')));
    ASSERT_EQ(CreateUserIDFile(1), 1);
    DWORD id = 0;
    ASSERT_EQ(AddUserID(1, "佐藤", &id), 1);
  }
  void TearDown() override {
    FreeHeader();
    ContainerTest::TearDown();
  }

  void WriteWorkingFiles(char seed) {
    for (int part = 0; part < 4; ++part)
      ASSERT_TRUE(WriteWholeFile(WorkingName(1, part), Filled(1000 + 300 * part, static_cast<char>(seed + part))));
    for (int part = 0; part < 3; ++part)
      ASSERT_TRUE(WriteWholeFile(WorkingName(5, part), Filled(400 + 100 * part, static_cast<char>(seed + 9 + part))));
  }

  // The whole save as the save code runs it, from fresh default preferences.
  bool WriteSample() {
    FreeHeader();
    DataPrefs prefs;
    if (FillDataPrefsDefaults(&prefs, nullptr) != 0) return false;
    ContainerWriter writer;
    bool done = writer.Begin(temp_.c_str()) && writer.WritePrefs(&header_, &prefs) && writer.AddType(1, 1) &&
                writer.AddType(5, 1) && writer.AddSection(ContainerSection::BitmapIndex, bitmapIndex_.c_str()) &&
                writer.AddSection(ContainerSection::BitmapFile, bitmapFile_.c_str()) && writer.AddUserIds(1) &&
                writer.Commit(target_.c_str());
    if (header_ == 0) FreeDataPrefsHandles(&prefs);
    if (done) written_ = writer.header();
    return done;
  }

  void FreeHeader() {
    if (header_ == 0) return;
    auto* header = static_cast<DataFileHeader*>(GlobalLock(header_));
    FreeDataPrefsHandles(&header->prefs);
    GlobalUnlock(header_);
    GlobalFree(header_);
    header_ = 0;
  }

  bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  std::string target_, temp_, bitmapIndex_, bitmapFile_;
  HGLOBAL header_ = 0;
  DataFileHeader written_ = {};
};

TEST_F(ContainerWriting, ANewContainerReadsBackByteForByte) {
  ASSERT_TRUE(WriteSample());
  EXPECT_FALSE(Exists(temp_));
  std::string bytes = ReadWholeFile(target_);
  std::string userIds = ReadWholeFile(scratch_.Path("temp/d001user4.rec"));
  ASSERT_EQ(userIds.size(), 16u + 69);

  HANDLE file = OpenMyFile(target_.c_str(), FALSE);
  ULONGLONG position = 0;
  HGLOBAL loaded = LoadDataPrefs(file, &position, 0);
  ASSERT_NE(loaded, 0u);
  auto* header = static_cast<DataFileHeader*>(GlobalLock(loaded));
  auto* source = static_cast<DataFileHeader*>(GlobalLock(header_));
  EXPECT_EQ(std::memcmp(header->typeSizes, written_.typeSizes, sizeof written_.typeSizes), 0);
  EXPECT_EQ(DWORD{header->listSizes[kTelTypeListIndex]}, 8u * 26);
  for (int i = 0; i < kDataPrefsListCount; ++i) {
    HGLOBAL mine = GetDataPrefsListBlock(&source->prefs, kDataPrefsLists[i]);
    HGLOBAL read = GetDataPrefsListBlock(&header->prefs, kDataPrefsLists[i]);
    ASSERT_EQ(mine != 0, read != 0) << i;
    if (mine == 0) continue;
    ASSERT_EQ(GlobalSize(read), GlobalSize(mine)) << i;
    EXPECT_EQ(std::memcmp(GlobalLock(read), GlobalLock(mine), GlobalSize(mine)), 0) << i;
  }
  ContainerLayout layout;
  ASSERT_EQ(CheckContainerHeader(*header, bytes.size(), &layout), 0);
  EXPECT_EQ(layout.userIdOffset + layout.userIdSize, bytes.size());
  EXPECT_TRUE(bytes.substr(layout.bitmapIndexOffset, layout.bitmapIndexSize) == ReadWholeFile(bitmapIndex_));
  EXPECT_TRUE(bytes.substr(layout.bitmapFileOffset, layout.bitmapFileSize) == ReadWholeFile(bitmapFile_));
  EXPECT_TRUE(bytes.substr(layout.userIdOffset) == userIds);

  std::string originals[4];
  for (int part = 0; part < 4; ++part) {
    originals[part] = ReadWholeFile(WorkingName(1, part));
    ASSERT_TRUE(DeleteFileA(WorkingName(1, part).c_str()));
  }
  EXPECT_EQ(LoadDataFile(1, 1, file, header), kTypeUnpacked);
  for (int part = 0; part < 4; ++part) EXPECT_TRUE(ReadWholeFile(WorkingName(1, part)) == originals[part]) << part;
  CloseHandle(file);
  GlobalUnlock(header_);
  FreeDataPrefsHandles(&header->prefs);
  GlobalUnlock(loaded);
  GlobalFree(loaded);
}

// The telephone-type table is stored as far as its block and its count agree: whole entries,
// no more than counted and no more than the block holds, and the lists after it stay in place.
TEST_F(ContainerWriting, TheTelephoneTypeTableIsStoredAsFarAsBlockAndCountAgree) {
  struct Case {
    const char* name;
    DWORD blockBytes;
    uint16_t count;
    DWORD stored;
  };
  const Case cases[] = {{"as counted", 8 * 26, 8, 8 * 26},
                        {"more entries than counted", 10 * 26, 8, 8 * 26},
                        {"fewer entries than counted", 5 * 26, 8, 5 * 26},
                        {"a part entry at the end", 5 * 26 + 13, 8, 5 * 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeHeader();
    DataPrefs prefs;
    ASSERT_EQ(FillDataPrefsDefaults(&prefs, nullptr), 0u);
    GlobalFree(prefs.telTypes);
    prefs.telTypes = GlobalAlloc(GHND, c.blockBytes);
    auto* entries = static_cast<uint8_t*>(GlobalLock(prefs.telTypes));
    for (DWORD i = 0; i < c.blockBytes; ++i) entries[i] = static_cast<uint8_t>(1 + i % 251);
    std::string table(reinterpret_cast<char*>(entries), c.stored);
    GlobalUnlock(prefs.telTypes);
    prefs.telTypeCount = c.count;
    ContainerWriter writer;
    ASSERT_TRUE(writer.Begin(temp_.c_str()) && writer.WritePrefs(&header_, &prefs) && writer.AddType(1, 1) &&
                writer.AddSection(ContainerSection::BitmapIndex, bitmapIndex_.c_str()) &&
                writer.AddSection(ContainerSection::BitmapFile, bitmapFile_.c_str()) && writer.AddUserIds(1) &&
                writer.Commit(target_.c_str()))
        << GetFileError();
    EXPECT_EQ(DWORD{writer.header().listSizes[kTelTypeListIndex]}, c.stored);

    std::string bytes = ReadWholeFile(target_);
    DataFileHeader read;
    ASSERT_GE(bytes.size(), sizeof read);
    std::memcpy(&read, bytes.data(), sizeof read);
    ContainerLayout layout;
    ASSERT_EQ(CheckContainerHeader(read, bytes.size(), &layout), 0);
    EXPECT_TRUE(bytes.substr(layout.listOffset[kTelTypeListIndex], c.stored) == table);
    // The next list begins where the table ends, with its own bytes.
    auto* source = static_cast<DataFileHeader*>(GlobalLock(header_));
    HGLOBAL next = GetDataPrefsListBlock(&source->prefs, kDataPrefsLists[kTelTypeListIndex + 1]);
    ASSERT_NE(next, 0u);
    EXPECT_EQ(layout.listOffset[kTelTypeListIndex + 1], layout.listOffset[kTelTypeListIndex] + c.stored);
    EXPECT_TRUE(bytes.substr(layout.listOffset[kTelTypeListIndex + 1], GlobalSize(next)) ==
                std::string(static_cast<const char*>(GlobalLock(next)), GlobalSize(next)));
    GlobalUnlock(next);
    GlobalUnlock(header_);
  }
}

TEST_F(ContainerWriting, AStoredTypeIsCopiedFromTheOldContainerUnchanged) {
  ASSERT_TRUE(WriteSample());
  std::string first = ReadWholeFile(target_);
  DataFileHeader oldHeader;
  std::memcpy(&oldHeader, first.data(), sizeof oldHeader);
  std::string copyTarget = scratch_.Path("copy.VR4");
  HANDLE old = OpenMyFile(target_.c_str(), FALSE);
  {
    FreeHeader();
    DataPrefs prefs;
    ASSERT_EQ(FillDataPrefsDefaults(&prefs, nullptr), 0u);
    ContainerWriter writer;
    ASSERT_TRUE(writer.Begin(scratch_.Path("copy.new").c_str()));
    ASSERT_TRUE(writer.WritePrefs(&header_, &prefs));
    ASSERT_TRUE(writer.CopyType(old, oldHeader, 0));
    ASSERT_TRUE(writer.CopyType(old, oldHeader, 4));
    ASSERT_TRUE(writer.CopyType(old, oldHeader, 7));  // not stored: nothing to copy
    ASSERT_TRUE(writer.AddSection(ContainerSection::BitmapIndex, bitmapIndex_.c_str()));
    ASSERT_TRUE(writer.AddSection(ContainerSection::BitmapFile, bitmapFile_.c_str()));
    ASSERT_TRUE(writer.AddUserIds(1));
    ASSERT_TRUE(writer.Commit(copyTarget.c_str()));
  }
  CloseHandle(old);
  // The list handles in the headers are numbers of this process; everything else is the same.
  std::string second = ReadWholeFile(copyTarget);
  DataFileHeader newHeader;
  std::memcpy(&newHeader, second.data(), sizeof newHeader);
  EXPECT_EQ(std::memcmp(newHeader.typeSizes, oldHeader.typeSizes, sizeof oldHeader.typeSizes), 0);
  EXPECT_EQ(std::memcmp(newHeader.listSizes, oldHeader.listSizes, 4702 - 4586), 0);
  EXPECT_TRUE(first.substr(4702) == second.substr(4702));
}

TEST_F(ContainerWriting, ATypeWithoutItsIndexFileIsNeverWritten) {
  ASSERT_TRUE(WriteSample());
  std::string before = ReadWholeFile(target_);
  ASSERT_TRUE(DeleteFileA(WorkingName(1, 1).c_str()));
  ClearFileError();
  EXPECT_FALSE(WriteSample());
  EXPECT_EQ(GetFileError(), 1101);
  EXPECT_TRUE(ReadWholeFile(target_) == before);
  EXPECT_FALSE(Exists(temp_));

  // A type with variable records needs its vix file too; one without has none.
  WriteWorkingFiles('A');
  ASSERT_TRUE(DeleteFileA(WorkingName(1, 3).c_str()));
  EXPECT_FALSE(WriteSample());
  EXPECT_TRUE(ReadWholeFile(target_) == before);
}

TEST_F(ContainerWriting, AFaultAnywhereLeavesTheOldContainerWhole) {
  ASSERT_TRUE(WriteSample());
  std::string old = ReadWholeFile(target_);
  WriteWorkingFiles('K');

  struct Fault {
    FileOperation operation;
    DWORD error;
  };
  const Fault faults[] = {{FileOperation::Write, ERROR_DISK_FULL}, {FileOperation::Read, ERROR_ACCESS_DENIED},
                          {FileOperation::Seek, ERROR_ACCESS_DENIED}, {FileOperation::SetEnd, ERROR_DISK_FULL},
                          {FileOperation::Flush, ERROR_DISK_FULL},    {FileOperation::Open, ERROR_ACCESS_DENIED},
                          {FileOperation::GetSize, ERROR_ACCESS_DENIED}, {FileOperation::Move, ERROR_ACCESS_DENIED}};
  for (const Fault& fault : faults) {
    bool saved = false;
    for (int nth = 1; nth < 200 && !saved; ++nth) {
      ResetFileFaults();
      FailNthFileCall(fault.operation, "", nth, fault.error);
      ClearFileError();
      saved = WriteSample();
      ResetFileFaults();
      if (saved) break;
      EXPECT_NE(GetFileError(), 0) << static_cast<int>(fault.operation) << " " << nth;
      ASSERT_TRUE(ReadWholeFile(target_) == old) << static_cast<int>(fault.operation) << " " << nth;
      ASSERT_FALSE(Exists(temp_)) << static_cast<int>(fault.operation) << " " << nth;
    }
    EXPECT_TRUE(saved) << static_cast<int>(fault.operation);
    std::string now = ReadWholeFile(target_);
    EXPECT_TRUE(now != old);
    // The next round starts from the old container again.
    ASSERT_TRUE(WriteWholeFile(target_, old));
  }
}

TEST_F(ContainerWriting, AFullDiskAtAnyPointLeavesTheOldContainerWhole) {
  ASSERT_TRUE(WriteSample());
  std::string old = ReadWholeFile(target_);
  WriteWorkingFiles('K');
  const ULONGLONG rooms[] = {0, 100, 4701, 4702, 6000, 8000, 9000, old.size() - 1};
  for (ULONGLONG room : rooms) {
    ResetFileFaults();
    FillDiskAfter("d001.new", room);
    ClearFileError();
    EXPECT_FALSE(WriteSample()) << room;
    ResetFileFaults();
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_DISK_FULL)) << room;
    ASSERT_TRUE(ReadWholeFile(target_) == old) << room;
    ASSERT_FALSE(Exists(temp_)) << room;
  }
}

TEST_F(ContainerWriting, BlocksOutOfFileOrderAreRefused) {
  DataPrefs prefs;
  ASSERT_EQ(FillDataPrefsDefaults(&prefs, nullptr), 0u);
  {
    ContainerWriter writer;
    ASSERT_TRUE(writer.Begin(temp_.c_str()));
    EXPECT_FALSE(writer.AddType(1, 1));  // before the preferences
    EXPECT_FALSE(writer.WritePrefs(&header_, &prefs));  // nothing after a failure
  }
  EXPECT_FALSE(Exists(temp_));
  {
    ContainerWriter writer;
    ASSERT_TRUE(writer.Begin(temp_.c_str()));
    ASSERT_TRUE(writer.WritePrefs(&header_, &prefs));
    ASSERT_TRUE(writer.AddType(5, 1));
    EXPECT_FALSE(writer.AddType(1, 1));  // index 0 after index 4
  }
  FreeHeader();
  ASSERT_EQ(FillDataPrefsDefaults(&prefs, nullptr), 0u);
  {
    ContainerWriter writer;
    ASSERT_TRUE(writer.Begin(temp_.c_str()));
    ASSERT_TRUE(writer.WritePrefs(&header_, &prefs));
    ASSERT_TRUE(writer.AddType(1, 1));
    ClearFileError();
    EXPECT_FALSE(writer.Commit(target_.c_str()));  // no sections
    EXPECT_EQ(GetFileError(), 1101);
  }
  EXPECT_FALSE(Exists(temp_));
  EXPECT_FALSE(Exists(target_));
}

TEST_F(ContainerWriting, ReplacingPutsTheNewFileInPlaceInOneStep) {
  ASSERT_TRUE(WriteWholeFile(target_, "old"));
  ASSERT_TRUE(WriteWholeFile(temp_, "new"));
  EXPECT_EQ(ReplaceContainer(temp_.c_str(), target_.c_str()), 1);
  EXPECT_EQ(ReadWholeFile(target_), "new");
  EXPECT_FALSE(Exists(temp_));
  EXPECT_EQ(ReplaceContainer(temp_.c_str(), target_.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(target_), "new");
  // The old file is never deleted ahead of the move.
  StartCountingFileCalls();
  ASSERT_TRUE(WriteWholeFile(temp_, "newer"));
  EXPECT_EQ(ReplaceContainer(temp_.c_str(), target_.c_str()), 1);
  EXPECT_EQ(CountFileCalls(FileOperation::Delete), 0);
}

}  // namespace
