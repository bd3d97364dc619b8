#include "data/store/address_packing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/tests/prefs_bytes.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"

namespace {

const uint16_t kEnd = 0xFFFF;

std::vector<uint8_t> NewRecord(int16_t layout, DWORD division) {
  std::vector<uint8_t> record(kAddressRecordSize, 0);
  memcpy(record.data() + 14, &layout, 2);
  memcpy(record.data() + 10, &division, 4);
  return record;
}

std::vector<uint8_t> Take(HGLOBAL block, DWORD length) {
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
  std::vector<uint8_t> copy(bytes, bytes + length);
  GlobalUnlock(block);
  GlobalFree(block);
  return copy;
}

TEST(AddressPacking, ThreeEntriesPackTo147BytesWithStringsEndingAt140) {
  const uint16_t order[] = {0, 1, 4, kEnd};
  std::vector<uint8_t> record = NewRecord(1, 1);
  ASSERT_EQ(SetAddressField(record.data(), "ABC", 0), 1);
  EXPECT_EQ(GetPackedAddressSizeWith(order, record.data()), 147u);
  DWORD length = 0;
  HGLOBAL block = PackAddressRecordWith(order, record.data(), &length);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(length, 147u);
  std::vector<uint8_t> packed = Take(block, length);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(packed.data()) + 134), "ABC");
  EXPECT_EQ(packed[137], 0);
  for (int i = 140; i < 147; ++i) EXPECT_EQ(packed[i], 0) << i;
}

TEST(AddressPacking, TheForeignLayoutAddsTenStrings) {
  const uint16_t order[] = {0, 1, 4, kEnd};
  std::vector<uint8_t> record = NewRecord(2, 0);
  SetAddressField(record.data(), "ABC", 0);
  DWORD length = 0;
  HGLOBAL block = PackAddressRecordWith(order, record.data(), &length);
  EXPECT_EQ(length, 164u);
  GlobalFree(block);
}

TEST(AddressPacking, HeadFieldsAndTextsComeBack) {
  const uint16_t order[] = {0, 6, 58, 1044, 60, 33, kEnd};
  std::vector<uint8_t> record = NewRecord(1, 2);
  for (int offset : {0, 4, 8, 9, 16, 28, 40, 48, 52, 56, 856, 884, 1420, 1426, 2272, 2300, 2458})
    record[offset] = static_cast<uint8_t>(offset % 251 + 1);
  SetAddressField(record.data(), "山田", 0);
  SetAddressField(record.data(), "東京都千代田区\r\n一丁目", 6);
  SetAddressField(record.data(), "備考", 58);
  SetAddressField(record.data(), "旧姓", 1044);
  SetAddressField(record.data(), "様", 60);
  SetAddressField(record.data(), "03-1234-5678", 33);
  DWORD length = 0;
  HGLOBAL packed = PackAddressRecordWith(order, record.data(), &length);
  ASSERT_NE(packed, 0u);
  const void* stored = GlobalLock(packed);
  DWORD size = length;
  HGLOBAL back = UnpackAddressRecordWith(order, stored, &size, length);
  GlobalUnlock(packed);
  GlobalFree(packed);
  ASSERT_NE(back, 0u);
  EXPECT_EQ(size, kAddressRecordSize);
  EXPECT_EQ(Take(back, size), record);
}

TEST(AddressPacking, ForeignFieldsDependOnTheDivision) {
  const uint16_t order[] = {0, kEnd};
  std::vector<uint8_t> personal = NewRecord(2, 0);
  SetAddressField(personal.data(), "Smith", 0);
  EXPECT_STREQ(GetAddressField(personal.data(), 0), "Smith");
  EXPECT_EQ(GetAddressField(personal.data(), 1011), nullptr);

  std::vector<uint8_t> grouped = NewRecord(2, 5);
  EXPECT_EQ(GetAddressField(grouped.data(), 0), nullptr);
  EXPECT_EQ(SetAddressField(grouped.data(), "Smith", 0), 1);
  EXPECT_EQ(ReadAt(grouped.data(), 60, 1), 0);
  SetAddressField(grouped.data(), "John", 1012);
  EXPECT_EQ(TextAt(grouped.data(), 76, 16), "John");
  EXPECT_EQ(GetAddressField(NewRecord(1, 0).data(), 1021), nullptr);
  EXPECT_EQ(SetAddressField(grouped.data(), "x", 999), 0);

  DWORD length = 0;
  HGLOBAL block = PackAddressRecordWith(order, grouped.data(), &length);
  // The absent name packs as an empty string; field 1012 is among the foreign strings.
  EXPECT_EQ(length, 135u + 1 + 1 + (1 + 5 + 8) + 10);
  GlobalFree(block);
}

TEST(AddressPacking, AnOverlongStoredStringIsCutAtACharacterAndTheWalkGoesOn) {
  const uint16_t order[] = {53, 60, kEnd};
  std::vector<uint8_t> stored(134, 0);
  // Field 53 holds 9 bytes; "内線番号です" is 12 bytes of double-byte characters.
  std::string text = "内線番号です";
  stored.insert(stored.end(), text.begin(), text.end());
  stored.push_back(0);
  for (char c : std::string("殿")) stored.push_back(static_cast<uint8_t>(c));
  stored.push_back(0);
  DWORD length = static_cast<DWORD>(stored.size());
  HGLOBAL block = UnpackAddressRecordWith(order, stored.data(), &length, length);
  ASSERT_NE(block, 0u);
  std::vector<uint8_t> record = Take(block, length);
  EXPECT_EQ(TextAt(record.data(), 2304, 10), "内線番号");
  EXPECT_EQ(TextAt(record.data(), 2460, 8), "殿");
}

TEST(AddressPacking, UnpackingAlwaysYieldsAFullRecord) {
  const uint16_t order[] = {0, 1, kEnd};
  const struct { DWORD length; } cases[] = {{134}, {137}, {600}};
  for (const auto& c : cases) {
    std::vector<uint8_t> stored(c.length, 'A');
    memset(stored.data(), 0, 134);
    DWORD length = c.length;
    HGLOBAL block = UnpackAddressRecordWith(order, stored.data(), &length, c.length);
    ASSERT_NE(block, 0u) << c.length;
    EXPECT_EQ(length, kAddressRecordSize);
    EXPECT_EQ(GlobalSize(block), kAddressRecordSize);
    std::vector<uint8_t> record = Take(block, length);
    // A string that runs to the end of the stored bytes is taken up to there.
    size_t expected = c.length == 134 ? 0 : c.length == 137 ? 3 : 31;
    EXPECT_EQ(TextAt(record.data(), 60, 32), std::string(expected, 'A'));
  }
}

TEST(AddressPacking, ARecordClaimingMoreBytesThanItHasIsRefused) {
  const uint16_t order[] = {0, kEnd};
  std::vector<uint8_t> stored(140, 0);
  const struct { DWORD claimed, available; } cases[] = {{141, 140}, {133, 140}, {5000, 140}};
  for (const auto& c : cases) {
    ClearFileError();
    DWORD length = c.claimed;
    EXPECT_EQ(UnpackAddressRecordWith(order, stored.data(), &length, c.available), 0u);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(GetFileError(), static_cast<int32_t>(ERROR_INVALID_DATA));
  }
}

TEST(AddressPacking, AnUnknownFieldInTheOrderPacksEmptyAndIsSkipped) {
  const uint16_t order[] = {999, 0, kEnd};
  std::vector<uint8_t> record = NewRecord(1, 1);
  SetAddressField(record.data(), "ABC", 0);
  DWORD length = 0;
  HGLOBAL packed = PackAddressRecordWith(order, record.data(), &length);
  std::vector<uint8_t> bytes = Take(packed, length);
  EXPECT_EQ(bytes[134], 0);
  DWORD size = length;
  HGLOBAL back = UnpackAddressRecordWith(order, bytes.data(), &size, length);
  EXPECT_EQ(TextAt(Take(back, size).data(), 60, 32), "ABC");
}

}  // namespace

namespace {

// The exported calls pack with the field order of the data-file preferences in force.
TEST(AddressPackingExports, UseTheFieldOrderInForceAndTheBlockSize) {
  HGLOBAL prefsBlock = AllocDefaultDataPrefs();
  ASSERT_NE(prefsBlock, 0u);
  auto* prefs = static_cast<DataPrefs*>(GlobalLock(prefsBlock));
  const uint16_t order[] = {0, 1, 4, 0xFFFF};
  memcpy(reinterpret_cast<uint8_t*>(prefs) + 4110, order, sizeof order);
  SetDataPrefsPtr(prefs);
  std::vector<uint8_t> record(kAddressRecordSize, 0);
  SetAddressField(record.data(), "ABC", 0);
  EXPECT_EQ(GetPackedAddressSize(11, record.data()), 147u);
  EXPECT_EQ(GetPackedAddressSize(12, record.data()), 0u);
  DWORD length = 0;
  HGLOBAL packed = PackAddressRecord(11, record.data(), &length);
  ASSERT_EQ(length, 147u);
  void* stored = GlobalLock(packed);
  DWORD claimed = 148;
  EXPECT_EQ(UnpackAddressRecord(11, stored, &claimed), 0u);
  DWORD size = 147;
  HGLOBAL back = UnpackAddressRecord(11, stored, &size);
  ASSERT_NE(back, 0u);
  EXPECT_EQ(size, kAddressRecordSize);
  EXPECT_STREQ(static_cast<char*>(GlobalLock(back)) + 60, "ABC");
  GlobalUnlock(back);
  GlobalFree(back);
  GlobalUnlock(packed);
  GlobalFree(packed);
  SetDataPrefsPtr(nullptr);
  FreeDataPrefsHandles(prefs);
  GlobalUnlock(prefsBlock);
  GlobalFree(prefsBlock);
}

}  // namespace
