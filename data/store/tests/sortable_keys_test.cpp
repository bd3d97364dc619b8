#include "data/store/sortable_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "data/core/file_error.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/store/data_type_state.h"
#include "data/store/record_storage.h"
#include "data/store/tests/type_files.h"
#include "testsupport/scratch_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SortableKeys : public ::testing::Test {
 protected:
  SortableKeys() : files(scratch) { ClearFileError(); }

  // Writes one record per value (the value put at `offset` by `put`), in the given order.
  template <class T>
  void WriteValues(int type, SHORT slot, size_t offset, const std::vector<T>& values) {
    DWORD serial = 0;
    for (T value : values) {
      Bytes record(FindRecordTypeAttr(type)->fixedSize, 0x11);
      RecKey key{{0, ++serial}};
      std::memcpy(record.data(), &key, sizeof key);
      std::memcpy(record.data() + offset, &value, sizeof value);
      LONG position;
      ASSERT_EQ(WriteEngineRecord(type, kDataFileTable, slot, record.data(),
                                  static_cast<DWORD>(record.size()), &position), 1)
          << GetFileError();
    }
  }

  // The records of the type in the order of the key, read back through the layer.
  std::vector<Bytes> Walk(int type, SHORT slot, const char* keyName) {
    std::vector<Bytes> records;
    SHORT number;
    EXPECT_NE(IsamGetFile(slot), nullptr);
    EXPECT_EQ(IsamFindKeyName(keyName, &number), 0);
    EXPECT_EQ(IsamSelectKey(number), 0);
    DWORD size = FindRecordTypeAttr(type)->fixedSize;
    for (SHORT r = IsamMove(slot, kMoveFirst, 0); r == 0; r = IsamMove(slot, kMoveNext, 0)) {
      Bytes record(size);
      DWORD length = 0;
      EXPECT_EQ(ReadCurrentRecord(type, kDataFileTable, slot, record.data(), size, &length), 1);
      records.push_back(record);
    }
    IsamGetFile(slot);
    IsamSelectKey(0);
    return records;
  }

  template <class T>
  std::vector<T> WalkValues(int type, SHORT slot, const char* keyName, size_t offset) {
    std::vector<T> values;
    for (const Bytes& record : Walk(type, slot, keyName)) {
      T value;
      std::memcpy(&value, record.data() + offset, sizeof value);
      values.push_back(value);
    }
    return values;
  }

  ScratchFolder scratch;
  TypeFiles files;
};

template <class T>
std::vector<T> Sorted(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// The most negative value encodes as all zero bytes, which the engine takes for a null part:
// such a record is stored but has no entry in that key.
template <class T>
std::vector<T> SortedWithoutNull(std::vector<T> values) {
  std::erase(values, std::numeric_limits<T>::min());
  return Sorted(values);
}

TEST_F(SortableKeys, SixteenBitFieldsOrderAsNumbers) {
  SHORT slot = files.Open(3);
  const std::vector<int16_t> values = {0, -1, 32767, 1, -32768, 256, -1000, 255, -256};
  WriteValues<int16_t>(3, slot, 54, values);
  EXPECT_EQ(WalkValues<int16_t>(3, slot, "Priority", 54), SortedWithoutNull(values));
  EXPECT_EQ(CountTypeRecords(3, kDataFileTable), values.size());
  EXPECT_EQ(Walk(3, slot, "RecKey").size(), values.size());
}

TEST_F(SortableKeys, MinusOneIsStoredBelowZero) {
  SHORT slot = files.Open(3);
  WriteValues<int16_t>(3, slot, 54, {0, -1});
  std::vector<Bytes> stored;
  for (SHORT r = IsamMove(slot, kMoveFirst, 0); r == 0; r = IsamMove(slot, kMoveNext, 0)) {
    Bytes record(145);
    WORD length;
    ASSERT_EQ(IsamReadCurrent(slot, record.data(), 145, &length), 0);
    stored.push_back(Bytes(record.begin() + 54, record.begin() + 56));
  }
  EXPECT_EQ(stored, (std::vector<Bytes>{{0x80, 0x00}, {0x7F, 0xFF}}));
}

TEST_F(SortableKeys, ThirtyTwoBitFieldsOrderAsNumbers) {
  SHORT slot = files.Open(1);
  const std::vector<int32_t> values = {0,      std::numeric_limits<int32_t>::max(), -1, 65536,
                                       -65536, std::numeric_limits<int32_t>::min(), 1,  255,
                                       256,    -256,                                 -2};
  WriteValues<int32_t>(1, slot, 10, values);
  EXPECT_EQ(WalkValues<int32_t>(1, slot, "Division", 10), SortedWithoutNull(values));
  EXPECT_EQ(Walk(1, slot, "RecKey").size(), values.size());
}

// A key of a 16-bit and a 32-bit part orders by the first, then by the second.
TEST_F(SortableKeys, AKeyOfTwoNumericPartsOrdersPartByPart) {
  SHORT slot = files.Open(5);
  struct Pair {
    int16_t type;
    int32_t date;
    bool operator<(const Pair& o) const { return type != o.type ? type < o.type : date < o.date; }
    bool operator==(const Pair& o) const = default;
  };
  static_assert(sizeof(Pair) == 8);
  const std::vector<Pair> pairs = {{1, 5}, {-1, 7}, {1, -5}, {0, 0}, {-1, -7}, {2, -100000}};
  DWORD serial = 0;
  for (const Pair& pair : pairs) {
    Bytes record(352, 0x22);
    RecKey key{{0, ++serial}};
    std::memcpy(record.data(), &key, 8);
    std::memcpy(record.data() + 8, &pair.type, 2);
    std::memcpy(record.data() + 10, &pair.date, 4);
    LONG position;
    ASSERT_EQ(WriteEngineRecord(5, kDataFileTable, slot, record.data(), 352, &position), 1);
  }
  std::vector<Pair> walked;
  for (const Bytes& record : Walk(5, slot, "RecType+Date")) {
    Pair pair;
    std::memcpy(&pair.type, record.data() + 8, 2);
    std::memcpy(&pair.date, record.data() + 10, 4);
    walked.push_back(pair);
  }
  EXPECT_EQ(walked, Sorted(pairs));
}

// Dates are three little-endian words compared as stored bytes: they order as dates while the
// years share their high byte (1792 to 2047).
TEST_F(SortableKeys, DatesOrderByTheirStoredBytesWithinOneYearHighByte) {
  SHORT slot = files.Open(1);
  struct Date {
    uint16_t year, month, day;
  };
  const std::vector<Date> dates = {{2000, 1, 2}, {1999, 12, 31}, {2047, 1, 1}, {2000, 2, 1},
                                   {1792, 1, 1}, {2000, 1, 1},   {2048, 1, 1}};
  DWORD serial = 0;
  for (const Date& date : dates) {
    Bytes record(91, 0x33);
    RecKey key{{0, ++serial}};
    std::memcpy(record.data(), &key, 8);
    std::memcpy(record.data() + 22, &date, 6);
    LONG position;
    ASSERT_EQ(WriteEngineRecord(1, kDataFileTable, slot, record.data(), 91, &position), 1);
  }
  std::vector<std::vector<uint16_t>> walked;
  for (const Bytes& record : Walk(1, slot, "Date")) {
    Date date;
    std::memcpy(&date, record.data() + 22, 6);
    walked.push_back({date.year, date.month, date.day});
  }
  // 2048 (00 08) sorts between 1792 (00 07) and 1793 (01 07).
  const std::vector<std::vector<uint16_t>> expected = {{1792, 1, 1}, {2048, 1, 1}, {1999, 12, 31},
                                                       {2000, 1, 1}, {2000, 1, 2}, {2000, 2, 1},
                                                       {2047, 1, 1}};
  EXPECT_EQ(walked, expected);
}

// No table key has a floating part; a type whose file defines one is converted all the same.
TEST_F(SortableKeys, FloatingFieldsOrderAsNumbers) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(1);
  std::string base = files.Base(1);
  ASSERT_EQ(IsamBuild(base.c_str(), attr->fixedSize, 1), 0);
  for (int k = 0; k < attr->keyCount; ++k) {
    KeyDescription key;
    ASSERT_TRUE(GetTypeKeyDescription(1, k, &key));
    if (std::strcmp(key.name, "Date") == 0) {
      key.parts[0].length = 8;
      key.parts[0].type = kPartEncodedDouble;
    }
    SHORT number;
    ASSERT_EQ(IsamDefineKey(base.c_str(), key, &number), 0);
  }
  SHORT slot = files.Open(1, false);
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> values = {2.5, -inf, 0.0, -1e-300, 1e300, -2.5, inf, 1e-300, -1e300,
                                      std::numeric_limits<double>::denorm_min(), -3.0};
  WriteValues<double>(1, slot, 22, values);
  EXPECT_EQ(WalkValues<double>(1, slot, "Date", 22), Sorted(values));
}

TEST_F(SortableKeys, TheParallelKeyOfAddressesStaysNative) {
  SHORT slot = files.Open(12);
  Bytes record(64, 0);
  int32_t address = 0x01020304;
  int16_t kind = 11;
  std::memcpy(record.data() + 8, &address, 4);
  std::memcpy(record.data() + 16, &kind, 2);
  Bytes image = record;
  ASSERT_EQ(EncodeRecordKeys(12, slot, image.data(), kDataFileTable, 64), 1);
  // AddressKey (8:4) is never converted; the 16-bit part of Address+RecType is.
  EXPECT_EQ(Bytes(image.begin() + 8, image.begin() + 16), Bytes(record.begin() + 8, record.begin() + 16));
  EXPECT_EQ(Bytes(image.begin() + 16, image.begin() + 18), (Bytes{0x80, 0x0B}));
  ASSERT_EQ(DecodeRecordKeys(12, slot, image.data(), kDataFileTable, 64), 1);
  EXPECT_EQ(image, record);
}

TEST_F(SortableKeys, AKeyMissingFromTheFileStopsTheConversion) {
  // A file of type 1 whose keys end before Division.
  const RecordTypeAttr* attr = FindRecordTypeAttr(1);
  std::string base = files.Base(1);
  ASSERT_EQ(IsamBuild(base.c_str(), attr->fixedSize, 1), 0);
  for (int k = 0; k < 2; ++k) {
    KeyDescription key;
    ASSERT_TRUE(GetTypeKeyDescription(1, k, &key));
    SHORT number;
    ASSERT_EQ(IsamDefineKey(base.c_str(), key, &number), 0);
  }
  SHORT slot = files.Open(1, false);
  Bytes record(91, 0x44);
  const Bytes before = record;
  EXPECT_EQ(EncodeRecordKeys(1, slot, record.data(), kDataFileTable, 91), 0);
  EXPECT_EQ(GetFileError(), kIsamKeyNameNotFound);
  LONG position;
  EXPECT_EQ(WriteEngineRecord(1, kDataFileTable, slot, record.data(), 91, &position), 0);
  EXPECT_EQ(record, before);
  EXPECT_EQ(CountTypeRecords(1, kDataFileTable), 0u);
}

TEST(SortableKeyCoders, DecodingGivesBackEveryValue) {
  for (int32_t value : {std::numeric_limits<int32_t>::min(), -1, 0, 1, 0x12345678,
                        std::numeric_limits<int32_t>::max()}) {
    BYTE encoded[4], decoded[4];
    KeyEncodeInt32(encoded, reinterpret_cast<const BYTE*>(&value));
    KeyDecodeInt32(decoded, encoded);
    EXPECT_EQ(std::memcmp(decoded, &value, 4), 0) << value;
  }
}

}  // namespace
