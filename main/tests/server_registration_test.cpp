// Records made in a server's group while logged out are registered on the server at the next
// log-in: each moves to a key of the server, and the links between them, the joint names of an
// address and the entries of a repeat master follow the new keys; every link of the file is
// checked afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/server_login.h"
#include "main/server_registration.h"
#include "platform/base/global_memory.h"
#include "testsupport/library_with_server.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/test_server_record.h"
#include "util/memo/memo_chain.h"
#include "util/memo/memo_record.h"
#include "util/records/found_records.h"

namespace {

constexpr size_t kAddressSize = 2468;  // as the record calls take it, unpacked
constexpr size_t kJointNamesSize = 94;
constexpr size_t kLinkSize = 296;
constexpr size_t kRepeatSize = 183;

RecKey KeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 0); }
bool Same(const RecKey& a, const RecKey& b) { return a.word[0] == b.word[0] && a.word[1] == b.word[1]; }
bool OnServer(const RecKey& key) { return ((key.word[0] != 0 ? key.word[0] : key.word[1]) >> 24) != 0; }

RecordBytes Written(int type, RecordBytes record) {
  EXPECT_EQ(WriteDBRecord(int16_t(type), record.data(), DWORD(record.size())), kRecordDone) << type;
  return record;
}

RecordBytes Owned(int type, size_t size, int division, size_t divisionAt) {
  RecordBytes record(size, 0);
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(int16_t(type), &key, division, nullptr, nullptr));
  std::memcpy(record.data(), &key, sizeof key);
  std::memcpy(record.data() + divisionAt, &division, sizeof division);
  return record;
}

// The top level of the memo tree from the root's first link, each step checked against the
// previous one.
std::vector<RecKey> TopLevelMemos() {
  std::vector<RecKey> walked;
  RecordBytes root = ReadRecord(kMemoType, RecKey{});
  if (root.empty()) return walked;
  RecKey previous{};
  for (RecKey at = FieldAt<RecKey>(root, offsetof(MemoChain, next)); at.word[0] != 0 || at.word[1] != 0;) {
    RecordBytes memo = ReadRecord(kMemoType, at);
    if (memo.empty() || walked.size() > 100) break;
    EXPECT_TRUE(Same(FieldAt<RecKey>(memo, offsetof(MemoChain, previous)), previous)) << "the chain runs both ways";
    walked.push_back(at);
    previous = at;
    at = FieldAt<RecKey>(memo, offsetof(MemoChain, next));
  }
  EXPECT_TRUE(Same(FieldAt<RecKey>(root, offsetof(MemoChain, previous)), previous)) << "the root's last link ends the chain";
  return walked;
}

RecordBytes Link(int16_t fromType, const RecKey& from, int16_t toType, const RecKey& to) {
  RecordBytes link(kLinkSize, 0);
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(kLinkType, &key, 0, &from, &to));
  std::memcpy(link.data(), &key, sizeof key);
  std::memcpy(link.data() + 8, &fromType, 2);
  std::memcpy(link.data() + 10, &from, 8);
  std::memcpy(link.data() + 18, &toType, 2);
  std::memcpy(link.data() + 20, &to, 8);
  return link;
}

// The data library as the main program starts it, TCP/IP chosen, a new data file open, and a
// test group server in the same process holding the group.
using ServerRegistrationTest = LibraryWithServer;

TEST_F(ServerRegistrationTest, RecordsMadeWhileLoggedOutMoveToTheServerWithWhatRefersToThem) {
  ScriptedResponder responder;
  LogIn();
  int division = GroupDivision();
  ASSERT_NE(division, 0);
  ASSERT_TRUE(LogoutServer("taro", "pw", kTestServer, nullptr));
  EXPECT_FALSE(HasUnregisteredRecords());

  // Made while logged out, each answered "keep it locally".
  RecordBytes master = Owned(kRepeatType, kRepeatSize, division, 12);
  master = Written(kRepeatType, master);
  RecordBytes schedule = Schedule(division, "週例会");
  std::memcpy(schedule.data() + 40, master.data(), 8);
  schedule = Written(kScheduleType, schedule);
  RecordBytes address = Written(kAddressType, Owned(kAddressType, kAddressSize, division, 10));
  RecordBytes joint(kJointNamesSize, 0);
  RecKey jointKey{};
  RecKey addressKey = KeyOf(address);
  ASSERT_TRUE(MakeNewRecKey(kJointNamesType, &jointKey, 0, &addressKey, nullptr));
  std::memcpy(joint.data(), &jointKey, 8);
  std::memcpy(joint.data() + 8, &addressKey, 8);
  joint = Written(kJointNamesType, joint);
  // A memo in the group's folder.
  ASSERT_NE(U_GetRootRecordKey(division, 1), 0u);
  RecordBytes memo = Owned(kMemoType, kMemoRecordSize, division, 10);
  std::strcpy(reinterpret_cast<MemoChain*>(memo.data())->title, "議事録");
  ASSERT_EQ(U_SetOwnerKey(memo.data(), 0, 0), 1);
  memo = Written(kMemoType, memo);
  U_UpdateMemoChainInfo(memo.data());
  Written(kLinkType, Link(kScheduleType, KeyOf(schedule), kAddressType, addressKey));
  Written(kLinkType, Link(kAddressType, addressKey, kScheduleType, KeyOf(schedule)));
  for (const RecordBytes* r : {&master, &schedule, &address}) ASSERT_FALSE(OnServer(KeyOf(*r)));
  std::vector<RecKey> topLevel = TopLevelMemos();
  ASSERT_FALSE(topLevel.empty());

  LogIn();
  ASSERT_TRUE(HasUnregisteredRecords());
  std::vector<int> counts;
  int failed = RegisterLocalRecords([&](int n) { counts.push_back(n); });
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), int(counts.size()));
  // What could not be registered stays local, is said so, and is offered again next time.
  int local = 0;
  for (int type : {kRepeatType, kScheduleType, kAddressType, kMemoType}) {
    for (const RecordBytes& r : FindAllRecords(int16_t(type), RKEY_FND, nullptr)) {
      if (type != kMemoType || FieldAt<int32_t>(r, 10) == division) local += OnServer(KeyOf(r)) ? 0 : 1;
    }
  }
  EXPECT_EQ(failed, local);
  EXPECT_EQ(HasUnregisteredRecords(), failed > 0);

  // Nothing of the group is left under a local key.
  EXPECT_TRUE(ReadRecord(kRepeatType, KeyOf(master)).empty());
  EXPECT_TRUE(ReadRecord(kScheduleType, KeyOf(schedule)).empty());
  EXPECT_TRUE(ReadRecord(kAddressType, addressKey).empty());

  std::vector<RecordBytes> schedules = FindAllRecords(kScheduleType, RKEY_FND, nullptr);
  ASSERT_EQ(schedules.size(), 1u);
  RecKey newSchedule = KeyOf(schedules[0]);
  EXPECT_TRUE(OnServer(newSchedule));
  std::vector<RecordBytes> masters = FindAllRecords(kRepeatType, RKEY_FND, nullptr);
  ASSERT_EQ(masters.size(), 1u);
  EXPECT_TRUE(OnServer(KeyOf(masters[0])));
  EXPECT_TRUE(Same(FieldAt<RecKey>(schedules[0], 40), KeyOf(masters[0]))) << "the entry follows its master";
  std::vector<RecordBytes> addresses = FindAllRecords(kAddressType, RKEY_FND, nullptr);
  ASSERT_EQ(addresses.size(), 1u);
  RecKey newAddress = KeyOf(addresses[0]);
  EXPECT_TRUE(OnServer(newAddress));
  std::vector<RecordBytes> joints = FindAllRecords(kJointNamesType, RKEY_FND, nullptr);
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_TRUE(Same(FieldAt<RecKey>(joints[0], 8), newAddress)) << "the joint names follow their address";

  // The memo and its folder moved together: every link of the memo chain names a memo that is
  // there, and the memo hangs under its folder.
  std::vector<RecordBytes> memos = FindAllRecords(kMemoType, RKEY_FND, nullptr);
  const RecordBytes* moved = nullptr;
  for (const RecordBytes& m : memos) {
    const auto* chain = reinterpret_cast<const MemoChain*>(m.data());
    if (std::strcmp(chain->title, "議事録") == 0) moved = &m;
    for (size_t at : {offsetof(MemoChain, next), offsetof(MemoChain, previous), offsetof(MemoChain, firstChild),
                      offsetof(MemoChain, lastChild), offsetof(MemoChain, owner)}) {
      RecKey linked = FieldAt<RecKey>(m, at);
      if (linked.word[1] != 0) EXPECT_FALSE(ReadRecord(kMemoType, linked).empty()) << chain->title << " at " << at;
    }
  }
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(OnServer(KeyOf(*moved))) << "the memo is registered on the server";
  EXPECT_TRUE(OnServer(FieldAt<RecKey>(*moved, offsetof(MemoChain, owner)))) << "and its folder with it";
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(HasUnregisteredRecords());
  RecordBytes folder = ReadRecord(kMemoType, FieldAt<RecKey>(*moved, offsetof(MemoChain, owner)));
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(Same(FieldAt<RecKey>(folder, offsetof(MemoChain, firstChild)), KeyOf(*moved)));
  EXPECT_TRUE(Same(FieldAt<RecKey>(folder, offsetof(MemoChain, lastChild)), KeyOf(*moved)));
  // The top level keeps every memo it had, in a chain that holds.
  std::vector<RecKey> after = TopLevelMemos();
  EXPECT_EQ(after.size(), topLevel.size());
  for (const RecKey& key : topLevel) {
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const RecKey& k) { return Same(k, key); }))
        << "top-level memo " << key.word[1];
  }

  // Every link of the file joins two records that are there, and these two join the moved ones.
  std::vector<RecordBytes> links = FindAllRecords(kLinkType, RKEY_FND, nullptr);
  ASSERT_EQ(links.size(), 2u);
  for (const RecordBytes& link : links) {
    for (size_t end : {size_t(8), size_t(18)}) {
      int16_t type = FieldAt<int16_t>(link, end);
      EXPECT_FALSE(ReadRecord(type, FieldAt<RecKey>(link, end + 2)).empty()) << "link end of type " << type;
    }
  }
  bool forward = false, backward = false;
  for (const RecordBytes& link : links) {
    forward = forward || (Same(FieldAt<RecKey>(link, 10), newSchedule) && Same(FieldAt<RecKey>(link, 20), newAddress));
    backward = backward || (Same(FieldAt<RecKey>(link, 10), newAddress) && Same(FieldAt<RecKey>(link, 20), newSchedule));
  }
  EXPECT_TRUE(forward);
  EXPECT_TRUE(backward);
}

}  // namespace
