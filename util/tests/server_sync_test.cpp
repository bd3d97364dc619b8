// The utility library's server helpers: the question before a synchronisation changes server
// data and the server mode it chooses, and the server names a combo box lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_write.h"
#include "platform/afx/control_classes.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/ui/ui.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/vrnutl.h"

namespace {

class ServerSyncTest : public NewDataFileTest {
 protected:
  DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }
  // A division of server `server` (0: local) with the key `key`.
  void AddDivision(DWORD key, DWORD server) {
    DataPrefs* prefs = Prefs();
    size_t count = prefs->divisionCount;
    // The list is allocated for the first division and grown by one entry for later ones. Growing
    // a movable block can return another handle, so the result is stored back, but only after the
    // check, which leaves the old list in place on failure.
    HGLOBAL list = prefs->divisions != 0 ? GlobalReAlloc(prefs->divisions, (count + 1) * sizeof(DivisionInf), GMEM_MOVEABLE | GMEM_ZEROINIT)
                                         : GlobalAlloc(GHND, sizeof(DivisionInf));
    ASSERT_NE(list, 0u);
    prefs->divisions = list;
    auto* entries = static_cast<DivisionInf*>(GlobalLock(list));
    entries[count] = DivisionInf{};
    entries[count].key = key;
    std::snprintf(entries[count].name, sizeof entries[count].name, "group%u", key);
    entries[count].serverNumber = server;
    GlobalUnlock(list);
    // Raised last, when the new entry is filled in; until then the count covers only finished
    // entries.
    prefs->divisionCount = static_cast<uint16_t>(count + 1);
  }
  // A schedule of the division, stored locally only.
  static void WriteSchedule(int division) {
    std::vector<BYTE> record(93, 0);
    // The key depends on the division, so schedules of different divisions do not overwrite each
    // other: division 3 gets 103.
    RecKey key{{0, static_cast<DWORD>(100 + division)}};
    std::memcpy(record.data(), &key, sizeof key);
    // The division number lies at offset 10 of the stored schedule; the fields not set here stay
    // zero.
    std::memcpy(record.data() + 10, &division, sizeof division);
    ASSERT_EQ(WriteDBRecord(kScheduleType + kLocalOnlyType, record.data(), static_cast<DWORD>(record.size())), 1);
  }
  void SetServers(const std::vector<std::pair<DWORD, std::pair<const char*, uint16_t>>>& servers) {
    DataPrefs* prefs = Prefs();
    // The new list replaces the old one, whose block is freed first.
    if (prefs->servers != 0) GlobalFree(prefs->servers);
    prefs->servers = GlobalAlloc(GHND, servers.size() * sizeof(ServerInf));
    auto* entries = static_cast<ServerInf*>(GlobalLock(prefs->servers));
    for (size_t i = 0; i < servers.size(); ++i) {
      entries[i].number = servers[i].first;
      // GHND zeroes the block, so copying at most size - 1 bytes leaves the name terminated even
      // when it is cut.
      std::strncpy(entries[i].name, servers[i].second.first, sizeof entries[i].name - 1);
      entries[i].state = servers[i].second.second;
    }
    GlobalUnlock(prefs->servers);
    prefs->serverCount = static_cast<uint16_t>(servers.size());
  }

  ScriptedResponder responder;
};

TEST_F(ServerSyncTest, WithoutServerDataThereIsNoQuestion) {
  AddDivision(3, 0);
  WriteSchedule(3);
  AddDivision(4, 7);  // a server's division without data
  // A mode other than kSkipNone is set first, so the test can tell an untouched mode from a reset
  // one. Neither division may raise the question: 3 has data but is local, 4 is a server's but has
  // none.
  SetSeverSkipMode(kSilenceAllServers);
  EXPECT_EQ(U_StartSYNC(1, 1), 1);
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(GetSeverSkipMode(), kSilenceAllServers) << "the mode stays";
  // Ending the synchronisation is what puts the mode back to kSkipNone.
  U_EndSYNC();
  EXPECT_EQ(GetSeverSkipMode(), kSkipNone);
}

TEST_F(ServerSyncTest, DataOfAServerNotConnectedAsksWhetherToUpdateOnlyLocalData) {
  // Division 3 now belongs to server 7 and holds a schedule, the two conditions that together
  // bring up the question.
  AddDivision(3, 7);
  WriteSchedule(3);
  struct Case {
    int kind;
    int answer;
    int result;
    int32_t mode;
    const char* opening;
  } cases[] = {
      {1, IDYES, 1, kSilenceOtherServers, "ｼﾝｸﾛﾅｲｽﾞ処理を行うことにより接続されていない\n"},
      {0, IDYES, 1, kSilenceOtherServers, "受信処理を行うことにより接続されていない\n"},
      {1, IDNO, 0, kSkipNone, "ｼﾝｸﾛﾅｲｽﾞ処理を行うことにより接続されていない\n"},
  };
  for (const Case& c : cases) {
    // The cases share one mode. Without this reset the IDNO case, which expects kSkipNone, would
    // still see the kSilenceOtherServers left by the case before it.
    SetSeverSkipMode(kSkipNone);
    responder.Script({c.answer});
    EXPECT_EQ(U_StartSYNC(0, c.kind), c.result);
    EXPECT_EQ(GetSeverSkipMode(), c.mode);
    // Requests add up over the loop, so the latest one belongs to this case.
    const MessageBoxRequest& asked = responder.asked().back();
    EXPECT_EQ(asked.caption, "警告");
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(asked.text, std::string(c.opening) +
                              "ｻｰﾊﾞｰﾃﾞｰﾀｰが更新されてしまいます。\nｼﾝｸﾛﾅｲｽﾞ処理を続行してﾛｰｶﾙﾃﾞｰﾀのみ更新しますか。\n\n"
                              "[はい]　\tﾛｰｶﾙのみ更新\n[いいえ]\tｼﾝｸﾛﾅｲｽﾞ処理を中断します\n");
  }
  U_EndSYNC();
}

TEST_F(ServerSyncTest, StoredServerNamesLoseTheirSuffix) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"本社~12345678", "本社"},  {"本社~12", "本社~12"},       {"a~b~12345678", "a~b"},
      {"本社", "本社"},           {"x~漢字ABCDEF", "x"},         {"x~漢字ABCDEFG", "x~漢字ABCDEFG"},
  };
  // The suffix is a tilde and exactly eight characters at the end, counted as characters and not
  // bytes: 漢字ABCDEF is eight and goes, 漢字ABCDEFG is nine and stays. Only the last tilde counts, so
  // a~b~12345678 becomes a~b.
  for (const Case& c : cases) {
    // The name is shortened in place, so it needs a writable copy.
    char name[64];
    std::strcpy(name, c.name);
    U_GetServerName(name);
    EXPECT_STREQ(name, c.shown) << c.name;
  }
}

TEST_F(ServerSyncTest, TheComboListsLocalAndTheServersThatAreNotLeftOut) {
  // Server 2 has state 1, which leaves it out of the list even when it is the one asked for. Entry
  // 0 has no name and appears as the local line.
  SetServers({{0, {"", 0}}, {1, {"本社~12345678", 0}}, {2, {"支社", 1}}, {3, {"別館", 0}}});
  HWND parent = CreateWindowExA(0, "Static", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
  // There is no CBS_SORT, so the lines keep the order in which they were added.
  HWND window = CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 10, 10, 200, 120, parent, 0, 0, nullptr);
  CComboBox combo;
  combo.Attach(window);
  struct Case {
    int onlyOne;
    int serverId;
    std::vector<std::pair<std::string, DWORD_PTR>> lines;
  } cases[] = {
      {0, 0, {{"ﾛｰｶﾙ", 0}, {"ｻｰﾊﾞ：本社", 1}, {"ｻｰﾊﾞ：別館", 3}}},
      {1, 3, {{"ﾛｰｶﾙ", 0}, {"ｻｰﾊﾞ：別館", 3}}},
      {1, 2, {{"ﾛｰｶﾙ", 0}}},
  };
  for (const Case& c : cases) {
    // The same combo box is filled for each case, so the lines of the case before must be gone:
    // the last case expects one line after two.
    U_SetServerNameList(&combo, c.onlyOne, c.serverId);
    std::vector<std::pair<std::string, DWORD_PTR>> lines;
    for (int i = 0; i < combo.GetCount(); ++i) {
      char text[80] = {};
      SendMessageA(window, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      lines.push_back({text, combo.GetItemData(i)});
    }
    EXPECT_EQ(lines, c.lines) << c.onlyOne << " " << c.serverId;
  }
  // Detached first, so that the wrapper no longer holds the handle when the parent is destroyed
  // and takes the combo box with it.
  combo.Detach();
  DestroyWindow(parent);
}

}  // namespace
