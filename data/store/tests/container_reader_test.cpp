#include "data/store/container_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kScheduleList = 0;
constexpr int kPersonList = 3;
constexpr int kTelList = kTelTypeListIndex;
constexpr int kServerList = 25;

class ContainerReader : public ContainerTest {
 protected:
  void TearDown() override {
    for (HGLOBAL block : loaded_) FreeLoaded(block);
    ContainerTest::TearDown();
  }

  // Writes the container and opens it read-only.
  HANDLE Open(const std::string& bytes) {
    path_ = scratch_.Path("data.VR4");
    EXPECT_TRUE(WriteWholeFile(path_, bytes));
    HANDLE file = OpenMyFile(path_.c_str(), FALSE);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    return file;
  }

  // LoadDataPrefs on a fresh open of the file; the header it returns is freed at the end.
  HGLOBAL Load(const std::string& bytes, ULONGLONG* position) {
    HANDLE file = Open(bytes);
    ClearFileError();
    HGLOBAL header = LoadDataPrefs(file, position, 0);
    CloseHandle(file);
    if (header != 0) loaded_.push_back(header);
    return header;
  }

  static void FreeLoaded(HGLOBAL block) {
    auto* header = static_cast<DataFileHeader*>(GlobalLock(block));
    FreeDataPrefsHandles(&header->prefs);
    GlobalUnlock(block);
    GlobalFree(block);
  }

  std::string path_;
  std::vector<HGLOBAL> loaded_;
};

std::string ListBytes(const DataFileHeader* header, int index) {
  HGLOBAL block = GetDataPrefsListBlock(&header->prefs, kDataPrefsLists[index]);
  if (block == 0) return {};
  std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

// A container with lists, a type with variable records (1), one without (5) and sections.
ContainerPlan SampleSpec() {
  ContainerPlan plan;
  plan.header.prefs.scheduleCategoryCount = 2;
  plan.lists[kScheduleList] = Filled(2 * 80 + 6, 'a');  // surplus bytes belong to the list
  plan.header.prefs.personCount = 1;
  plan.lists[kPersonList] = Filled(32, 'p');
  plan.header.prefs.telTypeCount = 3;
  plan.lists[kTelList] = Filled(3 * 26, 't');
  plan.header.prefs.serverCount = 1;
  plan.lists[kServerList] = Filled(98, 's');
  plan.types[0][0] = Filled(300, 'P');
  plan.types[0][1] = Filled(2048, 'I');
  plan.types[0][2] = Filled(5000, 'R');
  plan.types[0][3] = Filled(700, 'V');
  plan.types[4][0] = Filled(200, 'q');
  plan.types[4][1] = Filled(1024, 'j');
  plan.types[4][2] = Filled(352 * 3, 'r');
  plan.sections[0] = Filled(16, 'x');
  plan.sections[1] = Filled(8, 'y');
  plan.sections[2] = Filled(16 + 69, 'z');
  // Handles as another process left them.
  plan.header.prefs.scheduleCategories = 0x10001;
  plan.header.prefs.servers = 0x10002;
  FillSizes(plan);
  return plan;
}

TEST_F(ContainerReader, ABareHeaderOpensWithEveryListEmpty) {
  ContainerPlan plan;
  FillSizes(plan);
  // Handles left on disk by the writer mean nothing here.
  plan.header.prefs.scheduleCategories = 0x1234;
  plan.header.prefs.telTypes = 0x5678;
  std::string bytes = ContainerBytes(plan);
  ASSERT_EQ(bytes.size(), 4702u);

  ULONGLONG position = 0;
  HGLOBAL block = Load(bytes, &position);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(position, 4702u);
  auto* header = static_cast<DataFileHeader*>(GlobalLock(block));
  for (int i = 0; i < kDataPrefsListCount; ++i) {
    EXPECT_EQ(GetDataPrefsListBlock(&header->prefs, kDataPrefsLists[i]), 0u) << i;
    EXPECT_EQ(GetDataPrefsListCount(&header->prefs, kDataPrefsLists[i]), 0) << i;
  }
  EXPECT_EQ(DWORD{header->prefs.version}, 0x00040000u);
  ContainerLayout layout;
  EXPECT_EQ(CheckContainerHeader(*header, bytes.size(), &layout), 0);
  EXPECT_EQ(layout.bitmapIndexSize + layout.bitmapFileSize + layout.userIdSize, 0u);
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    EXPECT_EQ(LoadDataFile(attr->type, 1, INVALID_HANDLE_VALUE, header), kTypeNotStored) << attr->type;
    EXPECT_EQ(GetFileAttributesA(WorkingName(attr->type, 2).c_str()), INVALID_FILE_ATTRIBUTES);
  }
  GlobalUnlock(block);
}

TEST_F(ContainerReader, ListsBecomeBlocksOfTheStoredSizes) {
  ContainerPlan plan = SampleSpec();
  plan.header.prefs.defaultDivision = 7;
  plan.header.prefs.jobTitleCount = 4;  // counted, but not stored
  HGLOBAL app = GlobalAlloc(GHND, sizeof(AppPrefs));
  AdoptPrefs(kAppPrefs, app);
  ASSERT_EQ(LockPrefs(kAppPrefs), 1);

  ULONGLONG position = 0;
  HGLOBAL block = Load(ContainerBytes(plan), &position);
  ASSERT_NE(block, 0u);
  auto* header = static_cast<DataFileHeader*>(GlobalLock(block));
  for (int i : {kScheduleList, kPersonList, kTelList, kServerList})
    EXPECT_TRUE(ListBytes(header, i) == plan.lists[i]) << i;
  EXPECT_EQ(uint16_t{header->prefs.scheduleCategoryCount}, 2);
  EXPECT_EQ(uint16_t{header->prefs.telTypeCount}, 3);
  EXPECT_EQ(uint16_t{header->prefs.jobTitleCount}, 0);
  EXPECT_EQ(position, 4702u + 166 + 32 + 78 + 98);
  EXPECT_EQ(int32_t{static_cast<AppPrefs*>(GetAppPrefsPtr())->defaultDivision}, 7);
  GlobalUnlock(block);
  UnlockPrefs(kAppPrefs);
  FreePrefs(kAppPrefs);
}

TEST_F(ContainerReader, TheTelephoneTableFollowsItsCountAndCopiesOnlyWhatIsStored) {
  struct Case {
    uint16_t count;
    size_t storedEntries;
  };
  for (Case c : {Case{4, 2}, Case{2, 5}, Case{3, 0}}) {
    ContainerPlan plan = SampleSpec();
    plan.header.prefs.telTypeCount = c.count;
    plan.lists[kTelList] = Filled(c.storedEntries * 26, 'T');
    FillSizes(plan);
    ULONGLONG position = 0;
    HGLOBAL block = Load(ContainerBytes(plan), &position);
    ASSERT_NE(block, 0u) << c.count;
    auto* header = static_cast<DataFileHeader*>(GlobalLock(block));
    std::string table = ListBytes(header, kTelList);
    ASSERT_EQ(table.size(), c.count * 26u);
    size_t copied = std::min<size_t>(c.count, c.storedEntries) * 26;
    EXPECT_TRUE(table.substr(0, copied) == plan.lists[kTelList].substr(0, copied));
    EXPECT_TRUE(table.substr(copied) == std::string(table.size() - copied, '\0'));
    // The lists after it are read from their own places.
    EXPECT_TRUE(ListBytes(header, kServerList) == plan.lists[kServerList]);
    GlobalUnlock(block);
  }
}

TEST_F(ContainerReader, AFailedListReadFreesWhatWasRead) {
  std::string bytes = ContainerBytes(SampleSpec());
  // Reads: the header, then the four stored lists.
  for (int nth = 2; nth <= 5; ++nth) {
    HANDLE file = Open(bytes);
    HGLOBAL header = ReadFileBlock(file, 4702, 0);
    ASSERT_NE(header, 0u);
    ShortenNthRead("data.VR4", nth - 1, 3);
    ClearFileError();
    ULONGLONG position = 0;
    EXPECT_EQ(LoadDataPrefs(file, &position, header), 0u) << nth;
    EXPECT_EQ(GetFileError(), 1101) << nth;
    ResetFileFaults();
    // The given header stays the caller's, with no list left in it.
    auto* fields = static_cast<DataFileHeader*>(GlobalLock(header));
    for (const DataPrefsList& list : kDataPrefsLists) EXPECT_EQ(GetDataPrefsListBlock(&fields->prefs, list), 0u);
    GlobalUnlock(header);
    GlobalFree(header);
    CloseHandle(file);
  }
}

// Damaged containers: each is refused with 1101, nothing is unpacked and the file is unchanged.
struct Damage {
  const char* name;
  void (*apply)(ContainerPlan& plan, std::string& bytes);
};

void Truncate(std::string& bytes, size_t size) { bytes.resize(size); }
void Rewrite(ContainerPlan& plan, std::string& bytes) {
  std::memcpy(bytes.data(), &plan.header, sizeof plan.header);
}

const Damage kDamages[] = {
    {"inside the header", [](ContainerPlan&, std::string& b) { Truncate(b, 100); }},
    {"one byte short of the header", [](ContainerPlan&, std::string& b) { Truncate(b, 4701); }},
    {"right after the header", [](ContainerPlan&, std::string& b) { Truncate(b, 4702); }},
    {"inside the lists", [](ContainerPlan&, std::string& b) { Truncate(b, 4702 + 100); }},
    {"inside a type", [](ContainerPlan&, std::string& b) { Truncate(b, 4702 + 374 + 3000); }},
    {"one byte short", [](ContainerPlan&, std::string& b) { Truncate(b, b.size() - 1); }},
    {"a list larger than the file",
     [](ContainerPlan& s, std::string& b) { s.header.listSizes[kServerList] = 0xFFFFFFF0u; Rewrite(s, b); }},
    {"a record file larger than the file",
     [](ContainerPlan& s, std::string& b) { s.header.typeSizes[0].rec = 0x7FFFFFFFu; Rewrite(s, b); }},
    {"sizes that overflow 32 bits",
     [](ContainerPlan& s, std::string& b) {
       for (TypeBlockSizes& t : s.header.typeSizes) t = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
       s.header.typeSizes[4].vix = 0;
       Rewrite(s, b);
     }},
    {"a section larger than the file",
     [](ContainerPlan& s, std::string& b) { s.header.userIdSize = 1000; Rewrite(s, b); }},
    {"a wrong magic", [](ContainerPlan&, std::string& b) { b[3] = 'x'; }},
    {"a newer version", [](ContainerPlan& s, std::string& b) { s.header.version = 0x00040001; Rewrite(s, b); }},
    {"a list block shorter than its count",
     [](ContainerPlan& s, std::string& b) { s.header.prefs.scheduleCategoryCount = 3; Rewrite(s, b); }},
    {"a type with only its par file",
     [](ContainerPlan& s, std::string& b) {
       s.header.typeSizes[0].par += s.header.typeSizes[0].idx + s.header.typeSizes[0].rec + s.header.typeSizes[0].vix;
       s.header.typeSizes[0].idx = s.header.typeSizes[0].rec = s.header.typeSizes[0].vix = 0;
       Rewrite(s, b);
     }},
    {"a vix file for a type without variable records",
     [](ContainerPlan& s, std::string& b) {
       s.header.typeSizes[4].rec -= 16;
       s.header.typeSizes[4].vix = 16;
       Rewrite(s, b);
     }},
};

TEST_F(ContainerReader, DamagedContainersAreRefusedAndLeftAsTheyAre) {
  for (const Damage& damage : kDamages) {
    ContainerPlan plan = SampleSpec();
    std::string bytes = ContainerBytes(plan);
    damage.apply(plan, bytes);
    ULONGLONG position = 0;
    EXPECT_EQ(Load(bytes, &position), 0u) << damage.name;
    EXPECT_EQ(GetFileError(), 1101) << damage.name;

    if (bytes.size() >= sizeof(DataFileHeader)) {
      DataFileHeader header;
      std::memcpy(&header, bytes.data(), sizeof header);
      HANDLE file = OpenMyFile(path_.c_str(), FALSE);
      // A header given by the opener keeps none of the handles from disk.
      HGLOBAL given = ReadFileBlock(file, 4702, 0);
      ULONGLONG at = 0;
      EXPECT_EQ(LoadDataPrefs(file, &at, given), 0u) << damage.name;
      auto* fields = static_cast<DataFileHeader*>(GlobalLock(given));
      for (const DataPrefsList& list : kDataPrefsLists)
        EXPECT_EQ(GetDataPrefsListBlock(&fields->prefs, list), 0u) << damage.name;
      GlobalUnlock(given);
      GlobalFree(given);
      ClearFileError();
      EXPECT_EQ(LoadDataFile(1, 1, file, &header), kTypeUnpackFailed) << damage.name;
      EXPECT_EQ(LoadDataFile(5, 1, file, &header), kTypeUnpackFailed) << damage.name;
      CloseHandle(file);
      for (int part = 0; part < 4; ++part)
        EXPECT_EQ(GetFileAttributesA(WorkingName(1, part).c_str()), INVALID_FILE_ATTRIBUTES) << damage.name;
    }
    EXPECT_TRUE(ReadWholeFile(path_) == bytes) << damage.name;
  }
}

TEST_F(ContainerReader, ATypeIsUnpackedByteForByteAndOnlyOnce) {
  ContainerPlan plan = SampleSpec();
  HANDLE file = Open(ContainerBytes(plan));
  EXPECT_EQ(LoadDataFile(1, 1, file, &plan.header), kTypeUnpacked);
  EXPECT_EQ(LoadDataFile(5, 1, file, &plan.header), kTypeUnpacked);
  EXPECT_EQ(LoadDataFile(2, 1, file, &plan.header), kTypeNotStored);
  CloseHandle(file);
  for (int part = 0; part < 4; ++part) EXPECT_TRUE(ReadWholeFile(WorkingName(1, part)) == plan.types[0][part]) << WorkingName(1, part);
  for (int part = 0; part < 3; ++part) EXPECT_TRUE(ReadWholeFile(WorkingName(5, part)) == plan.types[4][part]) << part;
  EXPECT_EQ(WorkingName(5, 3), "");
  EXPECT_EQ(GetFileAttributesA((WorkingName(1, 2) + ".part").c_str()), INVALID_FILE_ATTRIBUTES);

  // Working files that exist are used as they are (another process unpacked them).
  ASSERT_TRUE(WriteWholeFile(WorkingName(1, 0), "changed"));
  Library().dataFileName[0] = '\0';
  std::strcpy(Library().dataFileName, scratch_.Path("data").c_str());
  std::strcpy(Library().dataFileExtension, ".VR4");
  EXPECT_EQ(LoadDataFile(1, 1, INVALID_HANDLE_VALUE, &plan.header), kTypeUnpacked);
  EXPECT_EQ(ReadWholeFile(WorkingName(1, 0)), "changed");
}

TEST_F(ContainerReader, ATypeIsUnpackedFromTheCurrentFileWhenNoContainerIsGiven) {
  ContainerPlan plan = SampleSpec();
  CloseHandle(Open(ContainerBytes(plan)));
  std::strcpy(Library().dataFileName, scratch_.Path("data").c_str());
  std::strcpy(Library().dataFileExtension, ".VR4");
  EXPECT_EQ(LoadDataFile(4 + 1, 1, INVALID_HANDLE_VALUE, &plan.header), kTypeUnpacked);
  EXPECT_TRUE(ReadWholeFile(WorkingName(5, 2)) == plan.types[4][2]);
}

TEST_F(ContainerReader, TheExchangeFileUnpacksIntoItsOwnWorkingFiles) {
  ContainerPlan plan = SampleSpec();
  HANDLE file = Open(ContainerBytes(plan));
  EXPECT_EQ(LoadDataFile(1, 2, file, &plan.header), kTypeUnpacked);
  CloseHandle(file);
  EXPECT_NE(WorkingName(1, 2, 2).find("d002scjl4.rec"), std::string::npos);
  EXPECT_TRUE(ReadWholeFile(WorkingName(1, 2, 2)) == plan.types[0][2]);
  EXPECT_EQ(GetFileAttributesA(WorkingName(1, 2).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ContainerReader, AFailedUnpackLeavesNoPartOfTheType) {
  ContainerPlan plan = SampleSpec();
  std::string bytes = ContainerBytes(plan);
  // Reads of the container: size, then par, idx, vix and rec blocks in turn.
  for (int nth = 1; nth <= 4; ++nth) {
    HANDLE file = Open(bytes);
    ResetFileFaults();
    ShortenNthRead("data.VR4", nth, 10);
    ClearFileError();
    EXPECT_EQ(LoadDataFile(1, 1, file, &plan.header), kTypeUnpackFailed) << nth;
    EXPECT_EQ(GetFileError(), 1101) << nth;
    CloseHandle(file);
    ResetFileFaults();
    for (int part = 0; part < 4; ++part)
      EXPECT_EQ(GetFileAttributesA(WorkingName(1, part).c_str()), INVALID_FILE_ATTRIBUTES) << nth << " " << part;
    EXPECT_EQ(GetFileAttributesA((WorkingName(1, 2) + ".part").c_str()), INVALID_FILE_ATTRIBUTES);
  }
  // A working file that cannot be written fails the type the same way.
  HANDLE file = Open(bytes);
  FillDiskAfter(WorkingName(1, 2), 100);
  EXPECT_EQ(LoadDataFile(1, 1, file, &plan.header), kTypeUnpackFailed);
  CloseHandle(file);
  ResetFileFaults();
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(GetFileAttributesA(WorkingName(1, part).c_str()), INVALID_FILE_ATTRIBUTES) << part;
  EXPECT_TRUE(ReadWholeFile(path_) == bytes);
}

}  // namespace

namespace {

// The list blocks follow the handle fields of the preferences in this order.
TEST(ContainerListOrder, ListBlocksFollowThePreferenceHandlesInFileOrder) {
  const int handleOffsets[kDataPrefsListCount] = {564,  574,  882,  892,  860,  864,  868,  872,  1130,
                                                  1134, 1138, 1142, 1154, 1158, 1162, 1166, 1178, 1182,
                                                  1186, 1190, 1314, 2784, 2794, 2800, 3814, 3824};
  for (int i = 0; i < kDataPrefsListCount; ++i) EXPECT_EQ(kDataPrefsLists[i].blockOffset, handleOffsets[i]) << i;
  EXPECT_EQ(kDataPrefsLists[kTelTypeListIndex].countOffset, 1308);
}

}  // namespace
