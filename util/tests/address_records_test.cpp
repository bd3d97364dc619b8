// The address, joint-name, history and picture layouts, and how records from outside are read:
// damaged ones are refused, unterminated texts cut, by the one reader of stored addresses too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "testsupport/new_data_file.h"
#include "util/records/address_read.h"
#include "util/records/address_texts.h"
#include "util/records/history_record.h"
#include "util/records/joint_name_record.h"
#include "util/records/picture_record.h"

namespace {

TEST(JointNameRecordTest, StoredSizesFollowTheCount) {
  EXPECT_EQ(JointNameRecordSize(0), 94u);
  EXPECT_EQ(JointNameRecordSize(1), 94u);
  EXPECT_EQ(JointNameRecordSize(2), 160u);
  EXPECT_EQ(JointNameRecordSize(6), 424u);
}

std::vector<char> StoredJointNames(uint16_t count, size_t size) {
  std::vector<char> bytes(size, 0);
  JointNameHead head{};
  head.addressKey = {{0, 7}};
  head.count = count;
  std::memcpy(bytes.data(), &head, std::min(size, sizeof head));
  for (uint16_t i = 0; i < count && sizeof head + (i + 1) * sizeof(JointNameSlot) <= size; ++i) {
    JointNameSlot slot{};
    std::snprintf(slot.name, sizeof slot.name, "連名%d", i + 1);
    std::memcpy(bytes.data() + sizeof head + i * sizeof slot, &slot, sizeof slot);
  }
  return bytes;
}

TEST(JointNameRecordTest, ReadsWhatItsBytesHoldSixAtMostAndSaysWhenItCut) {
  struct Case {
    const char* what;
    uint16_t count;
    size_t size;
    JointNameRead read;
    int taken;
  } cases[] = {
      {"no slot in 94 bytes", 0, 94, JointNameRead::kWhole, 0},
      {"one slot in 94 bytes", 1, 94, JointNameRead::kWhole, 1},
      {"two slots in 160 bytes", 2, 160, JointNameRead::kWhole, 2},
      {"six slots in 424 bytes", 6, 424, JointNameRead::kWhole, 6},
      {"two slots in 94 bytes", 2, 94, JointNameRead::kCut, 1},
      {"a count of 9 with its bytes", 9, 28 + 66 * 9, JointNameRead::kCut, 6},
      {"a count of 9 in 160 bytes", 9, 160, JointNameRead::kCut, 2},
      {"shorter than the head", 0, 20, JointNameRead::kRefused, 0},
  };
  for (const Case& c : cases) {
    std::vector<char> bytes = StoredJointNames(c.count, c.size);
    JointNameRecord record;
    ASSERT_EQ(ReadJointNameRecord(bytes.data(), bytes.size(), &record), c.read) << c.what;
    EXPECT_EQ(+record.head.count, c.taken) << c.what;
    for (int i = 0; i < kMaxJointNames; ++i) {
      JointNameSlot empty{};
      if (i >= c.taken) {
        EXPECT_EQ(std::memcmp(&record.slots[i], &empty, sizeof empty), 0) << c.what << " slot " << i;
      } else {
        EXPECT_STREQ(record.slots[i].name, (std::string("連名") + std::to_string(i + 1)).c_str());
      }
    }
  }
}

TEST(JointNameRecordTest, UnterminatedTextsAreCutAtACharacterBoundary) {
  std::vector<char> bytes = StoredJointNames(1, 94);
  auto* slot = reinterpret_cast<JointNameSlot*>(bytes.data() + sizeof(JointNameHead));
  // 32 bytes without a terminator: fifteen double-byte characters, then half of one.
  for (int i = 0; i < 16; ++i) std::memcpy(slot->name + 2 * i, "山", 2);
  std::memset(slot->relation, 'x', sizeof slot->relation);
  JointNameRecord record;
  ASSERT_EQ(ReadJointNameRecord(bytes.data(), bytes.size(), &record), JointNameRead::kWhole);
  EXPECT_EQ(std::strlen(record.slots[0].name), 30u);
  EXPECT_EQ(std::strlen(record.slots[0].relation), 15u);
}

TEST(JointNameRecordTest, ClipboardBlocksHoldWholeRecords) {
  std::vector<char> two(848, 0);
  for (int i = 0; i < 2; ++i) {
    std::vector<char> one = StoredJointNames(static_cast<uint16_t>(i + 1), 424);
    std::memcpy(two.data() + 424 * i, one.data(), one.size());
  }
  std::vector<JointNameRecord> records;
  ASSERT_TRUE(ReadJointNameClipboard(two.data(), two.size(), &records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(+records[1].head.count, 2);
  EXPECT_EQ(records[0].slots[1].name[0], '\0');
  EXPECT_FALSE(ReadJointNameClipboard(two.data(), 847, &records));
  EXPECT_TRUE(records.empty());
  // A block whose second record claims nine names is refused whole.
  reinterpret_cast<JointNameHead*>(two.data() + 424)->count = 9;
  EXPECT_FALSE(ReadJointNameClipboard(two.data(), two.size(), &records));
}

HistoryRecord Log(AddressDate date, const char* item, const char* content) {
  HistoryRecord row{};
  row.entryKind = kLogEntry;
  LogEntryBody log{};
  log.date = date;
  std::strcpy(log.item, item);
  std::strcpy(log.content, content);
  SetLog(row, log);
  return row;
}

TEST(HistoryRecordTest, FilledAndEqualEntries) {
  EXPECT_EQ(IsLogEntryFilled(Log({0, 0, 0}, "出産", "")), 1);
  EXPECT_EQ(IsLogEntryFilled(Log({2020, 1, 1}, "", "")), 1);
  EXPECT_EQ(IsLogEntryFilled(Log({0, 0, 0}, "", "")), 0);
  EXPECT_EQ(CompareLogEntries(Log({2020, 1, 1}, "a", "b"), Log({2020, 1, 1}, "a", "b")), 0);
  EXPECT_EQ(CompareLogEntries(Log({2020, 1, 1}, "a", "b"), Log({2020, 1, 2}, "a", "b")), 1);

  HistoryRecord year{};
  year.entryKind = kIssueHistoryRow;
  IssueHistoryBody issue{};
  issue.year = 2020;
  SetIssue(year, issue);
  EXPECT_EQ(IsLogEntryFilled(year), 0);
  HistoryRecord marked = year;
  issue.marks[7].issued = kMourningMark;
  SetIssue(marked, issue);
  EXPECT_EQ(IsLogEntryFilled(marked), 1);
  EXPECT_EQ(CompareLogEntries(year, marked), 1);
  EXPECT_EQ(CompareLogEntries(marked, marked), 0);
}

TEST(HistoryRecordTest, PastedLogTextsEndInTheirFields) {
  HistoryRecord row = Log({2020, 1, 1}, "", "");
  std::memset(row.body + offsetof(LogEntryBody, item), 'a', sizeof(LogEntryBody::item) + sizeof(LogEntryBody::content));
  TerminateLogTexts(&row);
  EXPECT_EQ(std::strlen(LogOf(row).item), 15u);
  EXPECT_EQ(std::strlen(LogOf(row).content), 15u);
}

TEST(PictureRecordTest, TheWalkStopsWhereTheSequenceCannotBeRead) {
  std::vector<char> record(40, 'p');
  struct Case {
    const char* what;
    std::vector<DWORD> sizes;  // as written; 0: a record of 40 bytes
    size_t extra;              // bytes added at the end
    size_t cut;                // bytes dropped from the end
    size_t found;
  } cases[] = {
      {"two records", {0, 0}, 0, 0, 2},
      {"a first size of 20", {20}, 0, 0, 0},
      {"the second record runs past the end", {0, 0}, 0, 1, 1},
      {"three bytes left after a record", {0}, 3, 0, 1},
  };
  for (const Case& c : cases) {
    std::vector<char> sequence;
    for (DWORD size : c.sizes) {
      if (size == 0) {
        AppendPackedPicture(&sequence, record.data(), static_cast<DWORD>(record.size()));
      } else {
        sequence.insert(sequence.end(), reinterpret_cast<char*>(&size), reinterpret_cast<char*>(&size) + 4);
        sequence.resize(sequence.size() + size);
      }
    }
    sequence.resize(sequence.size() + c.extra - c.cut);
    std::vector<PackedPicture> found = WalkPackedPictures(sequence.data(), sequence.size());
    ASSERT_EQ(found.size(), c.found) << c.what;
    if (!found.empty()) {
      EXPECT_EQ(found[0].offset, 4u);
    }
  }
}

TEST(AddressTextsTest, ForeignPartsAndWholeFieldsEndWithinTheirWidth) {
  AddressRecord record{};
  std::memset(&record, 'a', sizeof record);
  record.form = kForeignForm;
  record.division = kPersonDivision;
  TerminateAddressTexts(&record);
  const ForeignName name = ForeignNameOf(record);
  const ForeignAddress home = ForeignAddressOf(record.address), work = ForeignAddressOf(record.companyAddress);
  EXPECT_EQ(strnlen(name.family, sizeof name.family), 15u);
  EXPECT_EQ(strnlen(name.given, sizeof name.given), 15u);
  EXPECT_EQ(strnlen(home.country, sizeof home.country), 30u);
  EXPECT_EQ(strnlen(home.street, sizeof home.street), 88u);
  EXPECT_EQ(strnlen(work.city, sizeof work.city), 40u);
  EXPECT_EQ(std::strlen(record.honorific), 7u);
  EXPECT_EQ(std::strlen(record.phones[7]), 63u);

  std::memset(&record, 'a', sizeof record);
  record.form = kJapaneseForm;
  TerminateAddressTexts(&record);
  EXPECT_EQ(std::strlen(record.name), 31u);
  EXPECT_EQ(std::strlen(record.address), 191u);
  EXPECT_EQ(std::strlen(record.notes), 511u);
}

using ReadAddressRecordTest = NewDataFileTest;

TEST_F(ReadAddressRecordTest, AStoredRecordComesBackWithEveryTextEndedWithinItsField) {
  AddressRecord stored{};
  std::memset(&stored, 'a', sizeof stored);
  stored.division = kPersonDivision;
  stored.form = kJapaneseForm;
  ASSERT_TRUE(MakeNewRecKey(kAddressType, &stored.key, int(stored.division), nullptr, nullptr));
  ASSERT_EQ(WriteDBRecord(kAddressType, &stored, sizeof stored), kRecordDone);

  AddressRecord read{};
  ASSERT_TRUE(ReadAddressRecord(stored.key, &read));
  AddressRecord expected = stored;
  TerminateAddressTexts(&expected);
  EXPECT_EQ(std::strlen(read.name), 31u);
  EXPECT_EQ(std::strlen(read.honorific), 7u);
  EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0);
}

TEST_F(ReadAddressRecordTest, AKeyWithoutARecordLeavesTheOutputAlone) {
  AddressRecord read{};
  std::strcpy(read.name, "untouched");
  EXPECT_FALSE(ReadAddressRecord(RecKey{{0, 12345}}, &read));
  EXPECT_STREQ(read.name, "untouched");
}

TEST(KeyOfPairTest, TheServerWordComesFirst) {
  const int32_t pair[2] = {int32_t(0x01000002), 7};
  const RecKey key = KeyOfPair(pair);
  EXPECT_EQ(key.word[0], 0x01000002u);
  EXPECT_EQ(key.word[1], 7u);
}

}  // namespace
