// The commit of addresses of a group server's division, logged in to the server: the user's
// "cancel" to the delete of a link, a history row or a picture ends the commit as cancelled,
// the record stays and the undo has nothing to bring back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "address/data/history_record.h"
#include "address/data/joint_name_record.h"
#include "address/data/joint_name_save.h"
#include "address/data/pending_change.h"
#include "address/data/picture_record.h"
#include "address_test_support.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "network/tests/library_with_server.h"
#include "platform/base/global_memory.h"
#include "stored_addresses.h"
#include "testsupport/scripted_responder.h"
#include "util/records/found_records.h"

namespace {

HGLOBAL BlockOfBytes(const std::vector<char>& bytes) {
  HGLOBAL block = GlobalAlloc(GHND, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

class ServerCommitTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
    division_ = GroupDivision();
    ASSERT_NE(division_, 0);
    for (const char* name : {"取引先", "協力会社"}) {
      AddressRecord record = Address(DWORD(division_), name);
      StoreAddress(&record);
    }
    LoadAll();
    ASSERT_EQ(LoadedRecords().size(), 2u);
  }
  void TearDown() override {
    ClearPendingChange();
    ForgetAddresses();
    LibraryWithServer::TearDown();
  }

  int division_ = 0;
};

TEST_F(ServerCommitTest, ACancelledDeleteOfALinkAHistoryRowOrAPictureEndsTheCommitCancelled) {
  const AddressRecord owner = LoadedRecords()[0];
  std::vector<char> link(kLinkRecordBytes, 0);
  uint16_t type = kAddressType;
  std::memcpy(link.data() + 8, &type, sizeof type);
  std::memcpy(link.data() + 10, &owner.key, sizeof owner.key);
  std::memcpy(link.data() + 18, &type, sizeof type);
  std::memcpy(link.data() + 20, &LoadedRecords()[1].key, sizeof owner.key);
  HistoryRecord row{};
  row.addressKey = owner.key;
  row.entryKind = kLogEntry;
  LogEntryBody log{};
  log.date = {2024, 4, 1};
  std::strcpy(log.item, "入社祝");
  SetLog(row, log);
  std::vector<char> picture(sizeof(PictureHead) + 10, 'j');
  PictureHead head{};
  head.addressKey = owner.key;
  head.kind = kJpegPicture;
  std::memcpy(picture.data(), &head, sizeof head);
  std::vector<char> pictures;
  AppendPackedPicture(&pictures, picture.data(), DWORD(picture.size()));
  PendingChange& pending = *GetPendingChange();
  pending.links = {kAddChange, 1, BlockOfBytes(link)};
  pending.history = {kAddChange, 1, BlockOf(std::vector<HistoryRecord>{row})};
  pending.pictures = {kAddChange, 1, BlockOfBytes(pictures)};
  ASSERT_EQ(CommitPendingChanges(1), kCommitDone);

  struct Case {
    const char* what;
    int16_t type;
  };
  // The link's delete asks; a history row and a picture follow the answer the last delete
  // question got.
  const Case cases[] = {{"link", kLinkType}, {"history row", kHistoryType}, {"picture", kPictureType}};
  ScriptedResponder boxes;
  boxes.Script({IDCANCEL});
  for (const Case& c : cases) {
    std::vector<RecordBytes> stored = FindAllRecords(c.type, RKEY_FND, nullptr);
    ASSERT_EQ(stored.size(), 1u) << c.what;
    std::vector<char> bytes(stored[0].begin(), stored[0].end());
    ClearPendingChange();
    if (c.type == kLinkType) {
      pending.links = {kDeleteChange, 1, BlockOfBytes(bytes)};
    } else if (c.type == kHistoryType) {
      HistoryRecord stored{};
      std::memcpy(&stored, bytes.data(), sizeof stored);
      pending.history = {kDeleteChange, 1, BlockOf(std::vector<HistoryRecord>{stored})};
    } else {
      std::vector<char> sequence;
      AppendPackedPicture(&sequence, bytes.data(), DWORD(bytes.size()));
      pending.pictures = {kDeleteChange, 1, BlockOfBytes(sequence)};
    }
    EXPECT_EQ(CommitPendingChanges(0), kCommitCancelled) << c.what;
    EXPECT_EQ(FindAllRecords(c.type, RKEY_FND, nullptr).size(), 1u) << c.what;
    // Nothing went, so the undo has nothing to bring back.
    EXPECT_EQ(UndoPendingChange(), kCommitDone) << c.what;
    EXPECT_EQ(FindAllRecords(c.type, RKEY_FND, nullptr), stored) << c.what;
  }
  EXPECT_EQ(boxes.asked().size(), 1u);
}

// The user's "cancel" to the delete of a joint-name record is told to the caller as such, not
// as a delete done: the record stays.
TEST_F(ServerCommitTest, ACancelledDeleteOfJointNamesIsReportedAndTheRecordStays) {
  const AddressRecord owner = LoadedRecords()[0];
  JointNameRecord names{};
  std::memcpy(&names.head.addressKey, &owner.key, sizeof owner.key);
  names.head.count = 1;
  std::strcpy(names.slots[0].name, "花子");
  JointNameStage& stage = *GetJointNameStage();
  const auto stageOf = [&](const JointNameRecord& record, int16_t mode) {
    stage = {BlockOf(std::vector<JointNameRecord>{record}), 1, mode};
  };
  stageOf(names, kWriteJointNames);
  ASSERT_EQ(SaveJointNameRecords(1, int32_t(JointNameRecordSize(1))), 1);
  std::vector<RecordBytes> stored = FindAllRecords(kJointNamesType, RKEY_FND, nullptr);
  ASSERT_EQ(stored.size(), 1u);
  std::memcpy(&names, stored[0].data(), std::min(stored[0].size(), sizeof names));

  ScriptedResponder boxes;
  boxes.Script({IDCANCEL});
  stageOf(names, kDeleteJointNames);
  EXPECT_EQ(SaveJointNameRecords(1, int32_t(JointNameRecordSize(1))), kJointNamesKept);
  EXPECT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(FindAllRecords(kJointNamesType, RKEY_FND, nullptr), stored);
  EXPECT_EQ(stage.block, HGLOBAL(0)) << "the staged block is freed";
}

}  // namespace
