// A registration is stored whole or not at all: with each write of the commit failing in turn,
// the group records and the division list stay as they were and the failure is reported; a
// group moved between local and server data keeps its record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/division_table.h"
#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "network/vrnnetdl/division_list.h"
#include "network/vrnnetdl/group_commit.h"
#include "network/vrnnetdl/tests/group_fixture.h"
#include "testsupport/write_faults.h"
#include "util/memo/memo_chain.h"
#include "util/memo/memo_record.h"
#include "util/record_change_set.h"

namespace {

constexpr char kUpdateFailed[] = "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの更新に失敗しました。";

RecKey KeyOf(const DivisionInf& entry) {
  RecKey key;
  std::memcpy(&key, entry.recordKey, sizeof key);
  return key;
}

// The number of folders under the root when they link forwards and backwards alike and no
// other memo is stored; -1 otherwise.
int TopFolders() {
  std::vector<char> root = ReadStoredRecord(kMemoType, RecKey{});
  if (root.size() < kMemoRecordSize) return -1;
  auto link = [](const std::vector<char>& memo, size_t offset) {
    RecKey key;
    std::memcpy(&key, memo.data() + offset, sizeof key);
    return key.word[1];
  };
  DWORD previous = 0;
  DWORD at = link(root, offsetof(MemoChain, next));
  int folders = 0;
  for (; at != 0 && folders < 100; ++folders) {
    std::vector<char> memo = ReadStoredRecord(kMemoType, RecKey{{0, at}});
    if (memo.size() < kMemoRecordSize || link(memo, offsetof(MemoChain, previous)) != previous) return -1;
    previous = at;
    at = link(memo, offsetof(MemoChain, next));
  }
  bool whole = at == 0 && link(root, offsetof(MemoChain, previous)) == previous &&
               GetDBRecCount(kMemoType, 0) == DWORD(folders + 1);
  return whole ? folders : -1;
}

// The division list with each local group's server key set to its own key: every translation
// of division numbers sets it so (also the record writes that put deleted data back after a
// failed commit), and a local group's server key means nothing else.
std::vector<DivisionInf> WithLocalServerKeys(std::vector<DivisionInf> entries) {
  for (DivisionInf& entry : entries)
    if (entry.serverNumber == 0) entry.serverKey = entry.key;
  return entries;
}

class GroupCommitTest : public GroupFileTest {
 protected:
  // The stored group record of every entry, by its name, without its update time and user.
  static std::map<std::string, std::vector<char>> Records() {
    std::map<std::string, std::vector<char>> records;
    for (const DivisionInf& entry : StoredGroups()) {
      std::vector<char> record = ReadStoredRecord(kDivisionType, KeyOf(entry));
      // A record put back is stamped anew by the data library, as every write is.
      if (record.size() == sizeof(DivisionRecord)) {
        std::memset(record.data() + offsetof(DivisionRecord, updateTime), 0, 2 * sizeof(int32_t));
      }
      records[entry.name] = record;
    }
    return records;
  }

  // Renames the first group, deletes the second, adds a third.
  static GroupRegistration Edits() {
    GroupRegistration r;
    r.lastKey = DWORD(Prefs()->divisionKeyCounter);
    r.entries = StoredGroups();
    r.openingCount = r.entries.size();
    r.states.assign(r.entries.size(), kEntryUnchanged);
    std::strcpy(r.entries[0].name, "営業部");
    r.states[0] = kEntryChanged;
    r.entries[1].state = kDeletedMark;
    r.states[1] = kEntryDeleted;
    DivisionInf added = Entry({.key = ++r.lastKey, .name = "企画"});
    r.entries.push_back(added);
    r.states.push_back(kEntryAdded);
    r.order = {2, 0};
    r.modified = true;
    return r;
  }

  // Commits the edits with each write to the group records, schedules and deletion records
  // failing in turn: each failure is reported and leaves the list and every record as before, until a try
  // stores them. The number of failed tries comes back.
  int FailEveryWrite(const std::function<GroupRegistration()>& edits) {
    const std::vector<DivisionInf> before = WithLocalServerKeys(StoredGroups());
    const auto recordsBefore = Records();
    const DWORD countBefore = GetDBRecCount(kDivisionType, 0);
    const DWORD schedulesBefore = GetDBRecCount(kScheduleType, 0);
    const int foldersBefore = TopFolders();
    int failed = 0;
    for (int failing = 1;; ++failing) {
      GroupRegistration r = edits();
      size_t asked = responder_.asked().size();
      bool stored;
      bool fired;
      {
        FailingWrite fault({"dvsn4", "scjl4", "delt4", "ntde4"}, failing);
        stored = CommitGroupRegistration(nullptr, r);
        fired = fault.Fired();
      }
      if (stored) {
        // Past the records and the list only the memo folders are left, each made or removed
        // whole: the chain under the root still holds together.
        EXPECT_GE(TopFolders(), foldersBefore - 1) << "write " << failing;
        return failed;
      }
      EXPECT_TRUE(fired) << "write " << failing;
      ++failed;
      // The data library may report the failed write first.
      EXPECT_GT(responder_.asked().size(), asked) << "write " << failing;
      if (responder_.asked().size() > asked) {
        EXPECT_EQ(responder_.asked().back().text, kUpdateFailed);
      }
      std::vector<DivisionInf> now = WithLocalServerKeys(StoredGroups());
      EXPECT_EQ(now.size(), before.size()) << "write " << failing;
      if (now.size() == before.size()) {
        EXPECT_EQ(std::memcmp(now.data(), before.data(), now.size() * sizeof(DivisionInf)), 0) << "write " << failing;
      }
      EXPECT_EQ(Records(), recordsBefore) << "write " << failing;
      EXPECT_EQ(GetDBRecCount(kDivisionType, 0), countBefore) << "write " << failing;
      EXPECT_EQ(GetDBRecCount(kScheduleType, 0), schedulesBefore) << "write " << failing;
      EXPECT_EQ(TopFolders(), foldersBefore) << "write " << failing;
      if (failing > 200) {
        ADD_FAILURE() << "never stored";
        return failed;
      }
    }
  }
};

TEST_F(GroupCommitTest, EveryFailingWriteLeavesTheGroupsAsTheyWere) {
  RegisterGroups({Entry({.key = 0, .name = "営業", .update = "kousin"}), Entry({.key = 0, .name = "経理"})});
  const std::vector<DivisionInf> before = StoredGroups();
  ASSERT_EQ(before.size(), 2u);
  const int foldersBefore = TopFolders();
  ASSERT_GE(foldersBefore, 2);
  int failed = FailEveryWrite(Edits);
  EXPECT_GE(failed, 3) << "a rewrite, a rewrite with the deleted mark and a new record";
  // The try that stores the groups is the one whose failing write is the first past the records
  // and the list: the deletion record of 経理's folder. A deletion that cannot be recorded is not
  // made, so that folder stays whole beside 企画's new one.
  EXPECT_EQ(TopFolders(), foldersBefore + 1) << "企画's folder made, 経理's kept";

  std::vector<DivisionInf> after = StoredGroups();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_STREQ(after[0].name, "企画");
  EXPECT_STREQ(after[1].name, "営業部");
  EXPECT_EQ(after[0].onServer, 1);
  std::vector<char> renamed = ReadStoredRecord(kDivisionType, KeyOf(after[1]));
  ASSERT_EQ(renamed.size(), sizeof(DivisionRecord));
  EXPECT_STREQ(reinterpret_cast<const DivisionRecord*>(renamed.data())->name, "営業部");
  // The deleted group's record stays, marked deleted.
  std::vector<char> deleted = ReadStoredRecord(kDivisionType, KeyOf(before[1]));
  ASSERT_EQ(deleted.size(), sizeof(DivisionRecord));
  EXPECT_EQ(reinterpret_cast<const DivisionRecord*>(deleted.data())->state, kDeletedMark);
}

// A schedule of the division, written.
RecKey WriteSchedule(DWORD division, const char* subject) {
  std::vector<BYTE> record(100, 0);
  RecKey key{};
  EXPECT_TRUE(MakeNewRecKey(kScheduleType, &key, int(division), nullptr, nullptr));
  std::memcpy(record.data(), &key, sizeof key);
  std::memcpy(record.data() + 10, &division, sizeof division);
  std::strcpy(reinterpret_cast<char*>(record.data()) + 90, subject);
  EXPECT_EQ(WriteDBRecord(kScheduleType, record.data(), DWORD(record.size())), kRecordDone);
  std::memcpy(&key, record.data(), sizeof key);
  return key;
}

TEST_F(GroupCommitTest, InitialisingAGroupDeletesItsDataOnlyWhenEverythingIsStored) {
  RegisterGroups({Entry({.key = 0, .name = "営業"}), Entry({.key = 0, .name = "経理"})});
  const std::vector<DivisionInf> groups = StoredGroups();
  RecKey first = WriteSchedule(groups[0].key, "朝会");
  RecKey second = WriteSchedule(groups[0].key, "夕会");
  RecKey other = WriteSchedule(groups[1].key, "締め");
  auto initialise = [] {
    GroupRegistration r;
    r.lastKey = DWORD(Prefs()->divisionKeyCounter);
    r.entries = StoredGroups();
    r.openingCount = r.entries.size();
    r.states = {kEntryInitialise, kEntryUnchanged};
    r.entries[0].state = kInitialisedMark;
    r.order = {1};
    r.modified = true;
    return r;
  };
  struct Case {
    int answer;
    std::vector<std::string> listed;
    bool dataKept;
  };
  for (const Case& c : {Case{IDNO, {"経理", "営業"}, true}, Case{IDYES, {"経理"}, false}}) {
    SCOPED_TRACE(c.answer == IDYES ? "yes" : "no");
    if (c.answer == IDYES) {
      // Yes is the question's first button. Every failing write of the deletion puts every
      // schedule back.
      EXPECT_GE(FailEveryWrite(initialise), 3) << "two deletions and the group's record";
    } else {
      responder_.Script({IDNO});
      GroupRegistration r = initialise();
      ASSERT_TRUE(CommitGroupRegistration(nullptr, r));
    }
    std::vector<std::string> listed;
    for (const DivisionInf& entry : StoredGroups()) listed.push_back(entry.name);
    EXPECT_EQ(listed, c.listed) << "declined, the group goes to the end of the list";
    EXPECT_EQ(!ReadStoredRecord(kScheduleType, first).empty(), c.dataKept);
    EXPECT_EQ(!ReadStoredRecord(kScheduleType, second).empty(), c.dataKept);
    EXPECT_FALSE(ReadStoredRecord(kScheduleType, other).empty()) << "another group's data stays";
    if (c.answer == IDNO) {
      // The next registration starts from the list as it now stands.
      std::vector<DivisionInf> now = StoredGroups();
      SetGroups({now[1], now[0]}, Prefs()->divisionKeyCounter);
    }
  }
}

TEST_F(GroupCommitTest, AGroupMovedFromItsServerToLocalKeepsItsRecord) {
  RegisterGroups({Entry({.key = 0, .name = "本社組", .server = 77})});
  std::vector<DivisionInf> before = StoredGroups();
  ASSERT_EQ(before.size(), 1u);
  before[0].serverKey = 4242;  // the server's own number of the group, kept by the entry
  SetGroups(before, int32_t(before[0].key));
  auto toLocal = [] {
    GroupRegistration r;
    r.lastKey = DWORD(Prefs()->divisionKeyCounter);
    r.entries = StoredGroups();
    r.openingCount = 1;
    r.states = {kEntryChanged};
    r.entries[0].serverNumber = 0;
    r.order = {0};
    r.modified = true;
    return r;
  };
  EXPECT_GE(FailEveryWrite(toLocal), 2) << "the record written under its new key, the old one deleted";
  std::vector<DivisionInf> after = StoredGroups();
  ASSERT_EQ(after.size(), 1u);
  DWORD server = after[0].serverNumber;
  EXPECT_EQ(server, 0u);
  EXPECT_NE(std::memcmp(after[0].recordKey, before[0].recordKey, 8), 0) << "a new local key";
  EXPECT_TRUE(ReadStoredRecord(kDivisionType, KeyOf(before[0])).empty());
  std::vector<char> record = ReadStoredRecord(kDivisionType, KeyOf(after[0]));
  ASSERT_EQ(record.size(), sizeof(DivisionRecord));
  const auto* moved = reinterpret_cast<const DivisionRecord*>(record.data());
  EXPECT_STREQ(moved->name, "本社組");
  DWORD movedServer = moved->serverNumber, movedValue = moved->serverDivision;
  EXPECT_EQ(movedServer, 0u);
  EXPECT_EQ(movedValue, 4242u) << "its server value comes from the entry";
}

TEST_F(GroupCommitTest, AFolderThatCannotBeMadeWholeIsNotMadeAtAll) {
  int folders = TopFolders();
  for (int failing = 1;; ++failing) {
    std::string name = "班" + std::to_string(failing);
    bool fired;
    {
      FailingWrite fault({"memo4"}, failing);
      RegisterGroups({Entry({.key = 0, .name = name.c_str()})});
      fired = fault.Fired();
    }
    ASSERT_FALSE(HasFatalFailure()) << "the group is stored whatever its folder";
    int now = TopFolders();
    ASSERT_GE(now, folders) << "write " << failing;
    EXPECT_LE(now, folders + 1) << "write " << failing;
    folders = now;
    if (!fired) break;
  }
}

TEST_F(GroupCommitTest, ANewPasswordIsStoredWhereverItsFieldDiffers) {
  // Derived fields that agree up to a zero byte and differ after it.
  const char before[10] = {char(0xFF), 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x01};
  const char after[10] = {char(0xFF), 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x02};
  DivisionInf group = Entry({.key = 0, .name = "営業"});
  group.value58 = 1;
  std::memcpy(group.text60, before, sizeof before);
  RegisterGroups({group});
  GroupRegistration r;
  r.lastKey = DWORD(Prefs()->divisionKeyCounter);
  r.entries = StoredGroups();
  r.openingCount = 1;
  r.states = {kEntryChanged};
  std::memcpy(r.entries[0].text60, after, sizeof after);
  r.order = {0};
  r.modified = true;
  ASSERT_TRUE(CommitGroupRegistration(nullptr, r));
  std::vector<DivisionInf> stored = StoredGroups();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(std::memcmp(stored[0].text60, after, sizeof after), 0);
  std::vector<char> record = ReadStoredRecord(kDivisionType, KeyOf(stored[0]));
  ASSERT_EQ(record.size(), sizeof(DivisionRecord));
  EXPECT_EQ(std::memcmp(record.data() + offsetof(DivisionRecord, text56), after, sizeof after), 0);
}

TEST_F(GroupCommitTest, OkWithoutChangesWritesNothing) {
  RegisterGroups({Entry({.key = 0, .name = "営業"})});
  const std::vector<DivisionInf> before = StoredGroups();
  GroupRegistration r;
  r.entries = before;
  r.states.assign(before.size(), kEntryUnchanged);
  r.openingCount = before.size();
  FailingWrite fault({"dvsn4", "memo4", "tree4"}, 1);
  EXPECT_TRUE(CommitGroupRegistration(nullptr, r));
  EXPECT_FALSE(fault.Fired());
  EXPECT_EQ(std::memcmp(StoredGroups().data(), before.data(), sizeof(DivisionInf)), 0);
}

}  // namespace
