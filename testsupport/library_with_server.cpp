#include "testsupport/library_with_server.h"

#include <cstring>
#include <mutex>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/net_client.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_read.h"
#include "data/store/server_login.h"
#include "platform/base/global_memory.h"
#include "testsupport/client_log_folder.h"

namespace {

std::mutex CodesLock;
std::vector<int> Codes;

}  // namespace

void LibraryWithServer::SetUp() {
  if (options.groups.empty()) options.groups = {kTestGroup};
  server = std::make_unique<GroupServer>(options);
  ASSERT_TRUE(server->Start());
  PutClientLogIn(scratch.path().c_str());
  // TCP/IP, where the library reads its protocol when it starts.
  RegKeyWriteInt("製品情報", "ﾌﾟﾛﾄｺﾙ", 0, "SOFTWARE\\Quenmar Tolvane\\VRN2000\\VRN2000.INI", TRUE);
  ASSERT_TRUE(InitDBFile(0)) << GetFileError();
  ASSERT_TRUE(IsNetworkEnable());
  ASSERT_TRUE(CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100));
  ASSERT_EQ(OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100), 1);
  FileTestServerRecord("Vrn", server->dataPort());
  TakeCodes();
}

void LibraryWithServer::TearDown() {
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  server->Stop();
}

std::vector<int> LibraryWithServer::LogIn(const char* user, const char* password) {
  LoginServer(0, user, password, kTestServer, OnStatus, nullptr);
  return TakeCodes();
}

void LibraryWithServer::OnStatus(int code, void*) {
  std::lock_guard<std::mutex> hold(CodesLock);
  Codes.push_back(code);
}

std::vector<int> LibraryWithServer::TakeCodes() {
  std::lock_guard<std::mutex> hold(CodesLock);
  std::vector<int> taken;
  taken.swap(Codes);
  return taken;
}

int LibraryWithServer::GroupDivision() {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0) return 0;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  int key = 0;
  for (int i = 0; i < prefs->divisionCount; ++i)
    if (std::strcmp(entries[i].name, kTestGroup) == 0) {
      entries[i].onServer = 1;
      key = static_cast<int>(entries[i].key);
    }
  GlobalUnlock(prefs->divisions);
  return key;
}

int LibraryWithServer::DivisionCount() { return static_cast<const DataPrefs*>(GetDataPrefsPtr())->divisionCount; }

LibraryWithServer::Bytes LibraryWithServer::Schedule(int division, const std::string& subject) {
  Bytes record(92 + subject.size() + 1, 0);
  RecKey key{};
  MakeNewRecKey(kScheduleType, &key, division, nullptr, nullptr);
  std::memcpy(record.data(), &key, sizeof key);
  std::memcpy(record.data() + 10, &division, sizeof division);
  std::memcpy(record.data() + 90, subject.c_str(), subject.size() + 1);
  return record;
}

LibraryWithServer::Bytes LibraryWithServer::Stored(const Bytes& record) {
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

std::string LibraryWithServer::Subject(const Bytes& record) {
  return record.size() > 90 ? std::string(reinterpret_cast<const char*>(record.data()) + 90) : "";
}

std::vector<std::string> LibraryWithServer::ReceivedOf(Received::Kind kind) const {
  std::vector<std::string> found;
  for (const ::Received& received : server->Traffic())
    if (received.kind == kind) found.push_back(received.bytes);
  return found;
}
