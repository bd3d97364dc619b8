// A change taken back puts each record back as it was stored, its update time and user
// included, so that the next synchronisation does not take a record nobody kept changed for a
// new one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/new_data_file.h"
#include "util/record_change_set.h"

namespace {

constexpr size_t kDivisionAt = 10;
constexpr size_t kUpdateTimeAt = 74;
constexpr size_t kUpdateUserAt = 78;
constexpr size_t kSubjectAt = 90;  // a text of up to 32 bytes here

class ChangeTakenBackTest : public NewDataFileTest {
 protected:
  void TearDown() override {
    SetCurrentUserID(0);
    NewDataFileTest::TearDown();
  }
};

TEST_F(ChangeTakenBackTest, RecordsPutBackKeepTheStampsTheyHad) {
  std::vector<char> record(kSubjectAt + 32, 0);
  const int32_t personal = 1;
  std::memcpy(record.data() + kDivisionAt, &personal, sizeof personal);
  std::strcpy(record.data() + kSubjectAt, "打ち合わせ");
  RecKey key{};
  {
    FixedClock written("2024-01-10 09:00");
    SetCurrentUserID(5);
    ASSERT_TRUE(MakeNewRecKey(kScheduleType, &key, personal, nullptr, nullptr));
    std::memcpy(record.data(), &key, sizeof key);
    ASSERT_EQ(WriteDBRecord(kScheduleType, record.data(), DWORD(record.size())), kRecordDone);
  }
  const std::vector<char> stored = ReadStoredRecord(kScheduleType, key);
  ASSERT_EQ(stored.size(), record.size());
  int32_t time, user;
  std::memcpy(&time, stored.data() + kUpdateTimeAt, sizeof time);
  std::memcpy(&user, stored.data() + kUpdateUserAt, sizeof user);
  ASSERT_NE(time, 0);
  ASSERT_EQ(user, 5);

  FixedClock later("2024-02-20 18:00");
  SetCurrentUserID(9);
  for (const char* step : {"rewrite", "delete"}) {
    RecordChangeSet changes;
    if (std::strcmp(step, "rewrite") == 0) {
      std::vector<char> changed = stored;
      std::strcpy(changed.data() + kSubjectAt, "会議");
      ASSERT_EQ(changes.Rewrite(kScheduleType, changed.data(), DWORD(changed.size())), kRecordDone);
    } else {
      ASSERT_EQ(changes.Delete(kScheduleType, key), kDeleted);
    }
    ASSERT_NE(ReadStoredRecord(kScheduleType, key), stored) << step;
    EXPECT_TRUE(changes.Undo());
    EXPECT_EQ(ReadStoredRecord(kScheduleType, key), stored) << step;
  }
  // Records written afterwards are stamped as before.
  std::vector<char> changed = stored;
  ASSERT_EQ(RewriteDBRecord(kScheduleType, changed.data(), DWORD(changed.size())), kRecordDone);
  std::memcpy(&user, ReadStoredRecord(kScheduleType, key).data() + kUpdateUserAt, sizeof user);
  EXPECT_EQ(user, 9);
}

// A change kept in memory beside the records is taken back with them, in its place among the
// steps; a run that is kept keeps it.
TEST_F(ChangeTakenBackTest, ChangesBesideTheRecordsAreTakenBackInTheirPlace) {
  const int32_t personal = 1;
  auto write = [&](RecordChangeSet& changes) {
    std::vector<char> record(kSubjectAt + 32, 0);
    std::memcpy(record.data() + kDivisionAt, &personal, sizeof personal);
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kScheduleType, &key, personal, nullptr, nullptr));
    std::memcpy(record.data(), &key, sizeof key);
    EXPECT_EQ(changes.Write(kScheduleType, record.data(), DWORD(record.size())), kRecordDone);
    return key;
  };
  for (bool kept : {false, true}) {
    std::vector<std::string> list = {"仕事"};
    RecKey before{}, after{};
    bool bothStoredWhenTakenBack = true;
    {
      RecordChangeSet changes;
      before = write(changes);
      list.push_back("誕生日");
      changes.OnTakeBack([&] {
        // After the record written after it, before the one written before it.
        bothStoredWhenTakenBack = false;
        EXPECT_TRUE(ReadStoredRecord(kScheduleType, after).empty());
        EXPECT_FALSE(ReadStoredRecord(kScheduleType, before).empty());
        list.pop_back();
      });
      after = write(changes);
      if (kept) changes.Commit();
    }
    EXPECT_EQ(list.size(), kept ? 2u : 1u) << kept;
    EXPECT_EQ(bothStoredWhenTakenBack, kept);
    for (const RecKey& key : {before, after}) EXPECT_EQ(ReadStoredRecord(kScheduleType, key).empty(), !kept) << kept;
  }
}

}  // namespace
