#include "testsupport/stored_addresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/locked_block.h"
#include "util/records/found_records.h"
#include "util/records/link_records.h"

void StoreAddress(AddressRecord* record) {
  ASSERT_TRUE(MakeNewRecKey(kAddressType, &record->key, static_cast<int>(record->division), nullptr, nullptr));
  ASSERT_EQ(WriteDBRecord(kAddressType, record, sizeof *record), kRecordDone);
}

HistoryRecord StoreHistory(const RecKey& address, int16_t kind, uint16_t year) {
  HistoryRecord row{};
  row.addressKey = address;
  row.entryKind = kind;
  IssueHistoryBody issue = IssueOf(row);
  issue.year = year;
  SetIssue(row, issue);
  EXPECT_TRUE(MakeNewRecKey(kHistoryType, &row.key, 0, &address, nullptr));
  EXPECT_EQ(WriteDBRecord(kHistoryType, &row, sizeof row), kRecordDone);
  return row;
}

std::vector<char> PictureOf(const RecKey& address, size_t dataBytes, int16_t kind) {
  std::vector<char> picture(sizeof(PictureHead) + dataBytes, 'p');
  PictureHead head{};
  head.addressKey = address;
  head.kind = kind;
  std::memcpy(picture.data(), &head, sizeof head);
  return picture;
}

void StorePicture(const RecKey& address, size_t dataBytes) {
  std::vector<char> picture = PictureOf(address, dataBytes);
  ASSERT_TRUE(MakeNewRecKey(kPictureType, reinterpret_cast<RecKey*>(picture.data()), 0, &address, nullptr));
  ASSERT_EQ(WriteDBRecord(kPictureType, picture.data(), static_cast<DWORD>(picture.size())), kRecordDone);
}

JointNameRecord JointNamesOf(const RecKey& address, uint16_t count) {
  JointNameRecord record{};
  record.head.addressKey = address;
  record.head.count = count;
  for (uint16_t i = 0; i < count; ++i) {
    std::snprintf(record.slots[i].name, sizeof record.slots[i].name, "連名%d", i + 1);
    std::strcpy(record.slots[i].honorific, "様");
    record.slots[i].birthday = {1980, 2, static_cast<int16_t>(i + 1)};
  }
  return record;
}

void StoreJointNames(const RecKey& address, uint16_t count) {
  JointNameRecord record = JointNamesOf(address, count);
  ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &record.head.key, 0, &address, nullptr));
  ASSERT_EQ(WriteDBRecord(kJointNamesType, &record, JointNameRecordSize(count)), kRecordDone);
}

void StoreLinkPair(uint16_t ownerType, const RecKey& owner, uint16_t targetType, const RecKey& target) {
  for (bool reverse : {false, true}) {
    LinkRecord link{};
    link.ownerType = reverse ? targetType : ownerType;
    link.ownerKey = reverse ? target : owner;
    link.targetType = reverse ? ownerType : targetType;
    link.targetKey = reverse ? owner : target;
    ASSERT_TRUE(MakeNewRecKey(kLinkType, &link.key, 0, &link.ownerKey, &link.targetKey));
    ASSERT_EQ(WriteDBRecord(kLinkType, &link, sizeof link), kRecordDone);
  }
}

namespace {

// Where a type keeps its update time and user, which every write stamps anew.
struct Stamps {
  int type;
  size_t at;
  size_t length;
};
constexpr Stamps kStamps[] = {{kAddressType, 52, 8},     {kHistoryType, 18, 8}, {kPictureType, 18, 8},
                              {kJointNamesType, 18, 8}, {kLinkType, 288, 8},   {kSynchroType, 22, 4}};

}  // namespace

std::vector<std::string> StoredAddressData() {
  std::vector<std::string> all;
  for (const Stamps& stamps : kStamps) {
    std::vector<std::string> ofType;
    for (const RecordBytes& record : FindAllRecords(static_cast<int16_t>(stamps.type), RKEY_FND, nullptr)) {
      std::string bytes(record.begin(), record.end());
      if (bytes.size() >= stamps.at + stamps.length) bytes.replace(stamps.at, stamps.length, stamps.length, '\0');
      ofType.push_back(std::to_string(stamps.type) + ":" + bytes);
    }
    std::sort(ofType.begin(), ofType.end());
    all.insert(all.end(), ofType.begin(), ofType.end());
  }
  return all;
}

std::vector<std::string> StoredAddressBook() {
  std::vector<std::string> records = StoredAddressData();
  const std::string synchro = std::to_string(kSynchroType) + ":";
  records.erase(std::remove_if(records.begin(), records.end(), [&](const std::string& r) { return r.rfind(synchro, 0) == 0; }),
                records.end());
  return records;
}

std::string Serialized(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += std::to_string(text.size()) + ":" + text;
  return all;
}

std::string WithoutStamps(const AddressRecord& record) {
  AddressRecord copy = record;
  copy.updateTime = 0;
  copy.updateUser = 0;
  return std::string(reinterpret_cast<const char*>(&copy), sizeof copy);
}
