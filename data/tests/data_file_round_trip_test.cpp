// A data file written through the library's exported calls as a program uses them, saved,
// closed, and opened again by a fresh start: every record of every stored type comes back.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/address_packing.h"
#include "data/store/container_format.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/memo_links.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/save_modes.h"
#include "data/store/tests/record_bytes.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "testsupport/scratch_folder.h"

namespace {

// How the records of a type are found one by one, whether the writer gives their keys, and
// what a written record of it holds beyond its fixed part: the extra lengths of the records
// written (0 for fixed-length types).
struct TypeCase {
  int type;
  FindType find;  // RKEY_FND, or UPDT_FND over every time for the types without it
  std::vector<DWORD> extra;
  bool ownKeys = false;  // the types without a key counter take the writer's keys
};

// Every stored type; memos and pictures straddle the length from which their body goes to the
// large-object store (32,767 and 65,535 bytes in all).
const std::vector<TypeCase>& Cases() {
  static const std::vector<TypeCase> cases = {
      {1, RKEY_FND, {0, 40}},   {2, RKEY_FND, {0, 13}},
      {3, RKEY_FND, {0, 77}},   {4, RKEY_FND, {0, 5}},
      {5, RKEY_FND, {0, 0}},    {6, RKEY_FND, {0, 9}},
      {7, RKEY_FND, {0, 0}},    {11, RKEY_FND, {0, 0}},
      {12, RKEY_FND, {0, 0}},   {13, RKEY_FND, {100, 65534 - 27, 65535 - 27, 70000}},
      {14, RKEY_FND, {0, 31}},  {21, RKEY_FND, {300, 32766 - 207, 32767 - 207, 40000}},
      {31, RKEY_FND, {0, 0}},   {51, RKEY_FND, {0}},
      {61, RKEY_FND, {0, 0}},   {71, UPDT_FND, {0, 0}},
      {22, RKEY_FND, {0, 11}, true}, {72, UPDT_FND, {0, 0}},
      {41, RKEY_FND, {0, 3}},   {42, RKEY_FND, {0, 2}, true},
      {52, RKEY_FND, {0, 4}, true}, {95, RKEY_FND, {0, 6}, true},
  };
  return cases;
}

// Every record of a type in key order, through the find calls.
std::vector<Bytes> FindAll(const TypeCase& c) {
  std::vector<Bytes> records;
  int32_t everyTime[2] = {INT32_MIN, 0};
  const void* argument = c.find == UPDT_FND ? everyTime : nullptr;
  int16_t count = 0;
  HGLOBAL hits = FindDBRecord(static_cast<int16_t>(c.type), c.find, argument, &count, 0, 0, 0);
  const RecordTypeAttr* attr = FindRecordTypeAttr(c.type);
  if (c.find == RKEY_FND || (attr->variable == 1 && c.type != kAddressType)) {
    for (; hits != 0; hits = FindDBRecord(static_cast<int16_t>(c.type), NEXT_FND, nullptr, &count, 0, 0, 0)) {
      EXPECT_EQ(count, 1);
      records.push_back(TakeBlock(hits));
    }
    return records;
  }
  Bytes list = TakeBlock(hits);
  if (count == 0) return records;
  EXPECT_EQ(list.size() % count, 0u) << c.type;
  size_t each = list.size() / count;
  for (int i = 0; i < count; ++i)
    records.emplace_back(list.begin() + i * each, list.begin() + (i + 1) * each);
  return records;
}

// The sizes the header of a saved file gives and where its type area lies.
struct SavedLayout {
  bool valid = false;
  ULONGLONG sizeSum = 0;
  size_t typeStart = 0;
  size_t typeLength = 0;
  DWORD largeObjectBytes = 0;  // the bitmap file section
};

SavedLayout Inspect(const std::string& bytes) {
  SavedLayout layout;
  if (bytes.size() < sizeof(DataFileHeader)) return layout;
  DataFileHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  layout.valid = std::memcmp(header.magic, kContainerMagic, kContainerMagicLength) == 0 &&
                 header.headerSize == sizeof header;
  ULONGLONG lists = 0, types = 0;
  for (int i = 0; i < kDataPrefsListCount; ++i) lists += header.listSizes[i];
  for (int i = 0; i < kStoredTypeCount; ++i) {
    TypeBlockSizes type = header.typeSizes[i];
    types += static_cast<ULONGLONG>(type.par) + type.idx + type.rec + type.vix;
  }
  layout.typeStart = static_cast<size_t>(sizeof header + lists);
  layout.typeLength = static_cast<size_t>(types);
  layout.largeObjectBytes = header.bitmapFileSize;
  layout.sizeSum = sizeof header + lists + types + header.bitmapIndexSize + header.bitmapFileSize +
                   header.userIdSize;
  return layout;
}

// Where two records first differ; the length of `b` when they do not.
size_t FirstDifference(const Bytes& a, const Bytes& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at == a.size() && at == b.size() ? b.size() : at;
}

using Key = std::pair<int, std::pair<DWORD, DWORD>>;

Key KeyOf(int type, const Bytes& record) {
  RecKey key = GetAt<RecKey>(record, 0);
  return {type, {key.word[0], key.word[1]}};
}

class DataFileRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = scratch_.Path("data");
    ASSERT_TRUE(InitDBFile(0)) << GetFileError();
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
  }
  void TearDown() override {
    CloseDBFile(kAllTypes, 1, 0, 0, 0);
    TerminateDBFile();
  }

  std::string Container() const { return path_ + ".VR4"; }

  // A record of the type: its fixed part and `extra` bytes of a pattern, a new key, and the
  // fields the library gives meaning to set so that the record stands on its own.
  Bytes MakeRecord(int type, DWORD extra, int serial) {
    const RecordTypeAttr* attr = FindRecordTypeAttr(type);
    Bytes record(attr->fixedSize + extra);
    for (size_t i = 8; i < record.size(); ++i)
      record[i] = static_cast<uint8_t>('A' + (i * 7 + serial * 3 + type) % 26);
    PutAt(record, 0, RecKey{{0, 0}});
    const RecordHeaderOffsets* header = FindRecordHeader(type);
    if (header != nullptr && header->division != kNoField) PutAt(record, header->division, int32_t{0});
    switch (type) {
      case 1: case 2: case 3:
        PutAt(record, 14, RecKey{{0, 0}});  // made from no other record
        record[8] = 0;
        break;
      case 4:
        PutAt(record, 16, RecKey{{0, 0}});
        record[8] = 0;
        break;
      case 12: case 13: case 14:
        PutAt(record, 8, AddressKey());
        break;
      case kLinkType:
        PutAt(record, 8, int16_t{kScheduleType});
        PutAt(record, 10, FirstKey(kScheduleType));
        PutAt(record, 18, int16_t{kAddressType});
        PutAt(record, 20, AddressKey());
        break;
      case 71: case 72:
        PutAt(record, 8, int16_t{kScheduleType});
        PutAt(record, 10, RecKey{{0, static_cast<DWORD>(9000 + serial)}});
        break;
    }
    if (type == kPictureType) record.back() = 0xFE;
    return record;
  }

  // An address in its unpacked layout with every field of the field order filled.
  Bytes MakeAddress(int serial) {
    Bytes record(kAddressRecordSize, 0);
    for (size_t i = 16; i < 48; ++i) record[i] = static_cast<uint8_t>('a' + (i + serial) % 26);
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    for (int i = 0; i < 30 && prefs->addressFieldOrder[i] != kAddressFieldOrderEnd; ++i) {
      std::string text = "山田太郎" + std::to_string(serial) + "-" + std::to_string(i) +
                         std::string(300, 'x');
      EXPECT_EQ(SetAddressField(record.data(), text.c_str(), prefs->addressFieldOrder[i]), 1);
    }
    return record;
  }

  // A memo appended under the owner of the first division, with a title and `extra` text.
  Bytes MakeMemo(DWORD extra, int serial) {
    RecKey rootKey{{0, 0}};
    Bytes root = TakeBlock(ReadDBRecord(kMemoType, &rootKey));
    EXPECT_FALSE(root.empty());
    RecKey ownerKey = GetAt<RecKey>(root, kMemoNextLink);
    Bytes owner = TakeBlock(ReadDBRecord(kMemoType, &ownerKey));
    EXPECT_FALSE(owner.empty());
    int32_t division = GetAt<int32_t>(owner, 10);
    Bytes memo(kMemoMinimumSize + extra, 0);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, division, nullptr, nullptr));
    PutAt(memo, 0, key);
    PutAt(memo, 10, division);
    PutAt(memo, kMemoOwnerLink, ownerKey);
    PutAt(memo, kMemoPreviousLink, RecKey{{0, 0xFFFFFFFFu}});
    std::string title = "会議メモ" + std::to_string(serial);
    std::memcpy(memo.data() + 70, title.data(), title.size());
    for (size_t i = 206; i + 1 < memo.size(); ++i)
      memo[i] = static_cast<uint8_t>('a' + (i + serial) % 26);
    return memo;
  }

  RecKey AddressKey() const { return FirstKey(kAddressType); }
  RecKey FirstKey(int type) const {
    for (const auto& [key, record] : written_)
      if (key.first == type) return GetAt<RecKey>(record, 0);
    return RecKey{{0, 0}};
  }

  // Writes the record and keeps it as the library handed it back, its stamps checked.
  void Write(int type, Bytes record) {
    int32_t before = static_cast<int32_t>(ClockSeconds());
    DWORD size = static_cast<DWORD>(record.size());
    int result = type == kMemoType ? WriteMemoRecord(record.data(), size)
                                         : WriteDBRecord(static_cast<int16_t>(type), record.data(), size);
    ASSERT_EQ(result, 1) << type << " " << GetFileError();
    int32_t after = static_cast<int32_t>(ClockSeconds());
    const RecordHeaderOffsets* header = FindRecordHeader(type);
    if (header != nullptr) {
      int32_t stamped = GetAt<int32_t>(record, header->updateTime);
      EXPECT_GE(stamped, before) << type;
      EXPECT_LE(stamped, after) << type;
    }
    if (header != nullptr && header->updateUser != kNoField) {
      EXPECT_EQ(GetAt<int32_t>(record, header->updateUser), GetCurrentUserID()) << type;
    }
    EXPECT_NE(GetAt<RecKey>(record, 0).word[1], 0u) << type;
    Key key = KeyOf(type, record);
    ASSERT_EQ(written_.count(key), 0u) << type;
    written_[key] = std::move(record);
  }

  void WriteEveryType() {
    for (const TypeCase& c : Cases()) {
      int serial = 0;
      for (DWORD extra : c.extra) {
        ++serial;
        if (c.type == kAddressType) {
          Write(c.type, MakeAddress(serial));
        } else if (c.type == kMemoType) {
          Write(c.type, MakeMemo(extra, serial));
        }
        else {
          Bytes record = MakeRecord(c.type, extra, serial);
          if (c.ownKeys) PutAt(record, 0, RecKey{{0, static_cast<DWORD>(1000 + serial)}});
          Write(c.type, std::move(record));
        }
        if (HasFatalFailure()) return;
      }
    }
    ChainWrittenMemos();
  }

  // The memos were appended one after another under one owner that had none: each later write
  // linked the one before to it.
  void ChainWrittenMemos() {
    std::vector<Bytes*> memos;
    for (auto& [key, record] : written_)
      if (key.first == kMemoType) memos.push_back(&record);
    for (size_t i = 0; i < memos.size(); ++i) {
      RecKey previous = i > 0 ? GetAt<RecKey>(*memos[i - 1], 0) : RecKey{{0, 0}};
      RecKey next = i + 1 < memos.size() ? GetAt<RecKey>(*memos[i + 1], 0) : RecKey{{0, 0}};
      PutAt(*memos[i], kMemoPreviousLink, previous);
      PutAt(*memos[i], kMemoNextLink, next);
      // Writing the next memo rewrote this one's link, which stamped it again.
      if (i + 1 < memos.size()) {
        size_t at = FindRecordHeader(kMemoType)->updateTime;
        RecKey key = GetAt<RecKey>(*memos[i], 0);
        Bytes stored = TakeBlock(ReadDBRecord(kMemoType, &key));
        ASSERT_GE(stored.size(), at + 4);
        EXPECT_GE(GetAt<int32_t>(stored, at), GetAt<int32_t>(*memos[i], at));
        PutAt(*memos[i], at, GetAt<int32_t>(stored, at));
      }
    }
  }

  // Every record of every type, and the counts, as the open file has them.
  std::map<int, std::vector<Bytes>> Snapshot() {
    std::map<int, std::vector<Bytes>> all;
    for (const TypeCase& c : Cases()) {
      all[c.type] = FindAll(c);
      EXPECT_EQ(GetDBRecCount(static_cast<int16_t>(c.type), 0), all[c.type].size()) << c.type;
    }
    return all;
  }

  // Each record written reads back by its key as the write left it.
  void ExpectWrittenRecords() {
    for (const auto& [key, record] : written_) {
      RecKey recKey{{key.second.first, key.second.second}};
      Bytes read = TakeBlock(ReadDBRecord(static_cast<int16_t>(key.first), &recKey));
      EXPECT_EQ(read.size(), record.size()) << key.first << " " << key.second.second;
      EXPECT_EQ(FirstDifference(read, record), record.size()) << key.first << " " << key.second.second;
    }
  }

  void Reopen() {
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << GetFileError();
    ASSERT_TRUE(TerminateDBFile());
    ASSERT_TRUE(InitDBFile(0)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  }

  ScratchFolder scratch_;
  std::string path_;
  std::map<Key, Bytes> written_;
};

TEST_F(DataFileRoundTrip, EveryRecordOfEveryTypeComesBackAfterASaveAndAFreshStart) {
  WriteEveryType();
  ASSERT_FALSE(HasFatalFailure());
  ExpectWrittenRecords();
  std::map<int, std::vector<Bytes>> before = Snapshot();
  for (const TypeCase& c : Cases()) EXPECT_GE(before[c.type].size(), c.extra.size()) << c.type;

  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  Reopen();
  ASSERT_FALSE(HasFatalFailure());
  ExpectWrittenRecords();
  std::map<int, std::vector<Bytes>> after = Snapshot();
  for (const TypeCase& c : Cases()) {
    ASSERT_EQ(after[c.type].size(), before[c.type].size()) << c.type;
    for (size_t i = 0; i < before[c.type].size(); ++i)
      EXPECT_EQ(FirstDifference(after[c.type][i], before[c.type][i]), before[c.type][i].size())
          << c.type << " record " << i;
  }
}

TEST_F(DataFileRoundTrip, TheSavedFileIsTheSumOfItsHeaderSizesAndAFastSaveKeepsItsTypeArea) {
  WriteEveryType();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  std::string first = ReadWholeFile(Container());
  SavedLayout old = Inspect(first);
  ASSERT_TRUE(old.valid);
  EXPECT_EQ(old.sizeSum, first.size());
  // The bodies of the longest memos and pictures lie in the large-object section.
  EXPECT_GT(old.largeObjectBytes, 40000u + 70000u);

  Reopen();
  ASSERT_FALSE(HasFatalFailure());
  SetFastSaveMode(1);
  ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
  std::string second = ReadWholeFile(Container());
  SavedLayout now = Inspect(second);
  ASSERT_TRUE(now.valid);
  EXPECT_EQ(now.sizeSum, second.size());
  ASSERT_EQ(now.typeLength, old.typeLength);
  EXPECT_TRUE(first.compare(old.typeStart, old.typeLength, second, now.typeStart, now.typeLength) == 0);
  ExpectWrittenRecords();
}

}  // namespace
