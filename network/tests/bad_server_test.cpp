// A group server that misbehaves (closes in the middle of a block, lies about a length, answers
// past the time-out, answers with an error status) gives the data library's caller a clean
// error, and nothing the data file already holds is lost.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/net_client.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/settings/registry_roots.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/server_login.h"
#include "data/store/server_sync.h"
#include "network/tests/group_server/group_server.h"
#include "platform/base/global_memory.h"
#include "platform/base/registry.h"
#include "testsupport/scratch_folder.h"

namespace {

const char kServer[] = "営業部ｻｰﾊﾞ";
const char kGroup[] = "営業";
// Every exchange with the server waits this long at most.
constexpr DWORD kTimeOutMs = 400;

std::mutex CodesLock;
std::vector<int> Codes;

void OnStatus(int code, void*) {
  std::lock_guard<std::mutex> hold(CodesLock);
  Codes.push_back(code);
}

std::vector<int> TakeCodes() {
  std::lock_guard<std::mutex> hold(CodesLock);
  std::vector<int> taken;
  taken.swap(Codes);
  return taken;
}

using Bytes = std::vector<BYTE>;

class BadServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GroupServerOptions options;
    options.groups = {kGroup};
    server = std::make_unique<GroupServer>(options);
    ASSERT_TRUE(server->Start());
    char location[260];
    MakePrefsPath("VRN2000.INI", 1, location);
    RegKeyWriteInt("製品情報", "ﾌﾟﾛﾄｺﾙ", 0, location, TRUE);
    ASSERT_TRUE(InitDBFile(0)) << GetFileError();
    ASSERT_TRUE(IsNetworkEnable());
    ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100));
    ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1);
    FileServerRecord();
    LoginServer(0, "taro", "pw", kServer, OnStatus, nullptr);
    ASSERT_EQ(TakeCodes(), (std::vector<int>{201, 1000, 200}));
    local = Schedule(1, "個人の予定");
    ASSERT_EQ(WriteDBRecord(kScheduleType, local.data(), static_cast<DWORD>(local.size())), 1);
    shared = Schedule(GroupDivision(), "共有の予定");
    ASSERT_EQ(WriteDBRecord(kScheduleType, shared.data(), static_cast<DWORD>(shared.size())), 1);
    TakeCodes();
  }
  void TearDown() override {
    CloseDBFile(kAllTypes, 1, 0, 0, 0);
    TerminateDBFile();
    server->Stop();
  }
  // The server as an earlier search filed it, with a short time-out for every exchange.
  void FileServerRecord() {
    std::string path = std::string(PrefsRegistryRoot()) + "\\Network\\Vrn\\Client\\BroadcastRepliedServer\\" + kServer;
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
    DWORD port = server->dataPort(), timeout = kTimeOutMs, address = 0x0100007F;
    RegSetValueExA(key, "ServerName", 0, REG_SZ, reinterpret_cast<const BYTE*>("VRNSRV"), 6);
    RegSetValueExA(key, "Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), 4);
    RegSetValueExA(key, "TimeOut", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&timeout), 4);
    RegSetValueExA(key, "IPaddr", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&address), 4);
    RegCloseKey(key);
  }
  // The division the server's group became, marked to be synchronised.
  static int GroupDivision() {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
    int key = 0;
    for (int i = 0; i < prefs->divisionCount; ++i)
      if (std::strcmp(entries[i].name, kGroup) == 0) {
        entries[i].onServer = 1;
        key = static_cast<int>(entries[i].key);
      }
    GlobalUnlock(prefs->divisions);
    return key;
  }
  static int DivisionCount() { return static_cast<const DataPrefs*>(GetDataPrefsPtr())->divisionCount; }
  // A schedule of the division, with a new key.
  static Bytes Schedule(int division, const std::string& subject) {
    Bytes record(92 + subject.size() + 1, 0);
    RecKey key{};
    MakeNewRecKey(kScheduleType, &key, division, nullptr, nullptr);
    std::memcpy(record.data(), &key, sizeof key);
    std::memcpy(record.data() + 10, &division, sizeof division);
    std::memcpy(record.data() + 90, subject.c_str(), subject.size() + 1);
    return record;
  }
  // The stored schedule of that key, or empty.
  static Bytes Stored(const Bytes& record) {
    RecKey key;
    std::memcpy(&key, record.data(), sizeof key);
    HGLOBAL block = ReadDBRecord(kScheduleType, &key);
    if (block == 0) return {};
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
    Bytes stored(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return stored;
  }
  static std::string Subject(const Bytes& record) {
    return record.size() > 90 ? std::string(reinterpret_cast<const char*>(record.data()) + 90) : "";
  }

  ScratchFolder scratch;
  std::unique_ptr<GroupServer> server;
  Bytes local, shared;
};

TEST_F(BadServerTest, EachMisbehaviourIsACleanErrorAndTheFileKeepsWhatItHeld) {
  using Kind = ServerFault::Kind;
  using Phase = ServerFault::Phase;
  struct Case {
    const char* what;
    ServerFault fault;
    bool write;  // the operation: a write to the server's group, else a synchronisation
    int error;
  } cases[] = {
      {"closes in the middle of a block", {Kind::kCloseMidBlock, Phase::kSyncStream, 0, 0, 0}, false, -22},
      {"lies about a length", {Kind::kLieAboutLength, Phase::kSyncStream, 0, 0, 0}, false, -22},
      {"answers past the time-out", {Kind::kSlowAnswer, Phase::kSyncStream, 0, 1500, 0}, false, -55},
      {"answers with an error status", {Kind::kErrorStatus, Phase::kStatus, 0, 0, -32}, false, -32},
      {"closes in the middle of an answer", {Kind::kCloseMidBlock, Phase::kWriteAnswer, 0, 0, 0}, true, -22},
      {"lies about an answer's length", {Kind::kLieAboutLength, Phase::kWriteAnswer, 1, 0, 0}, true, -22},
      {"answers a write too late", {Kind::kSlowAnswer, Phase::kWriteAnswer, 0, 1500, 0}, true, -55},
      {"refuses a write's connection", {Kind::kErrorStatus, Phase::kStatus, 0, 0, -70}, true, -70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int divisions = DivisionCount();
    server->SetFault(c.fault);
    if (c.write) {
      Bytes record = Schedule(GroupDivision(), "書けない予定");
      Bytes before = record;
      EXPECT_EQ(WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size())), 0);
      EXPECT_EQ(TakeCodes(), (std::vector<int>{601, c.error}));
      EXPECT_EQ(record, before) << "the caller's record is as it was";
      EXPECT_TRUE(Stored(record).empty()) << "a record the server did not take is not stored";
    } else {
      EXPECT_EQ(SyncDBFile(FALSE, nullptr, TRUE), 1);
      EXPECT_EQ(TakeCodes(), (std::vector<int>{101, c.error}));
    }
    server->SetFault({});
    EXPECT_EQ(Subject(Stored(local)), "個人の予定");
    EXPECT_EQ(Subject(Stored(shared)), "共有の予定");
    EXPECT_EQ(DivisionCount(), divisions);
  }
  // The server behaves again: the library works on as before.
  EXPECT_EQ(SyncDBFile(FALSE, nullptr, TRUE), 1);
  EXPECT_EQ(TakeCodes(), (std::vector<int>{101, 100}));
}

}  // namespace
