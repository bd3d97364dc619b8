// A client program of the group-work tests: the data library started as the main program (a
// data client) or the alarm program (a mail client) with TCP/IP chosen, driven line by line
// by the test: it searches, logs in and out, writes, synchronises, finds, and sends and
// fetches desk mail, answering each command with one line.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/desk_mail.h"
#include "data/server/mail_log.h"
#include "data/server/net_client.h"
#include "data/server/server_searches.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_store.h"
#include "data/store/data_file_ops.h"
#include "data/store/find_records.h"
#include "data/store/record_info.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/server_login.h"
#include "data/store/server_sync.h"
#include "platform/base/global_memory.h"
#include "platform/base/tick_count.h"
#include "testsupport/child_process.h"
#include "testsupport/client_log_folder.h"
#include "testsupport/helper_command.h"

namespace {

std::mutex CodesLock;
std::vector<int> Codes;
std::vector<std::string> ServersFound;

void OnStatus(int code, void*) {
  std::lock_guard<std::mutex> hold(CodesLock);
  Codes.push_back(code);
}

void OnServers(int code, HGLOBAL list, int count, void*) {
  std::lock_guard<std::mutex> hold(CodesLock);
  Codes.push_back(code);
  if (code != 702 || list == 0) return;
  const char* entries = static_cast<const char*>(GlobalLock(list));
  for (int i = 0; i < count; ++i) ServersFound.push_back(entries + 72 * i);
  GlobalUnlock(list);
  GlobalFree(list);
}

// The codes reported since the last call, as "201 200".
std::string TakeCodes() {
  std::lock_guard<std::mutex> hold(CodesLock);
  std::string text;
  for (int code : Codes) text += (text.empty() ? "" : " ") + std::to_string(code);
  Codes.clear();
  return text;
}

// Waits until a code of `ends` has been reported (the worker runs on a thread of its own).
bool WaitForCode(std::initializer_list<int> ends, DWORD limitMs = 20000) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < limitMs) {
    {
      std::lock_guard<std::mutex> hold(CodesLock);
      for (int code : Codes)
        for (int end : ends)
          if (code == end) return true;
    }
    Sleep(10);
  }
  return false;
}

// The division of that name in the data-file preferences: its entry, locked.
DivisionInf* Division(const std::string& name) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0) return nullptr;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  for (int i = 0; i < prefs->divisionCount; ++i)
    if (name == std::string(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name))) return &entries[i];
  GlobalUnlock(prefs->divisions);
  return nullptr;
}

void Unlock() { GlobalUnlock(static_cast<DataPrefs*>(GetDataPrefsPtr())->divisions); }

// Chooses TCP/IP in the preference store of the program kind before the library starts, and
// puts the connection client's log in the client's own folder, as the installer's
// "InstallPath" does.
void ChooseTcpIp(int kind, const std::string& mailLog) {
  if (const char* root = std::getenv("VRN_TEST_ROOT")) PutClientLogIn(root);
  char location[260];
  if (kind == 1) {
    MakePrefsPath("alarm.ini", 1, location);
    // The store counts as there once it has its version.
    RegKeyWriteString("version", "version", "2.05", location, TRUE);
    RegKeyWriteInt("ﾃﾞｽｸﾒｰﾙ", "ﾌﾟﾛﾄｺﾙ", 0, location, TRUE);
    RegKeyWriteString("ﾃﾞｽｸﾒｰﾙ", "受信ﾛｸﾞ", mailLog.c_str(), location, TRUE);
  }
  MakePrefsPath("VRN2000.INI", 1, location);
  RegKeyWriteInt("製品情報", "ﾌﾟﾛﾄｺﾙ", 0, location, TRUE);
}

std::string Run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "start") {
    int kind = 0;
    std::string mailLog;
    in >> kind >> mailLog;
    ChooseTcpIp(kind, mailLog);
    if (!InitDBFile(static_cast<int16_t>(kind))) return "refused " + std::to_string(GetFileError());
    if (kind == 0 && (!CreateDBFile(kNewUnnamedFile, nullptr, 0, 0, 100) ||
                      OpenDBFile(kNewUnnamedFile, nullptr, 1, 0, 0, 100) != 1))
      return "no file " + std::to_string(GetFileError());
    return "started network=" + std::to_string(IsNetworkEnable());
  }
  if (command == "search") {
    ServersFound.clear();
    if (GetServerName(1, OnServers, nullptr) == -1) return "no thread";
    WaitForCode({700, -6});
    std::string names;
    for (const std::string& name : ServersFound) names += " " + name;
    return TakeCodes() + " |" + names;
  }
  if (command == "login" || command == "logout") {
    std::string user, password, server;
    in >> user >> password >> server;
    if (command == "login") LoginServer(2, user.c_str(), password.c_str(), server.c_str(), OnStatus, nullptr);
    else LogoutServer(user.c_str(), password.c_str(), server.c_str(), nullptr);
    return TakeCodes() + " | server=" + std::to_string(GetCurrentServerID());
  }
  if (command == "divisions") {
    const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
    std::string text = "divisions";
    if (prefs != nullptr && prefs->divisions != 0) {
      const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
      for (int i = 0; i < prefs->divisionCount; ++i)
        text += " " + std::string(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name)) + ":" +
                std::to_string(entries[i].serverNumber);
      GlobalUnlock(prefs->divisions);
    }
    return text;
  }
  if (command == "show") {
    // As the group select dialog does: the division's data are shown and synchronised.
    std::string name;
    in >> name;
    DivisionInf* entry = Division(name);
    if (entry == nullptr) return "no division";
    entry->onServer = 1;
    Unlock();
    return "shown";
  }
  if (command == "write") {
    std::string name, subject;
    in >> name >> subject;
    DivisionInf* entry = Division(name);
    if (entry == nullptr) return "no division";
    DWORD division = entry->key;
    Unlock();
    std::vector<BYTE> record(92 + subject.size() + 1, 0);
    RecKey key{};
    if (!MakeNewRecKey(kScheduleType, &key, static_cast<int>(division), nullptr, nullptr)) return "no key";
    std::memcpy(record.data(), &key, sizeof key);
    std::memcpy(record.data() + 10, &division, sizeof division);
    std::memcpy(record.data() + 90, subject.c_str(), subject.size() + 1);
    int result = WriteDBRecord(kScheduleType, record.data(), static_cast<DWORD>(record.size()));
    std::memcpy(&key, record.data(), sizeof key);
    return "written " + std::to_string(result) + " " + TakeCodes() + " | server-part=" +
           std::to_string(key.word[0] >> 24);
  }
  if (command == "sync") {
    int started = SyncDBFile(FALSE, nullptr, TRUE);
    return std::to_string(started) + " " + TakeCodes();
  }
  if (command == "find") {
    std::string name;
    in >> name;
    DivisionInf* entry = Division(name);
    if (entry == nullptr) return "no division";
    int32_t division = static_cast<int32_t>(entry->key);
    Unlock();
    HGLOBAL keys = GlobalAlloc(GHND, 2 * sizeof(int32_t));
    *static_cast<int32_t*>(GlobalLock(keys)) = division;
    GlobalUnlock(keys);
    struct {
      HGLOBAL keys;
      BYTE rest[12];
    } argument{keys, {}};
    RecordInfo info;
    BOOL found = FindDBRecordInfo(kScheduleType, 15, &argument, &info);
    GlobalFree(keys);
    if (!found) return "none";
    RecKey key;
    std::memcpy(&key, &info.key, sizeof key);  // the packed record info holds it unaligned
    HGLOBAL record = ReadDBRecord(kScheduleType, &key);
    if (record == 0) return "unreadable";
    std::string subject(static_cast<const char*>(GlobalLock(record)) + 90);
    GlobalUnlock(record);
    GlobalFree(record);
    return "found " + subject;
  }
  if (command == "sendmail") {
    std::string from, password, server, to, title, body;
    int secure = 0;
    in >> from >> password >> server >> to >> title >> body >> secure;
    DeskMailHeader mail{};
    mail.secure = secure;
    mail.bodyLength = static_cast<int32_t>(body.size() + 1);
    std::strncpy(mail.server, server.c_str(), sizeof mail.server - 1);
    std::strncpy(mail.title, title.c_str(), sizeof mail.title - 1);
    std::strncpy(mail.key, from.c_str(), sizeof mail.key - 1);
    mail.groupLength = 1;
    mail.userLength = static_cast<int32_t>(to.size() + 1);
    mail.toGroup = GlobalAlloc(GHND, 1);
    mail.toUser = GlobalAlloc(GHND, to.size() + 1);
    std::memcpy(GlobalLock(mail.toUser), to.c_str(), to.size() + 1);
    GlobalUnlock(mail.toUser);
    SendMail(from.c_str(), password.c_str(), &mail, body.c_str(), nullptr);
    GlobalFree(mail.toGroup);
    GlobalFree(mail.toUser);
    return TakeCodes();
  }
  if (command == "getmail") {
    std::string path;
    in >> path;
    if (GetMail(nullptr) == -1) return "no thread";
    WaitForCode({400, 402});
    std::string codes = TakeCodes();
    int log = OpenMailLog(path.c_str());
    DWORD length = 0, key = 0;
    HGLOBAL mail = log != 0 ? ReadMailLog(log, 0, &length, &key) : 0;
    std::string text = codes + " |";
    if (mail != 0 && length >= 32 + kReceivedMailHead) {
      const char* bytes = static_cast<const char*>(GlobalLock(mail)) + 32;
      int32_t groups, users;
      std::memcpy(&groups, bytes + 548, 4);
      std::memcpy(&users, bytes + 552, 4);
      text += std::string(" title=") + (bytes + 76) + " to=" + (bytes + kReceivedMailHead + groups) +
              " body=" + (bytes + kReceivedMailHead + groups + users);
      GlobalUnlock(mail);
      GlobalFree(mail);
    }
    if (log != 0) CloseMailLog(log);
    return text;
  }
  if (command == "stop") {
    if (Library().programKind != 1) CloseDBFile(kAllTypes, 1, 0, 0, 0);
    return TerminateDBFile() ? "stopped" : "stop failed";
  }
  return "unknown " + command;
}

}  // namespace

// The client: answers each line of the test until it ends its input.
HELPER_COMMAND(client) {
  for (;;) {
    std::string line = ReadParentLine();
    if (line.empty() || line == "quit") return 0;
    WriteParentLine(Run(line));
  }
}
