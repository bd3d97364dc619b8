// Whether a memo may be changed, beside a test group server: a memo of the connected server's
// group is locked on the server before the host is asked for the group, and given back when
// the change is over or the host refuses; a memo the server does not know is not changed, nor
// a division root, nor a memo of a server that is not connected; local memos need no server.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "memo/records/memo_change_lock.h"
#include "memo/tests/records/memo_file.h"
#include "testsupport/library_with_server.h"
#include "testsupport/scripted_responder.h"

namespace {

// The division list of the open file, as the memo records' tests fill it.
struct Lister : MemoFileTest {
  using MemoFileTest::ListGroupDivision;
};

class MemoChangeLockTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    ASSERT_EQ(LogIn(), (std::vector<int>{201, 1000, 200}));
    group_ = GroupDivision();
    ASSERT_NE(group_, 0);
    ASSERT_EQ(GetServerkeyFromDivision(group_), GetCurrentServerID());
  }
  // A memo head of the division under some folder.
  static MemoRecord Head(int32_t division, bool withOwner = true) {
    MemoRecord memo = MemoRecord::New();
    RecKey key{};
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &key, division, nullptr, nullptr));
    memo.SetLink(0, key);
    memo.chain().division = division;
    memo.chain().flag = kMemoLevelMemo;
    std::strcpy(memo.chain().title, "共有ﾒﾓ");
    if (withOwner) memo.SetLink(offsetof(MemoChain, owner), RecKey{{0, 1}});
    return memo;
  }
  // The same written through the data library: a memo of the server's group goes to the
  // server as well.
  static MemoRecord Memo(int32_t division) {
    std::vector<BYTE> bytes = Head(division).bytes();
    EXPECT_EQ(WriteDBRecord(kMemoType, bytes.data(), DWORD(bytes.size())), kRecordDone);
    return MemoRecord::Of(bytes.data(), bytes.size());
  }
  size_t Requests() const { return ReceivedOf(Received::Kind::kHeader).size(); }

  int32_t group_ = 0;
  ScriptedResponder boxes_;
};

TEST_F(MemoChangeLockTest, AServerMemoIsLockedBeforeTheGroupIsConfirmedAndGivenBackAfter) {
  MemoRecord shared = Memo(group_);
  // The server numbered it: its key is in the first word.
  ASSERT_NE(shared.key().word[0], 0u);
  std::vector<int32_t> asked;
  bool answer = true;
  auto confirm = [&](int32_t division) {
    asked.push_back(division);
    return answer;
  };
  MemoChangeLock lock;
  size_t before = Requests();
  EXPECT_EQ(lock.Take(shared, confirm), 1);
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(Requests(), before + 1) << "the lock went to the server";
  EXPECT_EQ(asked, std::vector<int32_t>{group_});
  lock.Release();
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(Requests(), before + 2) << "and was given back";
  // The host refuses the group: the lock taken is given back at once.
  answer = false;
  EXPECT_EQ(lock.Take(shared, confirm), 0);
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(Requests(), before + 4);
  // A memo the server does not know cannot be locked; the host is not asked.
  MemoRecord unknown = shared;
  RecKey key = unknown.key();
  key.word[0] = MakeRecKeyWord(0x7FFF0, DWORD(GetCurrentServerID()));
  unknown.SetLink(0, key);
  answer = true;
  asked.clear();
  EXPECT_EQ(lock.Take(unknown, confirm), 0);
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(asked.empty());
  // A lock held is given back when the next memo is taken, and at the end.
  {
    MemoChangeLock scoped;
    before = Requests();
    EXPECT_EQ(scoped.Take(shared, confirm), 1);
    EXPECT_EQ(scoped.Take(shared, confirm), 1);
    EXPECT_EQ(Requests(), before + 3);
  }
  EXPECT_EQ(Requests(), before + 4);
}

TEST_F(MemoChangeLockTest, LocalMemosNeedNoServerAndRootsAreNeverChanged) {
  std::vector<int32_t> asked;
  auto confirm = [&](int32_t division) {
    asked.push_back(division);
    return division != 8;
  };
  Lister::ListGroupDivision(7, 0, "ﾛｰｶﾙ");
  Lister::ListGroupDivision(8, 0, "閉");
  Lister::ListGroupDivision(11, GetCurrentServerID() + 1, "他社");
  struct Case {
    const char* name;
    int32_t division;
    bool owner;
    int result;
    bool asks;
  } cases[] = {
      {"personal", 1, true, 1, false},
      {"company", 2, true, 1, false},
      {"shop names", 0xFFFFFF, true, 1, false},
      {"a local group the host confirms", 7, true, 1, true},
      {"a local group the host refuses", 8, true, 0, true},
      {"a division root", 1, false, 0, false},
      {"the server's group's root", group_, false, 0, false},
      {"a group of a server not connected", 11, true, 0, false},
  };
  for (const Case& c : cases) {
    MemoRecord memo = Head(c.division, c.owner);
    asked.clear();
    size_t before = Requests();
    MemoChangeLock lock;
    EXPECT_EQ(lock.Take(memo, confirm), c.result) << c.name;
    EXPECT_EQ(!asked.empty(), c.asks) << c.name;
    EXPECT_FALSE(lock.held()) << c.name;
    EXPECT_EQ(Requests(), before) << c.name;
  }
  // Without a key.
  MemoChangeLock lock;
  EXPECT_EQ(lock.Take(MemoRecord::New(), confirm), 0);
}

}  // namespace
