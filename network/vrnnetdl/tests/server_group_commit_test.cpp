// A registration that adds and renames groups of the server logged in to stores them on the
// server and in the file; a server that refuses the write leaves the groups as they were and
// the user is told.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/record_read.h"
#include "data/store/server_login.h"
#include "network/vrnnetdl/group_commit.h"
#include "platform/base/global_memory.h"
#include "testsupport/library_with_server.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/test_server_record.h"
#include "util/record_change_set.h"

namespace {

constexpr const char* kGroup = kTestGroup;
constexpr char kUpdateFailed[] = "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの更新に失敗しました。";

std::vector<DivisionInf> StoredGroups() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  std::vector<DivisionInf> entries(prefs->divisionCount);
  if (!entries.empty()) {
    std::memcpy(entries.data(), GlobalLock(prefs->divisions), entries.size() * sizeof(DivisionInf));
    GlobalUnlock(prefs->divisions);
  }
  return entries;
}

const DivisionInf* Named(const std::vector<DivisionInf>& entries, const char* name) {
  for (const DivisionInf& e : entries)
    if (std::strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

RecKey RecordKeyOf(const DivisionInf& entry) {
  RecKey key;
  std::memcpy(&key, entry.recordKey, sizeof key);
  return key;
}

// The name of the server's copy of a group record, empty when the server has none.
std::string ServerName(const DivisionInf& entry) {
  RecKey own = RecordKeyOf(entry);
  RecKey key{{0, (own.word[0] != 0 ? own.word[0] : own.word[1]) & 0x00FFFFFF}};
  HGLOBAL block = ReadServerRecord(kDivisionType, &key, nullptr);
  if (block == 0) return {};
  std::string name;
  if (GlobalSize(block) >= sizeof(DivisionRecord)) {
    const auto* record = static_cast<const DivisionRecord*>(GlobalLock(block));
    name.assign(record->name, strnlen(record->name, sizeof record->name));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return name;
}

// The data library as the main program starts it, TCP/IP chosen, a new data file open and
// logged in to a test group server that holds one group.
class ServerGroupCommitTest : public LibraryWithServer {
 protected:
  void SetUp() override {
    LibraryWithServer::SetUp();
    if (HasFatalFailure()) return;
    LogIn();
    ASSERT_NE(GetCurrentServerID(), 0);
    ASSERT_NE(Named(StoredGroups(), kGroup), nullptr);
  }
  void TearDown() override {
    LogoutServer("taro", "pw", kTestServer, nullptr);
    LibraryWithServer::TearDown();
  }

  // Renames the server's group and adds a second one on the same server.
  static GroupRegistration RenameAndAdd() {
    GroupRegistration r;
    r.lastKey = DWORD(static_cast<DataPrefs*>(GetDataPrefsPtr())->divisionKeyCounter);
    r.entries = StoredGroups();
    r.openingCount = r.entries.size();
    r.states.assign(r.entries.size(), kEntryUnchanged);
    for (size_t i = 0; i < r.entries.size(); ++i) {
      r.order.push_back(int(i));
      if (std::strcmp(r.entries[i].name, kGroup) == 0) {
        std::strcpy(r.entries[i].name, "営業部");
        r.states[i] = kEntryChanged;
      }
    }
    DivisionInf added{};
    added.key = ++r.lastKey;
    std::strcpy(added.name, "開発");
    added.serverNumber = DWORD(GetCurrentServerID());
    r.order.push_back(int(r.entries.size()));
    r.entries.push_back(added);
    r.states.push_back(kEntryAdded);
    r.modified = true;
    return r;
  }

  ScriptedResponder responder_;
};

TEST_F(ServerGroupCommitTest, AddedAndRenamedGroupsAreStoredOnTheServer) {
  int before = server->RecordCount(kDivisionType);
  GroupRegistration r = RenameAndAdd();
  ASSERT_TRUE(CommitGroupRegistration(nullptr, r));
  EXPECT_TRUE(responder_.asked().empty());
  EXPECT_EQ(server->RecordCount(kDivisionType), before + 1);

  std::vector<DivisionInf> stored = StoredGroups();
  EXPECT_EQ(Named(stored, kGroup), nullptr);
  const DivisionInf* renamed = Named(stored, "営業部");
  const DivisionInf* added = Named(stored, "開発");
  ASSERT_NE(renamed, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(ServerName(*renamed), "営業部");
  EXPECT_EQ(ServerName(*added), "開発");
  // It takes the value its server gave it.
  EXPECT_NE(added->serverKey, 0u);
  RecKey addedKey = RecordKeyOf(*added);
  EXPECT_EQ((addedKey.word[0] != 0 ? addedKey.word[0] : addedKey.word[1]) >> 24, DWORD(GetCurrentServerID()));
  // The file holds the added group's record under the key the server gave it.
  EXPECT_FALSE(ReadStoredRecord(kDivisionType, addedKey).empty());
}

TEST_F(ServerGroupCommitTest, AWriteTheServerRefusesLeavesTheGroupsAsTheyWere) {
  std::vector<DivisionInf> before = StoredGroups();
  int count = server->RecordCount(kDivisionType);
  ServerFault fault;
  fault.kind = ServerFault::Kind::kErrorStatus;
  fault.phase = ServerFault::Phase::kWriteAnswer;
  fault.status = -1;
  server->SetFault(fault);
  responder_.Script({IDOK, IDOK, IDOK, IDOK});

  GroupRegistration r = RenameAndAdd();
  EXPECT_FALSE(CommitGroupRegistration(nullptr, r));
  server->SetFault(ServerFault{});
  bool told = false;
  for (const auto& asked : responder_.asked()) told = told || asked.text == kUpdateFailed;
  EXPECT_TRUE(told);
  EXPECT_EQ(server->RecordCount(kDivisionType), count);
  std::vector<DivisionInf> after = StoredGroups();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(DivisionInf)), 0);
  const DivisionInf* group = Named(after, kGroup);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ServerName(*group), kGroup);
}

}  // namespace
