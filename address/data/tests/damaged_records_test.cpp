// Records of a damaged or foreign data file: joint names claiming more slots than exist,
// texts without their terminator, more addresses than the list can count. Each gives a clear
// error or a cut text; nothing stored is lost.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/item_replacement.h"
#include "address/data/search_evaluation.h"
#include "address/data/tests/loaded_addresses.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "testsupport/address_test_support.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/records/history_record.h"
#include "util/records/joint_name_record.h"

namespace {

class DamagedRecordsTest : public NewDataFileTest {
 protected:
  void TearDown() override {
    ForgetAddresses();
    NewDataFileTest::TearDown();
  }

  // A joint-name record of the address stored as raw bytes.
  static void StoreJointNames(const AddressRecord& address, uint16_t count, size_t size,
                              const std::function<void(JointNameSlot&)>& fill) {
    std::vector<char> bytes(size, 0);
    JointNameHead head{};
    head.addressKey = address.key;
    head.count = count;
    ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &head.key, 0, &address.key, nullptr));
    std::memcpy(bytes.data(), &head, sizeof head);
    if (size >= sizeof head + sizeof(JointNameSlot)) {
      JointNameSlot slot{};
      fill(slot);
      std::memcpy(bytes.data() + sizeof head, &slot, sizeof slot);
    }
    ASSERT_EQ(WriteDBRecord(kJointNamesType, bytes.data(), static_cast<DWORD>(size)), kRecordDone);
  }

  static std::string Text(const AddressRecord& record, int id, int32_t* result = nullptr) {
    char text[kItemTextSize];
    int32_t got = FormatItemText(record, id, text);
    if (result != nullptr) *result = got;
    return text;
  }
};

TEST_F(DamagedRecordsTest, JointNamesClaimingNineSlotsAreNotRead) {
  AddressRecord address = Address(kPersonDivision, "山田");
  StoreAddress(&address);
  StoreJointNames(address, 9, 94, [](JointNameSlot& slot) { std::strcpy(slot.name, "花子"); });
  std::vector<std::string> before = StoredAddressData();
  int32_t result;
  EXPECT_EQ(Text(address, 62, &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(address, 61), "無");
  EXPECT_EQ(ReplaceJointNameItem(address, 62, "太郎"), 0);
  SearchConditions& conditions = *GetSearchConditions();
  std::memset(&conditions, 0, sizeof conditions);
  conditions.searchKind = kSimpleSearch;
  conditions.row1 = {1, "", kAllItems, "", kContains, kAnd, 0, -1};
  std::strcpy(conditions.row1.value, "花子");
  EXPECT_EQ(EvaluateSimpleSearch(address), 0);
  EXPECT_EQ(StoredAddressData(), before);
}

TEST_F(DamagedRecordsTest, SlotsAreReadOnlyWhereTheRecordHasThem) {
  AddressRecord address = Address(kPersonDivision, "山田");
  JointNameSlotBlock block;
  EXPECT_EQ(ReadJointNameSlot(address, 1, &block), 0);  // no key yet
  StoreAddress(&address);
  EXPECT_EQ(ReadJointNameSlot(address, 1, &block), 0);  // no joint names
  StoreJointNames(address, 1, 94, [](JointNameSlot& slot) { std::strcpy(slot.name, "花子"); });
  ASSERT_EQ(ReadJointNameSlot(address, 1, &block), 1);
  EXPECT_STREQ(block.slot.name, "花子");
  EXPECT_EQ(+block.head.count, 1);
  EXPECT_EQ(ReadJointNameSlot(address, 2, &block), 0);
  EXPECT_EQ(block.slot.name[0], '\0');
  EXPECT_EQ(+block.head.count, 1);
}

TEST_F(DamagedRecordsTest, UnterminatedJointNamesAreCut) {
  AddressRecord address = Address(kPersonDivision, "山田");
  StoreAddress(&address);
  StoreJointNames(address, 1, 94, [](JointNameSlot& slot) {
    std::memset(slot.name, 'n', sizeof slot.name);
    std::memset(slot.honorific, 'h', sizeof slot.honorific);
    std::memset(slot.relation, 'r', sizeof slot.relation);
  });
  EXPECT_EQ(Text(address, 62), std::string(31, 'n'));
  EXPECT_EQ(Text(address, 64), std::string(7, 'h'));
  EXPECT_EQ(Text(address, 65), std::string(15, 'r'));
}

TEST_F(DamagedRecordsTest, UnterminatedLogTextsAreSearchedWithinTheirFields) {
  AddressRecord address = Address(kPersonDivision, "山田");
  StoreAddress(&address);
  HistoryRecord row = StoreHistory(address.key, kLogEntry, 0);
  std::memset(row.body + offsetof(LogEntryBody, item), 'i', sizeof(LogEntryBody::item) + sizeof(LogEntryBody::content));
  ASSERT_EQ(RewriteDBRecord(kHistoryType, &row, sizeof row), kRecordDone);
  SearchConditions& conditions = *GetSearchConditions();
  std::memset(&conditions, 0, sizeof conditions);
  conditions.searchKind = kDetailedSearch;
  conditions.logText = {1, "", kContains, kAnd};
  std::strcpy(conditions.logText.value, std::string(15, 'i').c_str());
  EXPECT_EQ(EvaluateDetailedSearch(address), 1);
  std::strcpy(conditions.logText.value, std::string(16, 'i').c_str());
  EXPECT_EQ(EvaluateDetailedSearch(address), 0);
}

TEST_F(DamagedRecordsTest, MoreAddressesThanTheListCountsAreRefused) {
  constexpr int kStored = 40000;
  AddressRecord record = Address(kPersonDivision, "多数");
  for (int i = 0; i < kStored; ++i) {
    record.key = {};
    ASSERT_TRUE(MakeNewRecKey(kAddressType, &record.key, 1, nullptr, nullptr));
    ASSERT_EQ(WriteDBRecord(kAddressType, &record, sizeof record), kRecordDone) << i;
  }
  Save();
  std::string saved = ReadWholeFile(path_);
  ScriptedResponder boxes;
  EXPECT_FALSE(LoadAddressRecords(0, 0, 0));
  EXPECT_EQ(GetRecordCount(), 0);
  EXPECT_EQ(GetRecordsHandle(), 0u);
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_NE(boxes.asked()[0].text.find("40000件"), std::string::npos);
  EXPECT_EQ(boxes.asked()[0].caption, "エラー");
  EXPECT_EQ(GetDBRecCount(kAddressType, 0), static_cast<DWORD>(kStored));
  Save();
  EXPECT_EQ(ReadWholeFile(path_).size(), saved.size());
}

}  // namespace
