/*
 * Checks how a data file is opened: which types are unpacked and when, which files are refused and
 * with what error, and how a second process joins a file already in use. Most tests write a
 * container or a bare header to a scratch folder, load it by its path without extension, and then
 * look at the type table, the working files and the file error. The extension comes from the
 * global Library() settings, so it must be set before the load. Refused files must keep their
 * bytes, and their open-file table entry is given back with CheckCloseFile before the next load.
 */
#include "data/store/open_data_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/engine/logical_file.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/create_data_file.h"
#include "data/store/data_type_state.h"
#include "data/store/large_object_store.h"
#include "data/store/loading_guard.h"
#include "data/store/open_data_type.h"
#include "data/store/open_file_table.h"
#include "data/store/temp_prefix.h"
#include "data/store/tests/container_test_support.h"
#include "platform/base/files.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "testsupport/child_process.h"
#include "testsupport/scripted_responder.h"

namespace {

// The major number goes in the high 16 bits, so V(3, 1) is 0x00030001.
constexpr uint32_t V(uint32_t major, uint32_t minor) { return major << 16 | minor; }

class OpenDataFileTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    SHORT version;
    IsamInit(&version);
    ResetDataTypeTable(kDataFileTable);
    Library().openOnDemand = 1;
    Library().keepMark = 0;
    Library().programKind = 0;
    Library().extension1[0] = '\0';
    std::strcpy(Library().dataFileExtension, ".VR4");
    path_ = scratch_.Path("data");
  }
  // Types are closed while the table still has their state. The header block is freed with the
  // preferences, so dataFileHeader is zeroed afterwards to keep the next test from using a handle
  // that is gone.
  void TearDown() override {
    Library().keepMark = 0;
    CloseAllTypes(1, FALSE, 0, 0, 0);
    ResetDataTypeTable(kDataFileTable);
    SetDataPrefsPtr(nullptr);
    // The loaded file's header block goes with the data-file preferences.
    UnlockPrefs(kDataPrefs);
    FreePrefs(kDataPrefs);
    Library().dataFileHeader = 0;
    ContainerTest::TearDown();
  }

  std::string Container(const char* extension = ".VR4") const { return path_ + extension; }

  std::string path_;
  ScriptedResponder responder_;
};

TEST_F(OpenDataFileTest, ABareFileOpensWithEveryTypePackedAndUnpacksOnlyWhatIsUsed) {
  ContainerPlan plan;
  FillSizes(plan);
  std::string bytes = ContainerBytes(plan);
  // Pins the size of a container with nothing stored in it, so a change to its fixed layout shows
  // up here.
  ASSERT_EQ(bytes.size(), 4702u);
  ASSERT_TRUE(WriteWholeFile(Container(), bytes));

  ASSERT_EQ(OpenTypes(path_.c_str(), 1, nullptr, 0, 0, 100), 1) << GetFileError();
  EXPECT_NE(Library().dataFileHeader, 0u);
  EXPECT_STREQ(Library().dataFileName, path_.c_str());
  // The attribute table ends with an entry of type 0.
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    const DataTypeState* slot = GetDataTypeState(attr->type, kDataFileTable);
    EXPECT_EQ(slot->available, 1) << attr->type;
    EXPECT_EQ(slot->state, -1) << attr->type;
    EXPECT_FALSE(TypeWorkFilesExist(attr->type, 1)) << attr->type;
  }
  // Releasing the type does not remove its working files, so type 3 is the one type the loop below
  // finds unpacked.
  ASSERT_EQ(OpenDataType(3, 1), 1) << GetFileError();
  ASSERT_EQ(ReleaseDataType(3, 1), 1);
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
    EXPECT_EQ(TypeWorkFilesExist(attr->type, 1) != FALSE, attr->type == 3) << attr->type;
  EXPECT_TRUE(ReadWholeFile(Container()) == bytes);
}

TEST_F(OpenDataFileTest, ABackupUnpacksStoredTypesAtOnceAndLeavesEmptyOnesNeverOpened) {
  Library().extension1[0] = '\0';
  ASSERT_EQ(EnsureTempPrefix(1), 1);
  ASSERT_EQ(CreateDataFile(1, 1), 1);
  ContainerPlan plan;
  // The parts come from a type 1 that was really created, so the load gets content it can open.
  // Type 1 has index 0 in the plan, and a part without a working name is left empty.
  for (int part = 0; part < 4; ++part)
    if (!WorkingName(1, part).empty()) plan.types[0][part] = ReadWholeFile(WorkingName(1, part));
  // With the originals gone, working files found after the load can only have come from the
  // backup.
  for (int part = 0; part < 4; ++part) DeleteFileA(WorkingName(1, part).c_str());
  ResetDataTypeTable(kDataFileTable);
  FillSizes(plan);
  ASSERT_TRUE(WriteWholeFile(Container(".bk4"), ContainerBytes(plan)));
  std::strcpy(Library().dataFileExtension, ".bk4");
  // Cleared again so that the load does not start with the prefix used while building the backup.
  Library().extension1[0] = '\0';

  ASSERT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(GetDataTypeState(1, kDataFileTable)->state, 0);
  EXPECT_TRUE(TypeWorkFilesExist(1, 1));
  EXPECT_EQ(GetDataTypeState(2, kDataFileTable)->state, -1);
  EXPECT_FALSE(TypeWorkFilesExist(2, 1));
}

// One foreign header and the outcome expected for it; a null shownText means that no message at
// all may appear.
struct FormatCase {
  const char* name;
  const char* magic;
  uint32_t version;
  int answer;      // 0: no question expected
  int32_t error;
  const char* shownText;  // a part of the last message
};

// Builds a header alone, with no data behind it. The 26-character magic has its version at byte
// 30, the shorter ones at byte 20.
std::string OldHeader(const FormatCase& c) {
  std::string bytes(kContainerHeaderSize, '\0');
  std::memcpy(bytes.data(), c.magic, std::strlen(c.magic));
  size_t versionAt = std::strlen(c.magic) == 26 ? 30 : 20;
  std::memcpy(bytes.data() + versionAt, &c.version, 4);
  DWORD size = kContainerHeaderSize;
  // Only the short layout has its size at byte 24; in the long one bytes 24 and 25 are the end of
  // the magic.
  if (versionAt == 20) std::memcpy(bytes.data() + 24, &size, 4);
  return bytes;
}

TEST_F(OpenDataFileTest, OtherFormatsAreNotOpenedAndTheFileStaysAsItWas) {
  // Refusing and accepting the conversion end in the same error, so the last message tells them
  // apart: the question itself after No, the failure notice after Yes. The unknown magic differs
  // from the known one only in its last letter and is refused without a message.
  const FormatCase cases[] = {
      {"version 3 refused", "Tessavornalium", V(3, 1), IDNO, kErrorConversion, "Ver3.0またはVer3.5"},
      {"version 3 accepted", "Tessavornalium", V(3, 0), IDYES, kErrorConversion, "変換に失敗しました"},
      {"version 2", "Tessavornalium", V(2, 5), IDYES, kErrorConversion, "変換に失敗しました"},
      {"version 1", "Tessavornalium", V(0, 9), IDYES, kErrorConversion, "変換に失敗しました"},
      {"maresk 2.0", "Tessavornalium2 for Maresk", V(2, 0), IDYES, kErrorConversion, "変換に失敗しました"},
      {"maresk 2.1", "Tessavornalium2 for Maresk", V(2, 1), IDNO, kErrorConversion, "Ver2.1"},
      {"maresk other", "Tessavornalium2 for Maresk", V(4, 0), 0, kErrorOtherFormat, "互換性がない"},
      {"newer", "Tessavornalium", V(5, 0), 0, kErrorOtherFormat, "ファイルのバージョン ： Ver5.00"},
      {"unknown", "Tessavornaliun", V(4, 0), 0, kErrorOtherFormat, nullptr},
  };
  for (const FormatCase& c : cases) {
    std::string bytes = OldHeader(c);
    ASSERT_TRUE(WriteWholeFile(Container(), bytes));
    if (c.answer != 0) responder_.Script({c.answer});
    // The responder keeps its messages across cases, so this count marks where the present case
    // begins.
    size_t asked = responder_.asked().size();
    ClearFileError();
    EXPECT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 0) << c.name;
    EXPECT_EQ(GetFileError(), c.error) << c.name;
    EXPECT_EQ(Library().extension1[0], '\0') << c.name;
    EXPECT_EQ(Library().dataFileHeader, 0u) << c.name;
    if (c.shownText == nullptr) {
      EXPECT_EQ(responder_.asked().size(), asked) << c.name;
    } else {
      ASSERT_GT(responder_.asked().size(), asked) << c.name;
      EXPECT_NE(responder_.asked().back().text.find(c.shownText), std::string::npos) << c.name;
    }
    EXPECT_TRUE(ReadWholeFile(Container()) == bytes) << c.name;
    // The open-file table entry is the caller's to give back after a failed open.
    CheckCloseFile(path_.c_str());
  }
}

// Files that are no data file at all fail as a file of the wrong format, not as a missing one,
// without a question, and stay as they were.
TEST_F(OpenDataFileTest, AFileThatIsNoDataFileFailsAsTheWrongFormat) {
  std::string noise(6000, '\0');
  // The fixed seed gives the same noise on every run, and the unsigned arithmetic wraps without
  // undefined behaviour. Each byte is taken from bits 16 to 23 of the state.
  uint32_t seed = 12345;
  for (char& c : noise) {
    seed = seed * 1103515245 + 12345;
    c = char(seed >> 16);
  }
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a short text", "not a data file\n"},
      {"a long text", std::string(5000, 'x')},
      {"random bytes", noise},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWholeFile(Container(), c.bytes));
    ClearFileError();
    EXPECT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 0) << c.name;
    EXPECT_EQ(GetFileError(), kErrorOtherFormat) << c.name;
    EXPECT_EQ(Library().dataFileHeader, 0u) << c.name;
    // Nothing clears the list between cases, so it has to stay empty over the whole loop.
    EXPECT_TRUE(responder_.asked().empty()) << c.name;
    EXPECT_TRUE(ReadWholeFile(Container()) == c.bytes) << c.name;
    CheckCloseFile(path_.c_str());
  }
}

TEST_F(OpenDataFileTest, TheAlarmProgramLeavesAnOldFileNobodyHoldsAlone) {
  FormatCase old{"version 3", "Tessavornalium", V(3, 0), 0, 0, nullptr};
  std::string bytes = OldHeader(old);
  ASSERT_TRUE(WriteWholeFile(Container(), bytes));
  // With program kind 1 the load still returns 0, but it sets no error and asks nothing, so a
  // caller cannot learn the reason from GetFileError.
  Library().programKind = 1;
  ClearFileError();
  EXPECT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 0);
  Library().programKind = 0;
  EXPECT_EQ(GetFileError(), 0);
  EXPECT_TRUE(responder_.asked().empty());
  EXPECT_TRUE(ReadWholeFile(Container()) == bytes);
  CheckCloseFile(path_.c_str());
}

// A null path has an error of its own. For a missing file any error will do, and in neither case
// may a working prefix stay behind.
TEST_F(OpenDataFileTest, AMissingPathOrFileFails) {
  ClearFileError();
  EXPECT_EQ(LoadDBFile(nullptr, 1, nullptr, 0, 0, 100), 0);
  EXPECT_EQ(GetFileError(), kErrorNoPath);
  ClearFileError();
  EXPECT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 0);
  EXPECT_NE(GetFileError(), 0);
  EXPECT_EQ(Library().extension1[0], '\0');
}

TEST_F(OpenDataFileTest, AFileInAMissingFolderFailsWithTheSystemsReason) {
  std::string missing = scratch_.Path("gone/data");
  ClearFileError();
  EXPECT_EQ(LoadDBFile(missing.c_str(), 1, nullptr, 0, 0, 100), 0);
  EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(Library().extension1[0], '\0');
}

TEST_F(OpenDataFileTest, ADamagedHeaderIsRefusedWithNothingUnpacked) {
  ContainerPlan plan;
  plan.types[0][2] = Filled(64, 1);
  FillSizes(plan);
  std::string bytes = ContainerBytes(plan);
  // The sizes were filled in before the cut, so the header now promises ten bytes more than the
  // file has.
  bytes.resize(bytes.size() - 10);
  ASSERT_TRUE(WriteWholeFile(Container(".bk4"), bytes));
  std::strcpy(Library().dataFileExtension, ".bk4");
  ClearFileError();
  EXPECT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 0);
  EXPECT_EQ(GetFileError(), 1101);
  // Type 1 has stored data, which a good backup unpacks during the load, so the absence of its
  // files shows that the refusal came first.
  EXPECT_FALSE(TypeWorkFilesExist(1, 1));
  EXPECT_TRUE(ReadWholeFile(Container(".bk4")) == bytes);
}

TEST_F(OpenDataFileTest, ASecondProcessUsesTheSharedWorkingFilesWithoutRestoringThem) {
  ContainerPlan plan;
  plan.sections[1] = Filled(40, 5);
  FillSizes(plan);
  ASSERT_TRUE(WriteWholeFile(Container(), ContainerBytes(plan)));
  ChildProcess first("vrnfile_helper", {"open_table", path_, "0x301"});
  // Waiting for this line makes sure the helper has the file open before the load below. The
  // working prefix follows the seven characters of "open 0 ".
  std::string line = first.ReadLine();
  ASSERT_EQ(line.rfind("open 0 ", 0), 0u) << line;
  std::string prefix = line.substr(7);

  // The helper opened the file under window 0x301; another value keeps the two users apart.
  Library().ownerWindow = static_cast<HWND>(0x302);
  ASSERT_EQ(LoadDBFile(path_.c_str(), 1, nullptr, 0, 0, 100), 1) << GetFileError();
  EXPECT_EQ(Library().sharedOpenResult, 1);
  EXPECT_EQ(std::string(Library().extension1), prefix);
  char bitmapFile[MAX_PATH];
  GetBitmapFileName(1, bitmapFile);
  // The container has 40 bytes for section 1, so a load that restored the shared files would have
  // written this bitmap file.
  EXPECT_EQ(GetFileAttributesA(bitmapFile), INVALID_FILE_ATTRIBUTES);
  CheckCloseFile(path_.c_str());
  Library().ownerWindow = 0;
  // The helper is told to close only now, so it held the file during the whole load and close of
  // this process.
  first.WriteLine("close");
  EXPECT_EQ(first.ReadLine().rfind("closed", 0), 0u);
}

}  // namespace
