/*
 * Carries records out to an exchange file and back in, and checks that the data file open beside
 * it is not disturbed. The order of calls is fixed: the whole file is opened first with a path and
 * a direction, then each type without them; the types are closed before the whole file. Records go
 * to working files in between, and an export reaches its container at the last close. The tests
 * also break that path with write faults, files that cannot be deleted, damaged containers and
 * types that are not open.
 */
#include "data/store/exchange_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/data_file_lock.h"
#include "data/settings/app_prefs.h"
#include "data/store/address_packing.h"
#include "data/store/container_format.h"
#include "data/store/container_layout.h"
#include "data/store/data_file_ops.h"
#include "data/store/exchange_find.h"
#include "data/store/exchange_records.h"
#include "data/store/find_keys.h"
#include "data/store/large_object_store.h"
#include "data/store/left_open_files.h"
#include "data/store/open_file_table.h"
#include "data/store/record_read.h"
#include "data/store/record_storage.h"
#include "data/store/tests/record_api_fixture.h"
#include "platform/base/file_faults.h"
#include "platform/base/last_error.h"
#include "testsupport/child_process.h"
#include "testsupport/scripted_responder.h"

namespace {

// Passed in place of a type number, it opens or closes the exchange file itself and not one type
// in it.
constexpr int16_t kWhole = 99;
constexpr DWORD kLargeMemoSize = 40000;
constexpr DWORD kLargePictureSize = 70000;

// A record of the type whose bytes after the key follow a pattern of the serial; variable
// types get `extra` bytes more. Addresses keep their packed fields plain: a division and text.
Bytes PatternRecord(int type, DWORD serial, DWORD size = 0) {
  // The size is used for types other than addresses; 0 means the type's fixed size, with 40 bytes
  // more if it is variable.
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (type == kAddressType) {
    Bytes address(2468, 0);
    PutAt(address, 0, RecKey{{0, serial}});
    PutAt<int32_t>(address, 10, 1);
    std::memcpy(address.data() + 40, "山田", 4);
    return address;
  }
  if (size == 0) size = attr->fixedSize + (attr->variable == 1 ? 40 : 0);
  Bytes record(size);
  // With serial 5, byte 20 is 155 + 140 = 295, stored as 39. Records of neighbouring serials
  // differ in each patterned byte, so a mixed-up record shows at once.
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(serial * 31 + i * 7);
  PutAt(record, 0, RecKey{{0, serial}});
  // Not marked secret, so that dumps and filters treat it as any record.
  if (record.size() > 8) record[8] = 0;
  return record;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Adds an exchange path and the export and import steps to the record fixture. The path is given
// without an extension, as the open calls take it; Container() names the file that appears on
// disk.
class ExchangeFileTest : public RecordApiTest {
 protected:
  void SetUp() override {
    RecordApiTest::SetUp();
    ResetFileExtension();
    Library().ownerWindow = static_cast<HWND>(0x3c5);
    std::strcpy(Library().dataFileName, "");
    path_ = scratch_.Path("carry");
  }
  void TearDown() override {
    // A test may end, or fail, with the exchange file open. It has to be closed here, types first,
    // before the base class takes the data file's state down.
    if (GetIEPortDirection() != kNoExchange) {
      for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) CloseIEPortFile(attr->type);
      CloseIEPortFile(kWhole);
    }
    Library().ownerWindow = 0;
    RecordApiTest::TearDown();
  }

  std::string Container() const { return path_ + ".VR4"; }

  void OpenExchangeTypes() {
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr)
      ASSERT_TRUE(OpenIEPortFile(attr->type, nullptr, 0)) << attr->type << " " << GetFileError();
  }
  void CloseExchange() {
    for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) CloseIEPortFile(attr->type);
    CloseIEPortFile(kWhole);
  }

  // Writes the record to the exchange file; the record then holds what was stored.
  void Export(Bytes& record, int type) {
    ASSERT_TRUE(WriteIEPortRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())))
        << type << " " << GetFileError();
  }

  // Writes one record into the data file's engine files.
  void WriteToDataFile(int type, const Bytes& record) {
    // Goes past the record calls straight to the engine file, so the key and all fields are stored
    // just as the test made them. The type must be open while its slot is used, and the release
    // pairs with that open.
    ASSERT_EQ(OpenDataType(type, 1), 1) << GetFileError();
    LONG position = 0;
    EXPECT_EQ(WriteEngineRecord(type, kDataFileTable, GetDataTypeState(type, kDataFileTable)->engineSlot,
                                record.data(), static_cast<DWORD>(record.size()), &position),
              1);
    ReleaseDataType(type, 1);
  }

  // An exported exchange file at path_ holding one schedule record.
  void MakeExchangeFile() {
    // Runs a full export, since the container is written by the last close; tests that need a file
    // to damage or reopen start from here.
    ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport)) << GetFileError();
    ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
    Bytes schedule = PatternRecord(1, 5);
    Export(schedule, 1);
    CloseIEPortFile(1);
    ASSERT_TRUE(CloseIEPortFile(kWhole)) << GetFileError();
  }

  std::string path_;
  ScriptedResponder responder_;
};

TEST_F(ExchangeFileTest, RecordsOfEveryTypeComeBackFromTheExchangeFileAsTheyWereExported) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport)) << GetFileError();
  EXPECT_EQ(GetIEPortDirection(), kExchangeExport);
  OpenExchangeTypes();
  std::vector<std::pair<int, Bytes>> exported;
  DWORD serial = 10;
  for (const RecordTypeAttr* attr = RecordTypeAttrTable; attr->type != 0; ++attr) {
    // Each record gets a serial of its own, and Export then updates the copy in the list to what
    // was stored. The import is compared with that copy and not with the pattern.
    exported.emplace_back(attr->type, PatternRecord(attr->type, serial++));
    Export(exported.back().second, attr->type);
  }
  exported.emplace_back(kMemoType, PatternRecord(kMemoType, serial++, kLargeMemoSize));
  Export(exported.back().second, kMemoType);
  exported.emplace_back(kPictureType, PatternRecord(kPictureType, serial++, kLargePictureSize));
  Export(exported.back().second, kPictureType);
  // The bodies of the large ones went to the large-object store, not into their records.
  RecordInfo info{};
  // The large memo and the large picture took the last two serials, so the memo has serial - 2 and
  // the picture serial - 1.
  RecKey memoKey{{0, serial - 2}};
  ASSERT_TRUE(ReadIEPortRecordInfo(kMemoType, &memoKey, &info)) << GetFileError();
  // The length reported is the whole 40000 bytes, although the body is kept outside the record.
  EXPECT_EQ(+info.length, static_cast<int32_t>(kLargeMemoSize));
  CloseExchange();

  // The first close has written the container and dropped the working files, so what is read from
  // here on has come from the container.
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeImport)) << GetFileError();
  EXPECT_EQ(GetIEPortDirection(), kExchangeImport);
  OpenExchangeTypes();
  for (const auto& [type, record] : exported) {
    RecKey key = GetAt<RecKey>(record, 0);
    EXPECT_EQ(TakeBlock(ReadIEPortRecord(static_cast<int16_t>(type), &key)), record) << type;
  }
  // The last argument selects the file: 1 the exchange file, 0 the data file. Both start with the
  // same number of memo records of their own, so the exchange file is ahead by the small and the
  // large memo.
  EXPECT_EQ(GetDBRecCount(kMemoType, 1), GetDBRecCount(kMemoType, 0) + 2);
  CloseExchange();
  EXPECT_EQ(GetIEPortDirection(), kNoExchange);
}

TEST_F(ExchangeFileTest, ARewriteReplacesTheRecordAndMovesItsBodyInAndOutOfTheStore) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  ASSERT_TRUE(OpenIEPortFile(kMemoType, nullptr, 0));
  Bytes memo = PatternRecord(kMemoType, 300);
  Export(memo, kMemoType);
  RecKey key = GetAt<RecKey>(memo, 0);
  // The memo starts small, so the three sizes move its body into the store, back into the record
  // and into the store again.
  for (DWORD size : {kLargeMemoSize, DWORD{300}, kLargeMemoSize + 10}) {
    Bytes changed = PatternRecord(kMemoType, 300, size);
    // Changes one byte of the text to the low byte of the size (0x40, 0x2C, 0x4A), so the
    // rewritten memo is not just the old pattern at a new length.
    changed[230] = static_cast<uint8_t>(size);
    ASSERT_TRUE(RewriteIEPortRecord(kMemoType, changed.data(), size)) << size << " " << GetFileError();
    EXPECT_EQ(TakeBlock(ReadIEPortRecord(kMemoType, &key)), changed) << size;
  }
  // No record has serial 400, and a rewrite must not add one.
  Bytes missing = PatternRecord(kMemoType, 400);
  EXPECT_FALSE(RewriteIEPortRecord(kMemoType, missing.data(), static_cast<DWORD>(missing.size())));
  EXPECT_NE(GetFileError(), 0);
}

// A large memo written again under its key is refused, and a rewrite whose engine step fails
// changes nothing: the stored memo keeps its own text.
TEST_F(ExchangeFileTest, AFailedWriteLeavesTheStoredBodyAsItWas) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  ASSERT_TRUE(OpenIEPortFile(kMemoType, nullptr, 0));
  Bytes memo = PatternRecord(kMemoType, 300, kLargeMemoSize);
  Export(memo, kMemoType);
  const Bytes kept = memo;
  RecKey key = GetAt<RecKey>(memo, 0);
  for (const char* call : {"write", "rewrite"}) {
    // The same size, a shorter and a longer body: a new body that had replaced the old one before
    // the failure would show in each case.
    for (DWORD size : {kLargeMemoSize, kLargeMemoSize - 10, kLargeMemoSize + 10}) {
      SCOPED_TRACE(std::string(call) + " " + std::to_string(size));
      Bytes other = PatternRecord(kMemoType, 300, size);
      // From byte 206 on the text differs from the stored memo, so even a partly replaced body is
      // noticed.
      std::fill(other.begin() + 206, other.end(), 'q');
      if (std::string(call) == "write") {
        EXPECT_FALSE(WriteIEPortRecord(kMemoType, other.data(), size));
      } else {
        // The first write to the memo4 working file fails, which breaks the rewrite at its engine
        // step. The faults are lifted before the memo is read back.
        FailNthFileCall(FileOperation::Write, "memo4", 1, ERROR_DISK_FULL);
        EXPECT_FALSE(RewriteIEPortRecord(kMemoType, other.data(), size));
        ResetFileFaults();
      }
      EXPECT_TRUE(TakeBlock(ReadIEPortRecord(kMemoType, &key)) == kept);
    }
  }
}

TEST_F(ExchangeFileTest, AnUnknownDirectionOpensNothing) {
  MakeExchangeFile();
  HGLOBAL prefsBefore = GetIEPortPrefs();
  // 3 is neither export nor import. The refusal must come before anything is set up, so the checks
  // below go through the direction, the preferences, the header, the name, the table of open files
  // and the working files.
  EXPECT_FALSE(OpenIEPortFile(kWhole, path_.c_str(), 3));
  EXPECT_EQ(GetIEPortDirection(), kNoExchange);
  EXPECT_EQ(GetIEPortPrefs(), prefsBefore);
  EXPECT_EQ(Library().exchangeFileHeader, 0u);
  EXPECT_STREQ(Library().exchangeFileName, "");
  EXPECT_EQ(GetOpenCountState(path_.c_str()), -1);
  for (int part = 0; part < 3; ++part) EXPECT_FALSE(Exists(WorkingName(1, part, 2))) << part;
  // Nor can a type be opened without an exchange file.
  EXPECT_FALSE(OpenIEPortFile(1, nullptr, 0));
}

TEST_F(ExchangeFileTest, TheCloseWritesTheExportWithTheExchangePreferencesInItsHeader) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  // The exchange file has preferences of its own behind a handle. The two values put in here reach
  // the header because the close writes it from this block.
  auto* exchangePrefs = static_cast<DataPrefs*>(GlobalLock(GetIEPortPrefs()));
  ASSERT_NE(exchangePrefs, nullptr);
  exchangePrefs->keyCounters[4] = 0x4321;
  exchangePrefs->divisionKeyCounter = 77;
  GlobalUnlock(GetIEPortPrefs());
  ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
  for (DWORD serial = 1; serial <= 3; ++serial) {
    Bytes schedule = PatternRecord(1, serial);
    Export(schedule, 1);
  }
  CloseIEPortFile(1);
  // Until the close nothing is written.
  EXPECT_FALSE(Exists(Container()));
  EXPECT_TRUE(CloseIEPortFile(kWhole)) << GetFileError();

  std::string bytes = ReadWholeFile(Container());
  ASSERT_GE(bytes.size(), sizeof(DataFileHeader));
  DataFileHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.prefs.keyCounters[4], 0x4321u);
  EXPECT_EQ(header.prefs.divisionKeyCounter, 77);
  // A size other than 0 shows that the header also describes the record block of type 1.
  EXPECT_NE(header.typeSizes[GetTypeTableIndex(1)].rec, 0u);
  // The close leaves no exchange file open, no working file and no entry in the open files.
  EXPECT_EQ(GetIEPortDirection(), kNoExchange);
  EXPECT_EQ(GetIEPortPrefs(), 0u);
  EXPECT_EQ(GetOpenCountState(path_.c_str()), -1);
  for (int part = 0; part < 3; ++part) EXPECT_FALSE(Exists(WorkingName(1, part, 2))) << part;
}

TEST_F(ExchangeFileTest, AnExportThatCannotBeWrittenIsClosedWithNothingLeftBehind) {
  // The exchange file takes a new temp prefix of its own, entered as "新規".
  std::memset(Library().extension2, 0, sizeof Library().extension2);
  std::string unreachable = scratch_.Path("missing/carry");
  ASSERT_TRUE(OpenIEPortFile(kWhole, unreachable.c_str(), kExchangeExport)) << GetFileError();
  ASSERT_STRNE(Library().extension2, "");
  ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
  Bytes schedule = PatternRecord(1, 1);
  Export(schedule, 1);
  // The name is built from the prefix in use, so it is noted while the exchange file is open.
  std::string working = WorkingName(1, 2, 2);
  ASSERT_TRUE(Exists(working));
  CloseIEPortFile(1);
  // The folder does not exist, so the container cannot be written. The close must still remove the
  // working files and end the exchange, or no other exchange file could be opened.
  EXPECT_FALSE(CloseIEPortFile(kWhole));
  EXPECT_FALSE(Exists(unreachable + ".VR4"));
  EXPECT_FALSE(Exists(working));
  EXPECT_EQ(GetOpenCountState(""), -1);
  EXPECT_EQ(GetIEPortDirection(), kNoExchange);
}

// The path is a function because the names depend on the temp prefix of the exchange file, which
// is not known until that file is open.
struct StuckFileCase {
  const char* name;
  // The working file that cannot be removed, by the exchange file's names.
  std::string (*path)();
};

std::string BitmapIndexOfExchange() {
  char path[MAX_PATH];
  GetBitmapIndexName(2, path);
  return path;
}

std::string BitmapFileOfExchange() {
  char path[MAX_PATH];
  GetBitmapFileName(2, path);
  return path;
}

std::string MemoRecordFileOfExchange() { return WorkingName(kMemoType, 2, 2); }

// A working file of the exchange file that the close cannot remove fails the close with the
// system's code (the exchange file itself is written all the same); the file stays until the
// next start-up sweep, which takes it, and the exchange file reads back whole.
TEST_F(ExchangeFileTest, AWorkingFileTheCloseCannotRemoveFailsTheCloseUntilTheSweepTakesIt) {
  const StuckFileCase cases[] = {
      {"bitmap index", BitmapIndexOfExchange},
      {"bitmap file", BitmapFileOfExchange},
      {"memo records", MemoRecordFileOfExchange},
  };
  for (const StuckFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty prefix makes the open choose a new one for each case.
    std::memset(Library().extension2, 0, sizeof Library().extension2);
    ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport)) << GetFileError();
    ASSERT_TRUE(OpenIEPortFile(kMemoType, nullptr, 0));
    // The memo is large so that its body goes to the store and the bitmap files exist as well as
    // the memo's record file.
    Bytes memo = PatternRecord(kMemoType, 300, kLargeMemoSize);
    Export(memo, kMemoType);
    CloseIEPortFile(kMemoType);
    // Asked for before the close, while the exchange file's prefix is still in force.
    const std::string stuck = c.path();
    ASSERT_TRUE(Exists(stuck)) << stuck;
    // The fault is matched by the bare file name, so the separators are made alike and the part
    // after the last one is used.
    std::string native = stuck;
    for (char& ch : native)
      if (ch == '\\') ch = '/';
    FailNthFileCall(FileOperation::Delete, native.substr(native.rfind('/') + 1), 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(CloseIEPortFile(kWhole));
    // The delete error must come through as the file error, even though the export itself was
    // written.
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_ACCESS_DENIED));
    ResetFileFaults();
    EXPECT_EQ(GetIEPortDirection(), kNoExchange);
    EXPECT_TRUE(Exists(stuck));
    EXPECT_TRUE(Exists(Container()));

    ASSERT_EQ(SweepLeftFiles(), 1);
    EXPECT_FALSE(Exists(stuck));
    std::memset(Library().extension2, 0, sizeof Library().extension2);
    ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeImport)) << GetFileError();
    ASSERT_TRUE(OpenIEPortFile(kMemoType, nullptr, 0));
    RecKey key = GetAt<RecKey>(memo, 0);
    EXPECT_TRUE(TakeBlock(ReadIEPortRecord(kMemoType, &key)) == memo);
    CloseExchange();
    // Removes the container so that the next case has to write its own.
    DeleteFileA(Container().c_str());
  }
}

TEST_F(ExchangeFileTest, AnExportThatIsNeverClosedWritesNothing) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
  Bytes schedule = PatternRecord(1, 1);
  Export(schedule, 1);
  CloseIEPortFile(1);
  EXPECT_FALSE(Exists(Container()));
  // A second exchange file is refused while this one is open.
  EXPECT_FALSE(OpenIEPortFile(kWhole, scratch_.Path("other").c_str(), kExchangeExport));
  EXPECT_EQ(GetIEPortDirection(), kExchangeExport);
}

TEST_F(ExchangeFileTest, ARecordIsStoredUnderTheKeyItCarries) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  // Both sets of counters are noted after the open, because the open itself takes keys from the
  // data file's counters for the first memo records. From here on they must not move.
  DataPrefs dataPrefsBefore = *prefs_;
  auto* exchangePrefs = static_cast<DataPrefs*>(GlobalLock(GetIEPortPrefs()));
  DataPrefs exchangeBefore = *exchangePrefs;
  GlobalUnlock(GetIEPortPrefs());
  ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
  // A key with server parts in both words, one with both words 0, and a plain local serial. None
  // may be replaced by a newly issued key.
  const RecKey keys[] = {{{0x05000011u, 0x03000022u}}, {{0, 0}}, {{0, 0x00000040u}}};
  for (const RecKey& key : keys) {
    Bytes schedule = PatternRecord(1, 1);
    PutAt(schedule, 0, key);
    Export(schedule, 1);
    EXPECT_EQ(GetAt<RecKey>(schedule, 0).word[0], key.word[0]);
    EXPECT_EQ(GetAt<RecKey>(schedule, 0).word[1], key.word[1]);
    // The read gets a copy, so the expected key stays as it was whatever the call does with its
    // argument.
    RecKey asked = key;
    Bytes stored = TakeBlock(ReadIEPortRecord(1, &asked));
    ASSERT_FALSE(stored.empty()) << std::hex << key.word[1];
    EXPECT_EQ(stored, schedule);
  }
  EXPECT_EQ(GetDBRecCount(1, 1), 3u);
  EXPECT_EQ(std::memcmp(prefs_->keyCounters, dataPrefsBefore.keyCounters, sizeof prefs_->keyCounters), 0);
  exchangePrefs = static_cast<DataPrefs*>(GlobalLock(GetIEPortPrefs()));
  EXPECT_EQ(std::memcmp(exchangePrefs->keyCounters, exchangeBefore.keyCounters, sizeof exchangeBefore.keyCounters), 0);
  GlobalUnlock(GetIEPortPrefs());
  // The data file holds none of them.
  EXPECT_EQ(GetDBRecCount(1, 0), 0u);
}

TEST_F(ExchangeFileTest, RecordCallsOnATypeThatIsNotOpenFailWithBadSlot) {
  // The whole file is open but type 1 is not, so the calls get past the exchange file and fail on
  // the type's slot.
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  Bytes schedule = PatternRecord(1, 1);
  RecKey key = GetAt<RecKey>(schedule, 0);
  EXPECT_FALSE(WriteIEPortRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())));
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
  EXPECT_EQ(ReadIEPortRecord(1, &key), 0u);
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
  EXPECT_FALSE(RewriteIEPortRecord(1, schedule.data(), static_cast<DWORD>(schedule.size())));
  EXPECT_EQ(GetFileError(), kIsamBadSlot);
  // Starts at 3 so that the 0 below must have been set by the failed find.
  int16_t count = 3;
  EXPECT_EQ(FindIEPortRecord(1, RKEY_FND, nullptr, &count), 0u);
  EXPECT_EQ(count, 0);
}

TEST_F(ExchangeFileTest, FindsRunOnTheExchangeFileInTheirTwoForms) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  for (int type : {7, kMemoType, kAddressType}) ASSERT_TRUE(OpenIEPortFile(static_cast<int16_t>(type), nullptr, 0));
  // Exported out of order, so the order 2, 7, 9 in the results comes from the key index and not
  // from the order of writing.
  for (DWORD serial : {7u, 2u, 9u}) {
    Bytes sound = PatternRecord(7, serial);
    Export(sound, 7);
    Bytes address = PatternRecord(kAddressType, serial);
    Export(address, kAddressType);
  }
  Bytes memo = PatternRecord(kMemoType, 400, kLargeMemoSize);
  Export(memo, kMemoType);
  // Memos the data file has do not show.
  WriteToDataFile(kMemoType, PatternRecord(kMemoType, 500));

  // A fixed-length type: one hit list in key order.
  int16_t count = 0;
  Bytes hits = TakeBlock(FindIEPortRecord(7, RKEY_FND, nullptr, &count));
  ASSERT_EQ(count, 3);
  // The hits lie one after another in a single block, so a third of it is one hit.
  size_t size = hits.size() / 3;
  const DWORD inKeyOrder[] = {2, 7, 9};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GetAt<RecKey>(hits, i * size).word[1], inKeyOrder[i]);
  // Addresses come one per call.
  std::vector<DWORD> addresses;
  HGLOBAL block = FindIEPortRecord(kAddressType, RKEY_FND, nullptr, &count);
  // NEXT_FND continues from the last hit, and a zero handle ends the run. Each block is taken over
  // before the next call.
  while (block != 0) {
    EXPECT_EQ(count, 1);
    addresses.push_back(GetAt<RecKey>(TakeBlock(block), 0).word[1]);
    block = FindIEPortRecord(kAddressType, NEXT_FND, nullptr, &count);
  }
  EXPECT_EQ(addresses, (std::vector<DWORD>{2, 7, 9}));
  // Memos come one per call, the exported one whole, its body back from the store; the
  // memo store's own first records come before it.
  std::vector<Bytes> memos;
  for (block = FindIEPortRecord(kMemoType, RKEY_FND, nullptr, &count); block != 0;
       block = FindIEPortRecord(kMemoType, NEXT_FND, nullptr, &count))
    memos.push_back(TakeBlock(block));
  ASSERT_FALSE(memos.empty());
  // The exported memo has the highest key and so comes last. The data file's memo 500 would come
  // after it if the find had read the wrong file.
  EXPECT_EQ(memos.back(), memo);
  EXPECT_EQ(memos.size(), GetDBRecCount(kMemoType, 1));

  RecordInfo info{};
  ASSERT_TRUE(FindIEPortRecordInfo(7, RKEY_FND, nullptr, &info)) << GetFileError();
  EXPECT_EQ(+info.type, 7);
  // The first record in key order, 2, although 7 was written first.
  EXPECT_EQ(+info.key.word[1], 2u);
  EXPECT_EQ(+info.length, static_cast<int32_t>(FindRecordTypeAttr(7)->fixedSize));
  EXPECT_NE(+info.position, 0);
  // The owner find would make records: refused.
  EXPECT_FALSE(FindIEPortRecordInfo(kMemoType, OWNR_FND, nullptr, &info));
  EXPECT_EQ(+info.type, kMemoType);
  EXPECT_EQ(+info.key.word[1], 0u);
}

TEST_F(ExchangeFileTest, TheInfoFindLeavesNoCrossProcessLockBehind) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  ASSERT_TRUE(OpenIEPortFile(1, nullptr, 0));
  Bytes schedule = PatternRecord(1, 6);
  Export(schedule, 1);
  // The lock number of a type is the type plus 100.
  const int16_t lock = 1 + 100;
  // Takes the lock once more and reports the count while it is held. A lock left behind by a find
  // would raise the count by one against the earlier reading.
  auto takes = [&]() {
    EXPECT_TRUE(LockDBFile(lock));
    int32_t held = LastLockOwnerInfo().lockCount;
    UnlockDBFile(lock);
    return held;
  };
  int32_t before = takes();
  RecordInfo info{};
  EXPECT_TRUE(FindIEPortRecordInfo(1, RKEY_FND, nullptr, &info));
  EXPECT_EQ(takes(), before);
  // A date find without its argument fails, and the failing path has to give the lock back as
  // well.
  EXPECT_FALSE(FindIEPortRecordInfo(1, DATE_FND, nullptr, &info));
  EXPECT_EQ(takes(), before);

  // With the type released, another process takes the lock at once.
  CloseIEPortFile(1);
  // The lock can be taken repeatedly within one process, so a second process is needed to show
  // that it is really free. It is given the same file prefix so that it asks for the same lock.
  ChildProcess holder("vrnfile_helper", {"hold_data_lock", Library().extension1, std::to_string(lock)});
  EXPECT_EQ(holder.ReadLine(), "locked");
  holder.WriteLine("release");
  EXPECT_EQ(holder.ReadLine(), "released");
}

TEST_F(ExchangeFileTest, TheDataFileIsUntouchedByAnExportAndAnImport) {
  Bytes todo = PatternRecord(3, 8);
  WriteToDataFile(3, todo);
  BOOL dirty = GetFileDirty(kWhole);
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  // The values set here and in sharedOpenResult are marks: an exchange file that wrote to the
  // program's shared settings would change them.
  if (app != nullptr) app->defaultDivision = 6;
  DataPrefs before = *prefs_;
  char prefix[sizeof Library().extension1];
  // The whole array is kept, with the bytes after the terminator, because the comparison at the
  // end covers all of it.
  std::memcpy(prefix, Library().extension1, sizeof prefix);
  Library().sharedOpenResult = 1;

  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  OpenExchangeTypes();
  Bytes other = PatternRecord(3, 8);
  // The same key as the data file's record but a different byte 20, so a read from the wrong file
  // gives a visibly different record.
  other[20] ^= 0xFF;
  Export(other, 3);
  CloseExchange();
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeImport));
  OpenExchangeTypes();
  RecKey key = GetAt<RecKey>(todo, 0);
  EXPECT_EQ(TakeBlock(ReadIEPortRecord(3, &key)), other);
  CloseExchange();

  EXPECT_EQ(TakeBlock(ReadDBRecord(3, &key)), todo);
  EXPECT_EQ(GetDBRecCount(3, 0), 1u);
  EXPECT_EQ(GetFileDirty(kWhole), dirty);
  // The exchange file's first memo records take their keys from the data file's counters.
  std::memcpy(before.keyCounters, prefs_->keyCounters, sizeof before.keyCounters);
  EXPECT_EQ(std::memcmp(prefs_, &before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(Library().extension1, prefix, sizeof prefix), 0);
  EXPECT_EQ(Library().sharedOpenResult, 1);
  if (app != nullptr) {
    EXPECT_EQ(app->defaultDivision, 6);
  }
  Library().sharedOpenResult = 0;
}

// Damage done to an exported file: a size that runs past the end, a cut file, a header only.
struct Damage {
  const char* name;
  void (*apply)(std::string& bytes);
};

const Damage kDamages[] = {
    {"record block larger than the file",
     [](std::string& bytes) {
       DataFileHeader header;
       std::memcpy(&header, bytes.data(), sizeof header);
       // Still positive as a signed 32-bit number, so the size has to be refused against the
       // length of the file and not for its sign.
       header.typeSizes[GetTypeTableIndex(1)].rec = 0x7FFFFFF0u;
       std::memcpy(bytes.data(), &header, sizeof header);
     }},
    {"list larger than the file",
     [](std::string& bytes) {
       DataFileHeader header;
       std::memcpy(&header, bytes.data(), sizeof header);
       // So close to the 32-bit limit that adding to it wraps: 0xFFFFFFF0 + 0x20 gives 0x10. A
       // check on a wrapped sum would let this size through.
       header.listSizes[0] = 0xFFFFFFF0u;
       std::memcpy(bytes.data(), &header, sizeof header);
     }},
    {"cut in its blocks", [](std::string& bytes) { bytes.resize(sizeof(DataFileHeader) + 10); }},
};

TEST_F(ExchangeFileTest, ADamagedExchangeFileIsRefusedAndTheDataFileKeepsItsRecords) {
  Bytes todo = PatternRecord(3, 8);
  WriteToDataFile(3, todo);
  MakeExchangeFile();
  DataPrefs before = *prefs_;
  const std::string good = ReadWholeFile(Container());
  for (const Damage& damage : kDamages) {
    std::string bytes = good;
    damage.apply(bytes);
    // Writes over the container at the same path, so each damage starts from the good bytes and
    // not from the one before.
    ASSERT_TRUE(WriteWholeFile(Container(), bytes));
    EXPECT_FALSE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeImport)) << damage.name;
    EXPECT_EQ(GetFileError(), kContainerDamaged) << damage.name;
    EXPECT_EQ(GetIEPortDirection(), kNoExchange) << damage.name;
    EXPECT_EQ(GetIEPortPrefs(), 0u) << damage.name;
    EXPECT_EQ(Library().exchangeFileHeader, 0u) << damage.name;
    EXPECT_EQ(GetOpenCountState(path_.c_str()), -1) << damage.name;
    // A refused import must not rewrite the file it was given.
    EXPECT_EQ(ReadWholeFile(Container()), bytes) << damage.name;
    RecKey key = GetAt<RecKey>(todo, 0);
    EXPECT_EQ(TakeBlock(ReadDBRecord(3, &key)), todo) << damage.name;
    EXPECT_EQ(std::memcmp(prefs_, &before, sizeof before), 0) << damage.name;
  }
  // The undamaged file still opens.
  ASSERT_TRUE(WriteWholeFile(Container(), good));
  EXPECT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeImport)) << GetFileError();
}

TEST_F(ExchangeFileTest, APictureFindReadsItsAddressFromTheExchangeFileAndKeepsItOpen) {
  ASSERT_TRUE(OpenIEPortFile(kWhole, path_.c_str(), kExchangeExport));
  for (int type : {kAddressType, kPictureType}) ASSERT_TRUE(OpenIEPortFile(static_cast<int16_t>(type), nullptr, 0));
  Bytes address = PatternRecord(kAddressType, 1);
  // The exchange file's address is in division 5 and the data file's in division 6, under the same
  // key {0, 1}. The picture names that key at byte 8, so searching for division 5 hits only if the
  // address is read from the exchange file.
  PutAt<int32_t>(address, 10, 5);
  Export(address, kAddressType);
  // The data file's address of the same key lies in another division.
  Bytes local = address;
  PutAt<int32_t>(local, 10, 6);
  WriteToDataFile(kAddressType, local);
  Bytes picture = PatternRecord(kPictureType, 20);
  PutAt(picture, 8, RecKey{{0, 1}});
  PutAt<int32_t>(picture, 18, 0);  // update time
  Export(picture, kPictureType);
  RecKey pictureKey = GetAt<RecKey>(picture, 0);
  // Written with the time of the write: find it from that time on.
  Bytes argument(12, 0);
  PutAt<int32_t>(argument, 0, GetAt<int32_t>(TakeBlock(ReadIEPortRecord(kPictureType, &pictureKey)), 18));
  // The list ends with a 0, so this one asks for division 5 alone.
  const int32_t fifth[] = {5, 0};
  HGLOBAL list = GlobalAlloc(GHND, sizeof fifth);
  std::memcpy(GlobalLock(list), fifth, sizeof fifth);
  GlobalUnlock(list);
  std::memcpy(argument.data() + 8, &list, sizeof list);
  int16_t count = 0;
  Bytes hit = TakeBlock(FindIEPortRecord(kPictureType, UPDT_FND, argument.data(), &count));
  // The list stays the caller's and is freed after the find.
  GlobalFree(list);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(GetAt<RecKey>(hit, 0).word[1], 20u);
  RecKey addressKey = GetAt<RecKey>(address, 0);
  // The find opens and releases the address type for itself. The test's own open of that type must
  // survive this, or this read would fail.
  EXPECT_EQ(TakeBlock(ReadIEPortRecord(kAddressType, &addressKey)), address);
}

}  // namespace
