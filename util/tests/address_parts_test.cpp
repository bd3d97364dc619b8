// Deleting every local address takes all that belongs to each (both kinds of history, pictures,
// joint names) and leaves other addresses' parts and other records as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "testsupport/new_data_file.h"
#include "util/records/address_parts.h"
#include "util/records/bulk_delete.h"
#include "util/records/found_records.h"

namespace {

constexpr size_t kAddressSize = 2468;
constexpr size_t kHistorySize = 64;
constexpr size_t kPictureSize = 40;
constexpr size_t kJointNamesSize = 94;
constexpr size_t kHistoryKindAt = 16;
constexpr int32_t kServerDivision = 3;

std::string Text(const RecKey& key) { return std::to_string(key.word[0]) + "-" + std::to_string(key.word[1]); }

class AddressPartsTest : public NewDataFileTest {
 protected:
  // A division of a group server, whose addresses stay.
  void AddServerDivision() {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    ASSERT_NE(prefs, nullptr);
    size_t count = prefs->divisionCount;
    HGLOBAL grown = prefs->divisions != 0
                        ? GlobalReAlloc(prefs->divisions, (count + 1) * sizeof(DivisionInf), GMEM_MOVEABLE | GMEM_ZEROINIT)
                        : GlobalAlloc(GHND, sizeof(DivisionInf));
    ASSERT_NE(grown, 0u);
    prefs->divisions = grown;
    auto* entries = static_cast<DivisionInf*>(GlobalLock(grown));
    entries[count] = DivisionInf{};
    entries[count].key = kServerDivision;
    entries[count].serverNumber = 5;
    entries[count].serverKey = 33;
    GlobalUnlock(grown);
    prefs->divisionCount = static_cast<uint16_t>(count + 1);
  }
  RecKey Address(int32_t division) {
    RecordBytes record(kAddressSize, 0);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kAddressType, &key, division, nullptr, nullptr));
    std::memcpy(record.data(), &key, sizeof key);
    std::memcpy(record.data() + 10, &division, sizeof division);
    EXPECT_EQ(WriteDBRecord(kAddressType, record.data(), DWORD(record.size())), kRecordDone);
    return FieldAt<RecKey>(record, 0);  // as the write left it
  }
  // A part of the address: a history of the kind, a picture or joint names.
  RecKey Part(int16_t type, const RecKey& owner, uint16_t historyKind = 0) {
    size_t size = type == kHistoryType ? kHistorySize : type == kPictureType ? kPictureSize : kJointNamesSize;
    RecordBytes record(size, 0);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(type, &key, 0, &owner, nullptr));
    std::memcpy(record.data(), &key, sizeof key);
    std::memcpy(record.data() + 8, &owner, sizeof owner);
    if (type == kHistoryType) std::memcpy(record.data() + kHistoryKindAt, &historyKind, sizeof historyKind);
    EXPECT_EQ(WriteDBRecord(type, record.data(), DWORD(record.size())), kRecordDone) << type;
    return FieldAt<RecKey>(record, 0);
  }
  // Every part of the address, one of each kind.
  std::vector<RecKey> AllParts(const RecKey& owner) {
    return {Part(kHistoryType, owner, 0), Part(kHistoryType, owner, 1), Part(kHistoryType, owner, 1),
            Part(kPictureType, owner), Part(kJointNamesType, owner)};
  }
  static std::map<std::string, RecordBytes> Stored(int16_t type) {
    std::map<std::string, RecordBytes> records;
    for (const RecordBytes& record : FindAllRecords(type, RKEY_FND, nullptr))
      records[Text(FieldAt<RecKey>(record, 0))] = record;
    return records;
  }
};

TEST_F(AddressPartsTest, AnAddressesPartsAreBothHistoriesItsPicturesAndJointNames) {
  RecKey address = Address(1);
  std::vector<RecKey> parts = AllParts(address);
  AllParts(Address(1));  // another address's parts are not among them
  std::vector<AddressPart> found = FindAddressParts(address);
  ASSERT_EQ(found.size(), parts.size());
  const int16_t types[] = {kHistoryType, kHistoryType, kHistoryType, kPictureType, kJointNamesType};
  std::map<std::string, int16_t> expected, got;
  for (size_t i = 0; i < parts.size(); ++i) expected[Text(parts[i])] = types[i];
  for (const AddressPart& part : found) got[Text(part.key)] = part.type;
  EXPECT_EQ(got, expected);
}

TEST_F(AddressPartsTest, DeletingAllAddressesLeavesNothingOfTheirs) {
  AddServerDivision();
  RecKey first = Address(1), second = Address(2);
  AllParts(first);
  AllParts(second);
  RecKey kept = Address(kServerDivision);
  AllParts(kept);
  RecordBytes schedule(91, 0);
  ASSERT_EQ(WriteDBRecord(kScheduleType, schedule.data(), DWORD(schedule.size())), kRecordDone);
  const std::map<std::string, RecordBytes> schedules = Stored(kScheduleType);
  std::map<int16_t, std::map<std::string, RecordBytes>> keptParts;
  for (const AddressPart& part : FindAddressParts(kept)) keptParts[part.type][Text(part.key)] = Stored(part.type)[Text(part.key)];

  ASSERT_TRUE(U_DeleteAllRecords(3));

  EXPECT_EQ(Stored(kAddressType).size(), 1u);
  EXPECT_EQ(Stored(kAddressType).count(Text(kept)), 1u);
  for (int16_t type : {kHistoryType, kPictureType, kJointNamesType}) {
    // Only the kept address's parts are left, as they were.
    EXPECT_EQ(Stored(type), keptParts[type]) << type;
  }
  EXPECT_EQ(Stored(kScheduleType), schedules);
}

}  // namespace
