// Reading an address's joint names from the data file: at most six slots and only as many as
// the record holds, whatever its count claims; texts end inside their fields; a record of
// another address or shorter than its head gives none.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/render/joint_names.h"
#include "addressprint/tests/print_host.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"

namespace {

class JointNames : public PrintHostTest {
 protected:
  // Stores a joint-name record of `owner` claiming `count` slots with `slots` of them present.
  void Store(const AddressRecord& owner, uint16_t count, int slots, bool unterminated = false) {
    JointNameRecord record{};
    record.head.addressKey = owner.key;
    record.head.count = count;
    for (int i = 0; i < slots && i < kMaxJointNames; ++i) {
      std::snprintf(record.slots[i].name, sizeof record.slots[i].name, "連名%d", i + 1);
      std::strcpy(record.slots[i].honorific, "様");
      record.slots[i].printFlag = 1;
      if (unterminated) {
        std::memset(record.slots[i].name, 'x', sizeof record.slots[i].name);
        std::memset(record.slots[i].honorific, 'y', sizeof record.slots[i].honorific);
      }
    }
    ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &record.head.key, 0, &record.head.addressKey, nullptr));
    const DWORD size = DWORD(sizeof(JointNameHead) + size_t(std::max(slots, 1)) * sizeof(JointNameSlot));
    ASSERT_EQ(WriteDBRecord(kJointNamesType, &record, size), kRecordDone);
  }
  unsigned char header_[kJointHeaderBytes];
  JointNameSlot slots_[kMaxJointNames];
};

TEST_F(JointNames, TheCountIsBoundedBySixAndByTheRecordsBytes) {
  const struct {
    uint16_t claimed;
    int present;
    int read;
  } cases[] = {{2, 2, 2}, {9, 2, 2}, {60000, 6, 6}, {3, 6, 3}, {0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.claimed) + " claimed, " + std::to_string(c.present) + " present");
    AddressRecord owner = AddAddress("山田 太郎", "1000001", "東京都");
    Store(owner, c.claimed, c.present);
    std::memset(slots_, 0x55, sizeof slots_);
    ASSERT_EQ(ReadJointNameRecord(owner.key, header_, slots_), 1);
    EXPECT_EQ(JointSlotCount(header_), c.read);
    for (int i = 0; i < kMaxJointNames; ++i) {
      if (i < c.read) {
        EXPECT_EQ(std::string(slots_[i].name), "連名" + std::to_string(i + 1));
      } else {
        EXPECT_EQ(slots_[i].name[0], '\0') << i;  // never left over from before
      }
    }
  }
}

TEST_F(JointNames, TextsEndInsideTheirFields) {
  AddressRecord owner = AddAddress("山田 太郎", "1000001", "東京都");
  Store(owner, 2, 2, true);
  ASSERT_EQ(ReadJointNameRecord(owner.key, header_, slots_), 1);
  EXPECT_EQ(std::strlen(slots_[0].name), sizeof slots_[0].name - 1);
  EXPECT_EQ(std::strlen(slots_[1].honorific), sizeof slots_[1].honorific - 1);
}

TEST_F(JointNames, AnAddressWithoutJointNamesOrWithoutAKeyHasNone) {
  AddressRecord owner = AddAddress("山田 太郎", "1000001", "東京都");
  AddressRecord other = AddAddress("鈴木 一郎", "1000001", "東京都");
  Store(owner, 1, 1);
  EXPECT_EQ(ReadJointNameRecord(other.key, header_, slots_), 0);
  RecKey none{};
  EXPECT_EQ(ReadJointNameRecord(none, header_, slots_), 0);
}

}  // namespace
