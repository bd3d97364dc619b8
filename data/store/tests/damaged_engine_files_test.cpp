// A saved data file whose engine files of a type are damaged, one field at a time: the file
// opens, every call on the damaged type ends with an answer (never a crash, never a read
// outside a buffer), and the other types stay usable. Key definitions that do not fit the
// type refuse the type with the engine's code for a damaged parameter file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/engine/index_format.h"
#include "data/engine/logical_file_format.h"
#include "data/engine/record_file_format.h"
#include "data/store/container_layout.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/tests/data_file_test.h"
#include "data/store/type_key_descriptions.h"
#include "platform/base/global_memory.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr DWORD kSchedules = 150;
constexpr DWORD kToDos = 3;

// A schedule record with its date (three 16-bit words at 22) spread over one year.
std::vector<char> Schedule(DWORD serial) {
  std::vector<char> record(FindRecordTypeAttr(kScheduleType)->fixedSize, 0);
  RecKey key{{0, serial}};
  std::memcpy(record.data(), &key, sizeof key);
  uint16_t date[3] = {2024, static_cast<uint16_t>(1 + serial % 12), static_cast<uint16_t>(1 + serial % 28)};
  std::memcpy(record.data() + 22, date, sizeof date);
  return record;
}

// A DATE_FND argument over the whole year, for every division.
std::vector<char> WholeYear() {
  std::vector<char> argument(28, 0);
  uint16_t from[3] = {2024, 1, 1}, to[3] = {2024, 12, 31};
  std::memcpy(argument.data(), from, sizeof from);
  std::memcpy(argument.data() + 6, to, sizeof to);
  int32_t all = 1;
  std::memcpy(argument.data() + 24, &all, sizeof all);
  return argument;
}

class DamagedEngineFiles : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    path_ = scratch_.Path("data");
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100)) << GetFileError();
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1) << GetFileError();
    for (DWORD serial = 1; serial <= kSchedules; ++serial) {
      std::vector<char> record = Schedule(serial);
      ASSERT_EQ(WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), 1) << GetFileError();
    }
    for (DWORD serial = 1; serial <= kToDos; ++serial) AddRecord(kTodoType, serial);
    ASSERT_TRUE(SaveDBFile(kAllTypes, path_.c_str(), 0, 0, 100)) << GetFileError();
    ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
    saved_ = ReadWholeFile(path_ + ".VR4");
    DataFileHeader header;
    ASSERT_GE(saved_.size(), sizeof header);
    std::memcpy(&header, saved_.data(), sizeof header);
    ContainerLayout layout;
    ASSERT_EQ(CheckContainerHeader(header, saved_.size(), &layout), 0);
    int index = GetTypeTableIndex(kScheduleType);
    const TypeBlockSizes& sizes = header.typeSizes[index];
    par_ = layout.typeOffset[index];
    idx_ = par_ + sizes.par;
    rec_ = idx_ + sizes.idx;
    vix_ = rec_ + sizes.rec;
    idxSize_ = sizes.idx;
    vixSize_ = sizes.vix;
    ASSERT_GT(sizes.vix, 0u);
  }

  // Opens the container with `bytes`, runs the calls of a module on the damaged type and reads
  // the other type; false when the file did not open.
  bool UseFile(const std::string& bytes, const std::string& where) {
    EXPECT_TRUE(WriteWholeFile(path_ + ".VR4", bytes)) << where;
    if (OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100) != 1) return false;
    int16_t count = 0;
    std::vector<char> year = WholeYear();
    if (HGLOBAL hits = FindDBRecord(kScheduleType, DATE_FND, year.data(), &count, 0, 0, 0)) GlobalFree(hits);
    if (HGLOBAL hits = FindDBRecord(kScheduleType, ALLF_FND, nullptr, &count, 0, 0, 0)) GlobalFree(hits);
    HGLOBAL hit = FindDBRecord(kScheduleType, RKEY_FND, nullptr, &count, 0, 0, 0);
    for (int n = 0; hit != 0 && n < 400; ++n) {
      GlobalFree(hit);
      hit = FindDBRecord(kScheduleType, NEXT_FND, nullptr, &count, 0, 0, 0);
    }
    if (hit != 0) GlobalFree(hit);
    RecKey key{{0, 7}};
    if (HGLOBAL record = ReadDBRecord(kScheduleType, &key)) GlobalFree(record);
    std::vector<char> added = Schedule(kSchedules + 1);
    WriteDBRecord(kScheduleType, added.data(), static_cast<DWORD>(added.size()));
    RecKey deleted{{0, 9}};
    DeleteDBRecord(kScheduleType, &deleted);
    EXPECT_EQ(Count(kTodoType), kToDos) << where;
    RecKey todo{{0, 2}};
    HGLOBAL read = ReadDBRecord(kTodoType, &todo);
    EXPECT_NE(read, 0u) << where << ": " << GetFileError();
    if (read != 0) GlobalFree(read);
    EXPECT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0)) << where;
    return true;
  }

  // Damages each 16-bit field of `length` bytes from `from` in turn.
  void DamageEachField(ULONGLONG from, ULONGLONG length, const std::string& what) {
    for (ULONGLONG at = from; at + 1 < from + length && at + 1 < saved_.size(); at += 2) {
      std::string bytes = saved_;
      bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
      bytes[at + 1] = static_cast<char>(bytes[at + 1] ^ 0xFF);
      UseFile(bytes, what + " at " + std::to_string(at - from));
    }
  }

  std::string path_;
  std::string saved_;
  ULONGLONG par_ = 0, idx_ = 0, rec_ = 0, vix_ = 0;
  DWORD idxSize_ = 0, vixSize_ = 0;
  ScriptedResponder responder_;
};

// One byte of a saved parameter file moves a key part beyond the type's records: the type is
// refused when it is opened, and every other type works on.
TEST_F(DamagedEngineFiles, AKeyPartOutsideTheRecordRefusesTheType) {
  std::string bytes = saved_;
  // Key 1 of the schedules (Date, offset 22): the high byte of its first part's offset.
  size_t part = par_ + kKeySlotsOffset + sizeof(StoredKeySlot) + offsetof(StoredKeySlot, parts);
  ASSERT_EQ(static_cast<uint8_t>(bytes[part + 1]), 22);
  bytes[part] = 0x02;
  ASSERT_TRUE(WriteWholeFile(path_ + ".VR4", bytes));
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1) << GetFileError();
  int16_t count = 0;
  std::vector<char> year = WholeYear();
  EXPECT_EQ(FindDBRecord(kScheduleType, DATE_FND, year.data(), &count, 0, 0, 0), 0u);
  EXPECT_EQ(GetFileError(), kErrorTypeDefinitionDamaged);
  RecKey key{{0, 7}};
  EXPECT_EQ(ReadDBRecord(kScheduleType, &key), 0u);
  EXPECT_EQ(GetFileError(), kErrorTypeDefinitionDamaged);
  EXPECT_EQ(Count(kTodoType), kToDos);
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
}

// The head and the slots of RecKey and of two keys of several parts and of one part (every
// slot has the same fields).
TEST_F(DamagedEngineFiles, EveryFieldOfTheParameterFile) {
  DamageEachField(par_ + kParameterHeadOffset, kKeySlotsOffset - kParameterHeadOffset + 3 * sizeof(StoredKeySlot),
                  "parameter file");
}

TEST_F(DamagedEngineFiles, EveryFieldOfTheRecordFileHeadAndItsFirstBlocks) {
  DamageEachField(rec_ + kRecordHeadOffset, sizeof(RecordFileHead), "record file head");
  DamageEachField(rec_ + kRecordFileHeadBytes, 3 * (kBlockHeaderBytes + FindRecordTypeAttr(kScheduleType)->fixedSize),
                  "first records");
}

TEST_F(DamagedEngineFiles, EveryFieldOfTheIndexAndFreeSpaceHeadsAndNodeHeads) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(kScheduleType);
  DamageEachField(idx_ + kIndexHeadOffset, sizeof(IndexHead) + attr->keyCount * sizeof(KeyRecord), "index head");
  for (DWORD node = kIndexHeadBytes; node + kNodeBytes <= idxSize_ && node < kIndexHeadBytes + 4 * kNodeBytes; node += kNodeBytes)
    DamageEachField(idx_ + node, sizeof(DiskNodeHeader) + 16, "index node " + std::to_string(node));
  DamageEachField(vix_ + kIndexHeadOffset, sizeof(IndexHead) + sizeof(KeyRecord), "free-space head");
  if (vixSize_ >= kIndexHeadBytes + kNodeBytes) DamageEachField(vix_ + kIndexHeadBytes, sizeof(DiskNodeHeader) + 16, "free-space node");
}

}  // namespace
