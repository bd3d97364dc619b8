// The view's dial, mail, jump and map commands on the selected addresses: the refusals for no
// or several selected entries, the communication library that is not there, the jump handed to
// the host, the map commands' rules, the map window or the web map's link as the desktop's
// opener receives it, as the map source says; the frame's send-data request answered with the
// keys of all, the selected or the marked addresses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/map_dlg.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/cmdui.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/modules.h"
#include "platform/base/profile.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stand_in_opener.h"
#include "testsupport/stored_addresses.h"
#include "util/main_frame_requests.h"
#include "util/tests/comm_library/comm_library.h"

namespace {

TEST(WebMapEncoding, TheWholeAddressIsEncodedInEucJp) {
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"東京都 1-2\r\n3F", "%C5%EC%B5%FE%C5%D4+1-2%0D%0A3F"},
      {"Az09*-.@_~/&=+%", "Az09*-.@_%7E%2F%26%3D%2B%25"},
      // Half-width katakana become full-width, a voiced mark joined only where it can be.
      {"ｶﾞﾊﾟﾎﾞﾂﾞ", "%A5%AC%A5%D1%A5%DC%A5%C5"},
      {"ｱﾞﾏﾟｰ", "%A5%A2%A1%AB%A5%DE%A1%AC%A1%BC"},
      // A double-byte character whose second byte is below 0x40, and a lead byte left alone.
      {"\x81\x20x\x88", "%81+x%88"},
  };
  for (const Case& c : cases) EXPECT_EQ(CMapDlg::EncodeForWebMap(c.text), c.encoded) << c.text;
  // Far beyond a short query: nothing is cut, no character is split.
  std::string longAddress;
  std::string expected;
  for (int i = 0; i < 60; ++i) {
    longAddress += "都";
    expected += "%C5%D4";
  }
  EXPECT_EQ(CMapDlg::EncodeForWebMap(longAddress), expected);
}

TEST(WebMapEncoding, ASearchTakesTheAddressInUtf8AsOneQueryValue) {
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"東京都 1-2\r\n3F", "%E6%9D%B1%E4%BA%AC%E9%83%BD%201-2%203F"},  // lines joined by a blank
      {"1\n\n2", "1%202"},
      // Nothing of a query's or a command's syntax survives.
      {"a&b=c#d?e/f+g%h", "a%26b%3Dc%23d%3Fe%2Ff%2Bg%25h"},
      {"'$(x);`\"<>|", "%27%24%28x%29%3B%60%22%3C%3E%7C"},
      {"Az09-._~*@", "Az09-._~%2A%40"},
      {"ｶﾞ", "%EF%BD%B6%EF%BE%9E"},  // half-width katakana as they are
  };
  for (const Case& c : cases) EXPECT_EQ(CMapDlg::EncodeForWebSearch(c.text), c.encoded) << c.text;
}

class OutsideCommandsTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    AddressRecord home = Address(kPersonDivision, "和田優", "ﾜﾀﾞﾕｳ");
    std::strcpy(home.address, "東京都 1-2\r\n3F");
    std::strcpy(home.companyAddress, "大阪府");
    AddressRecord shop = Address(kShopDivision, "若葉屋", "ﾜｶﾊﾞﾔ");
    std::strcpy(shop.address, "京都府");
    AddressRecord foreign = Address(kPersonDivision, "Wood", "");
    foreign.form = kForeignForm;
    std::strcpy(foreign.address, "London");
    for (AddressRecord* record : {&home, &shop, &foreign}) StoreAddress(record);
    App().mapLinkChoice = 0;
    Open(800, 560);
  }
  static AppPrefs& App() { return *static_cast<AppPrefs*>(GetAppPrefsPtr()); }
  // Selects the row of the name alone, or adds it to the selection.
  void Select(const std::string& name, bool add = false) {
    std::vector<std::string> rows = RowNames();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].compare(0, name.size() + 1, name + "#") == 0) {
        Click(int(i), add ? MK_CONTROL : 0);
        return;
      }
    }
    ADD_FAILURE() << "no row " << name;
  }
  void ViewCommand(UINT command) {
    SendMessageA(host_->View(), WM_COMMAND, command, 0);
    host_->Pump();
  }
  // "enabled" or "grayed", with "+checked", of each command as the menu's update shows it.
  std::vector<std::string> States(std::initializer_list<UINT> commands) {
    HMENU menu = CreatePopupMenu();
    for (UINT command : commands) AppendMenuA(menu, MF_STRING, command, "x");
    UpdateMenuCommands(*AdrsApp().Frame(), menu);
    std::vector<std::string> states;
    for (UINT command : commands) {
      UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
      states.push_back(std::string((state & MF_GRAYED) ? "grayed" : "enabled") + ((state & MF_CHECKED) ? "+checked" : ""));
    }
    DestroyMenu(menu);
    return states;
  }
  std::vector<std::string> MapStates() { return States({kHomeMapCommand, kWorkMapCommand, kShopMapCommand}); }
};

TEST_F(OutsideCommandsTest, DialAndMailNeedExactlyOneAddressAndTheLibraryIsNotThere) {
  struct Case {
    int selected;
    UINT command;
    const char* message;
  } cases[] = {
      {0, kDialCommand, "ﾀﾞｲｱﾙするﾃﾞｰﾀが選択されていないため､実行できません。"},
      {0, kMailCommand, "ﾃﾞｰﾀが選択されていないため､実行できません。"},
      {0, kSecondMailCommand, "ﾃﾞｰﾀが選択されていないため､実行できません。"},
      {2, kDialCommand, "複数ﾃﾞｰﾀが選択されているため､実行できません。"},
      {2, kMailCommand, "複数ﾃﾞｰﾀが選択されているため､実行できません。"},
      {1, kDialCommand, "通信機能は使用できません。"},
      {1, kMailCommand, "通信機能は使用できません。"},
  };
  for (const Case& c : cases) {
    SetEntrySelection(3, 0, 0);
    if (c.selected >= 1) Select("和田優");
    if (c.selected == 2) Select("若葉屋", true);
    ASSERT_EQ(CountSelectedEntries(), c.selected);
    ScriptedResponder responder;
    ViewCommand(c.command);
    ASSERT_EQ(responder.asked().size(), 1u) << c.command;
    EXPECT_EQ(responder.asked()[0].text, c.message);
    EXPECT_EQ(responder.asked()[0].caption, "警告");
    EXPECT_EQ(responder.asked()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
  }
}

TEST_F(OutsideCommandsTest, DialAndMailCallTheCommunicationLibraryInTheProgramsFolder) {
  namespace fs = std::filesystem;
  const fs::path built = ProgramFolder();
  const fs::path program = scratch_.Path("bin");
  fs::create_directory(program);
  fs::copy_file(built / "testcomm.so", program / "vrncomm.so");
  ScopedVariables variables;
  variables.Set("VRN_PROGRAM_DIR", program.c_str());
  // Held by the test, so that what the library keeps lasts past the view's letting go of it.
  HMODULE library = LoadLibraryA((program / "vrncomm.so").c_str());
  ASSERT_NE(library, 0u);
  auto calls = reinterpret_cast<GetCommLibraryCallsProc>(GetProcAddress(library, "GetCommLibraryCalls"));
  ASSERT_NE(calls, nullptr);
  Select("和田優");
  ScriptedResponder responder;
  const struct {
    UINT command;
    int kind;
  } cases[] = {{kDialCommand, 1}, {kMailCommand, 2}, {kSecondMailCommand, 2}};
  int expected = 0;
  for (const auto& c : cases) {
    ViewCommand(c.command);
    EXPECT_EQ(calls().comms, ++expected) << c.command;
    EXPECT_EQ(calls().lastKind, c.kind) << c.command;
    EXPECT_EQ(calls().lastOwner, GetParent(host_->View())) << c.command;
  }
  EXPECT_TRUE(responder.asked().empty());
  FreeLibrary(library);
}

TEST_F(OutsideCommandsTest, TheJumpGoesToTheHostsFrame) {
  host_->commands.clear();
  ViewCommand(kJumpCommand);
  ASSERT_EQ(host_->commands.size(), 1u);
  EXPECT_EQ(host_->commands[0].first, kJumpCommand);
}

TEST_F(OutsideCommandsTest, TheMapCommandsFollowTheSelectedRecordsKindAndForm) {
  struct Case {
    const char* name;  // null: nothing selected; "+" second name added
    const char* second;
    std::vector<std::string> states;  // home, work, shop
  } cases[] = {
      {nullptr, nullptr, {"grayed", "grayed", "grayed"}},
      {"和田優", nullptr, {"enabled", "enabled", "grayed"}},
      {"若葉屋", nullptr, {"grayed", "grayed", "enabled"}},
      {"Wood", nullptr, {"grayed", "grayed", "grayed"}},
      // No address given at all.
      {"青木花子", nullptr, {"grayed", "grayed", "grayed"}},
      {"和田優", "若葉屋", {"grayed", "grayed", "grayed"}},
  };
  for (const Case& c : cases) {
    SetEntrySelection(3, 0, 0);
    if (c.name != nullptr) Select(c.name);
    if (c.second != nullptr) Select(c.second, true);
    EXPECT_EQ(MapStates(), c.states) << (c.name ? c.name : "none");
  }
  // The map window stands in for the map program: either source can be chosen.
  App().mapLinkChoice = kMapWindowSource;
  EXPECT_EQ(States({kLocalMapSourceCommand, kWebMapSourceCommand}), (std::vector<std::string>{"enabled+checked", "enabled"}));
  EXPECT_EQ(App().mapLinkChoice, kMapWindowSource);
  host_->Command(kWebMapSourceCommand);
  host_->Pump();
  EXPECT_EQ(App().mapLinkChoice, kWebMapSource);
  EXPECT_EQ(States({kLocalMapSourceCommand, kWebMapSourceCommand}), (std::vector<std::string>{"enabled", "enabled+checked"}));
  host_->Command(kLocalMapSourceCommand);
  host_->Pump();
  EXPECT_EQ(App().mapLinkChoice, kMapWindowSource);
}

TEST_F(OutsideCommandsTest, WithTheMapWindowChosenAMapCommandShowsTheAddressInTheWindow) {
  StandInOpener opener(scratch_.path());
  App().mapLinkChoice = kMapWindowSource;
  Select("和田優");
  host_->Command(kHomeMapCommand);
  host_->Pump();
  EXPECT_FALSE(opener.HasRun()) << "the window first, the browser from its button";
  HWND map = FindDialog("東京都 1-2 3F");
  ASSERT_NE(map, 0u);
  EXPECT_TRUE(IsWindowVisible(map));
  EXPECT_EQ(GetParent(map), 0u) << "a window of its own, without an owner";
  ClickControl(map, kMapProgramButton);
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{std::string(kDefaultWebMapSearch) +
                                                      "%E6%9D%B1%E4%BA%AC%E9%83%BD%201-2%203F"});
  // Closed, then the work address: the same window again with the new place.
  ClickControl(map, kMapCloseButton);
  EXPECT_FALSE(IsWindowVisible(map));
  host_->Command(kWorkMapCommand);
  host_->Pump();
  EXPECT_EQ(FindDialog("大阪府"), map);
  EXPECT_TRUE(IsWindowVisible(map));
  EXPECT_FALSE(opener.HasRun());
  ClickControl(map, kMapCloseButton);
}

TEST_F(OutsideCommandsTest, AMapCommandOpensTheWebMapOfTheAddressOfItsKind) {
  StandInOpener opener(scratch_.path());
  App().mapLinkChoice = kWebMapSource;
  ASSERT_NE(WritePrivateProfileStringA(kMapSettingsSection, "Address", "https://maps.example.jp/", kMapSettingsFile), 0);
  ASSERT_NE(WritePrivateProfileStringA(kMapSettingsSection, "Referrer", "vrn test", kMapSettingsFile), 0);
  struct Case {
    const char* name;
    UINT command;
    const char* url;
  } cases[] = {
      {"和田優", kHomeMapCommand,
       "https://maps.example.jp/index.cgi?REF=vrn+test&SRCHKIND=SRCH_ADR&PARAM=%C5%EC%B5%FE%C5%D4+1-2%0D%0A3F"},
      {"和田優", kWorkMapCommand, "https://maps.example.jp/index.cgi?REF=vrn+test&SRCHKIND=SRCH_ADR&PARAM=%C2%E7%BA%E5%C9%DC"},
      {"若葉屋", kShopMapCommand, "https://maps.example.jp/index.cgi?REF=vrn+test&SRCHKIND=SRCH_ADR&PARAM=%B5%FE%C5%D4%C9%DC"},
  };
  for (const Case& c : cases) {
    SetEntrySelection(3, 0, 0);
    Select(c.name);
    host_->Command(c.command);
    host_->Pump();
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{c.url}) << c.command;
  }
  // After the settings are gone: OpenStreetMap's search, the address in UTF-8.
  WritePrivateProfileStringA(kMapSettingsSection, nullptr, nullptr, kMapSettingsFile);
  SetEntrySelection(3, 0, 0);
  Select("和田優");
  host_->Command(kWorkMapCommand);
  host_->Pump();
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://www.openstreetmap.org/search?query=%E5%A4%A7%E9%98%AA%E5%BA%9C"});
  host_->Command(kHomeMapCommand);
  host_->Pump();
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{std::string(kDefaultWebMapSearch) +
                                                      "%E6%9D%B1%E4%BA%AC%E9%83%BD%201-2%203F"});
  // Another search service through the settings.
  ASSERT_NE(WritePrivateProfileStringA(kMapSettingsSection, "Search", "https://search.example.org/?q=", kMapSettingsFile), 0);
  host_->Command(kWorkMapCommand);
  host_->Pump();
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://search.example.org/?q=%E5%A4%A7%E9%98%AA%E5%BA%9C"});
  WritePrivateProfileStringA(kMapSettingsSection, nullptr, nullptr, kMapSettingsFile);
}

TEST_F(OutsideCommandsTest, AServiceAddressThatIsNoWebLinkOpensNothing) {
  StandInOpener opener(scratch_.path());
  App().mapLinkChoice = kWebMapSource;
  for (const char* service : {"file:///etc/passwd", "$(touch pwned)", "javascript:alert(1)//"}) {
    WritePrivateProfileStringA(kMapSettingsSection, "Address", service, kMapSettingsFile);
    SetEntrySelection(3, 0, 0);
    Select("和田優");
    host_->Command(kHomeMapCommand);
    host_->Pump();
    EXPECT_FALSE(opener.HasRun()) << service;
  }
  WritePrivateProfileStringA(kMapSettingsSection, "Address", "http://maps.example.jp", kMapSettingsFile);
  host_->Command(kHomeMapCommand);
  host_->Pump();
  ASSERT_EQ(opener.Opened().size(), 1u);
}

TEST_F(OutsideCommandsTest, TheSendDataRequestGivesTheKeysOfTheAddressesOfItsKind) {
  // The keys of the answer up to its zero key; -1 for no answer at all.
  auto keysOf = [](LPARAM kind) {
    HGLOBAL list = HGLOBAL(AdrsApp().Frame()->WindowProc(WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 3), kind));
    if (list == 0) return -1;
    int count = 0;
    {
      LockedBlock<const DWORD> words(list);
      const int room = int(words.size() / 2);
      while (count < room && words[2 * count + 1] != 0) ++count;
      EXPECT_LT(count, room) << "ended by a zero key";
    }
    GlobalFree(list);
    return count;
  };
  SetEntrySelection(3, 0, 0);
  Select("和田優");
  Select("若葉屋", true);
  EXPECT_EQ(keysOf(0), TheAddressBook().recordCount);
  EXPECT_GE(TheAddressBook().recordCount, 3);
  EXPECT_EQ(keysOf(1), 2);
  EXPECT_EQ(keysOf(3), -1) << "nothing marked";
  EXPECT_EQ(keysOf(2), -1) << "no kind of the address book";
}

}  // namespace
